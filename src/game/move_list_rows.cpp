#include "game/move_list_rows.h"

#include "files/transcript.h"

namespace discora {

std::vector<MoveListRow> MoveListRows(const GameHistory& history) {
    std::vector<MoveListRow> rows;
    if (!history.Started()) return rows;
    rows.push_back({"Start", 0});
    int number = 0;
    for (std::size_t i = 0; i < history.Size(); ++i) {
        const Ply& ply = history.Plies()[i];
        const std::string side = ply.side == 0 ? "Black" : "White";
        if (ply.IsPass()) {
            rows.push_back({side + " passes", i + 1});
        } else {
            rows.push_back(
                {std::to_string(++number) + ". " + side + " " + SquareName(ply.col, ply.row),
                 i + 1});
        }
    }
    return rows;
}

std::size_t CurrentRow(const GameHistory& history) {
    return history.Current();
}

}  // namespace discora
