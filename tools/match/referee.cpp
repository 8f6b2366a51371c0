/*
 * Plays one game on a board of its own, which alone decides what is legal and what the final count
 * is. Each ply, from the opening, a player or a forced pass, goes through the play lambda, which
 * tells both players and then moves the board on. The players' own counts are compared with that
 * board at the end.
 */
#include "referee.h"

#include <chrono>

#include "core/rules.h"
#include "files/transcript.h"
#include "openings.h"

namespace discora::match {

namespace {

int CountOf(const BoardArray& board, Cell cell) {
    int n = 0;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row) n += board(col, row) == cell;
    return n;
}

const char* SideName(int side) {
    return side == 0 ? "black" : "white";
}

}  // namespace

GameRecord PlayGame(Player* players[2], const std::vector<Square>& opening) {
    GameRecord record;
    Position p = StandardOpening();
    for (Player* player : {players[0], players[1]}) player->NewGame();
    const auto play = [&](const Ply& ply) {
        for (Player* player : {players[0], players[1]}) player->Played(ply);
        if (ply.IsPass()) {
            p.side = 1 - p.side;
        } else {
            record.transcript += SquareName(ply.col, ply.row);
            p = PositionAfterMove(p, ply.col, ply.row);
        }
    };
    // Neither checked nor timed here, so the caller must pass legal moves, as RandomOpenings does.
    for (const Square& s : opening) play({p.side, s.col, s.row});

    for (;;) {
        const auto moves = LegalSquares(p);
        if (moves.empty()) {
            const Position other{p.board, 1 - p.side};
            // If neither side can move the game is over; otherwise the pass is played without
            // asking the player. Choose is thus called only when a legal move exists, and an empty
            // answer is a fault.
            if (LegalSquares(other).empty()) break;
            play(Ply::Pass(p.side));
            continue;
        }
        const int side = p.side;
        const auto begin = std::chrono::steady_clock::now();
        const auto chosen = players[side]->Choose(p);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        record.seconds[side] += took.count();
        record.longest[side] = std::max(record.longest[side], took.count());
        ++record.moves[side];
        // Checked before play, so a faulty move reaches neither the board nor the other player.
        if (!chosen || !IsLegalMove(p.board, side, chosen->col, chosen->row)) {
            record.faultySide = side;
            record.fault =
                std::string(SideName(side)) + " (" + players[side]->Name() + ") " +
                (chosen ? "played the illegal move " + SquareName(chosen->col, chosen->row)
                        : std::string("passed with a legal move")) +
                " after " + record.transcript;
            break;
        }
        play({side, chosen->col, chosen->row});
    }
    record.black = CountOf(p.board, Cell::Black);
    record.white = CountOf(p.board, Cell::White);
    // Also done after a fault. A disagreement adds to the text but leaves faultySide as it is,
    // which is how main tells the two kinds apart.
    for (Player* player : {players[0], players[1]}) {
        const auto counts = player->Counts();
        if (counts && (counts->first != record.black || counts->second != record.white)) {
            record.fault += (record.fault.empty() ? "" : "; ") + player->Name() + " counts black " +
                            std::to_string(counts->first) + " white " +
                            std::to_string(counts->second) + " at the end";
        }
    }
    return record;
}

}  // namespace discora::match
