/*
 * Lists the legal squares of a position and uses them to draw random lines of play. RandomOpenings
 * plays each line from the standard opening, and keeps it only if it reaches full length on a
 * board no earlier line ended on.
 */
#include "openings.h"

#include <random>
#include <set>
#include <string>

#include "core/rules.h"
#include "files/transcript.h"

namespace discora::match {

std::vector<Square> LegalSquares(const Position& p) {
    std::vector<Square> moves;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row)
            if (IsLegalMove(p.board, p.side, col, row)) moves.push_back({col, row});
    return moves;
}

std::vector<std::vector<Square>> RandomOpenings(int count, int plies, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<std::vector<Square>> openings;
    std::set<std::string> seen;
    // Short openings have few distinct positions; give up rather than loop for ever.
    for (int tries = 0; static_cast<int>(openings.size()) < count && tries < count * 1000;
         ++tries) {
        Position p = StandardOpening();
        std::vector<Square> line;
        for (int ply = 0; ply < plies; ++ply) {
            const auto moves = LegalSquares(p);
            if (moves.empty()) break;
            // The standard fixes this generator's numbers but not those of its distributions, so
            // the plain remainder repeats with any library.
            const Square s = moves[random() % moves.size()];
            line.push_back(s);
            p = PositionAfterMove(p, s.col, s.row);
        }
        std::string key;
        for (int col = 1; col <= 8; ++col)
            for (int row = 1; row <= 8; ++row)
                key += static_cast<char>('0' + static_cast<int>(p.board(col, row)));
        if (static_cast<int>(line.size()) == plies && seen.insert(key).second)
            openings.push_back(line);
    }
    return openings;
}

}  // namespace discora::match
