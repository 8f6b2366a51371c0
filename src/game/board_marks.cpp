/*
 * Works out the marks afresh from the game state on each call, legal squares first and then the
 * last move.
 */
#include "game/board_marks.h"

#include "core/play.h"
#include "core/rules.h"

namespace discora {

namespace {

bool PersonToMove(const GameState& g) {
    return BoardFree(g) && g.SetupMode == kFalse && g.GameOver != kTrue && g.TutorState == TutorMode::Off &&
           !(g.GameMode == 1 && g.CurPlayer == g.CompPlayer);
}

}  // namespace

std::array<BoardMark, 64> BoardMarks(const GameState& g) {
    std::array<BoardMark, 64> marks{};
    marks.fill(BoardMark::None);
    if (g.ShowLegalMoves && PersonToMove(g)) {
        for (int col = 1; col <= kBoardSize; ++col)
            for (int row = 1; row <= kBoardSize; ++row)
                if (IsLegalMove(g.Board, g.CurPlayer, col, row))
                    marks[SquareIndex(col, row) - 1] = BoardMark::Legal;
    }
    if (g.ShowLastMove && g.SetupMode == kFalse && g.TutorState == TutorMode::Off) {
        const auto& plies = g.History.Plies();
        // Testing before the decrement keeps the unsigned index from wrapping at zero. Plies
        // beyond Current() are left out.
        for (std::size_t i = g.History.Current(); i-- > 0;) {
            if (plies[i].IsPass()) continue;
            if (g.Board(plies[i].col, plies[i].row) != Cell::Empty)
                marks[SquareIndex(plies[i].col, plies[i].row) - 1] = BoardMark::LastMove;
            // The search ends at the latest ply that is not a pass, even if its square is empty
            // now and gets no mark.
            break;
        }
    }
    return marks;
}

}  // namespace discora
