#pragma once

#include <cstdint>
#include <vector>

#include "brain/bitboard.h"

namespace discora::fit {

// A position seen from the side to move, with the final difference in counters that side got.
struct Sample {
    bits::Bitboard own;
    bits::Bitboard opp;
    std::int8_t result;
    std::uint32_t game;
};

struct SelfPlaySettings {
    std::uint64_t seed = 1;
    int games = 1000;
    int threads = 1;
    // Moves played at random at the start of each game: a number between these two.
    int randomPliesMin = 6;
    int randomPliesMax = 16;
    // Per mille of later moves that are played at random too.
    int randomPerMille = 50;
    // The depth of the search that picks the other moves.
    int depth = 4;
    // From this many empty squares on the game is played perfectly, so every position's result
    // from there is exact.
    int solveEmpties = 14;
    // The evaluation that searches use: null for the one weighed by hand, else a table laid out
    // as brain/patterns.h says.
    const std::int16_t* table = nullptr;
};

// Plays the games and returns every position in which the side to move had a move. Game `g`
// takes its random choices from a generator seeded by (seed, g) alone, so the samples are the
// same whatever the number of threads.
std::vector<Sample> PlayGames(const SelfPlaySettings& settings);

}  // namespace discora::fit
