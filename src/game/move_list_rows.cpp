/*
 * Builds the move list so that a row's index equals its count: "Start" is 0 and ply i lands on row
 * i + 1.
 */
#include "game/move_list_rows.h"

#include "core/player_text.h"
#include "files/transcript.h"

namespace discora {

std::vector<MoveListRow> MoveListRows(const GameHistory& history) {
    std::vector<MoveListRow> rows;
    if (!history.Started()) return rows;
    rows.push_back({Tr("Game", "Start"), 0});
    // Counts moves, not plies: move, pass, move gives the numbers 1, none, 2 on rows 1, 2, 3.
    int number = 0;
    for (std::size_t i = 0; i < history.Size(); ++i) {
        const Ply& ply = history.Plies()[i];
        const bool black = ply.side == 0;
        if (ply.IsPass()) {
            rows.push_back(
                {black ? Tr("Game", "Black passes") : Tr("Game", "White passes"), i + 1});
        } else {
            const std::string move =
                black ? Tr("Game", "%1. Black %2") : Tr("Game", "%1. White %2");
            rows.push_back(
                {FillIn(move, {std::to_string(++number), SquareName(ply.col, ply.row)}), i + 1});
        }
    }
    return rows;
}

std::size_t CurrentRow(const GameHistory& history) {
    // Serves as an index only because passes have rows too; an unstarted game has no rows to
    // index.
    return history.Current();
}

}  // namespace discora
