#pragma once

#include <QWidget>
#include <array>

#include "core/game_state.h"
#include "core/game_window.h"
#include "widgets/twip_layout.h"

namespace discora {

class BoardSquare;
class ShapeWidget;

// The board: 64 squares on their black backing, the green frame, the four marker dots and the
// game-over veil. Each square shows the picture of its cell code, highlighted under the keyboard
// cursor and while the tutor points at squares. Clicks come out by square index, 1..64.
class BoardView : public QWidget {
    Q_OBJECT
  public:
    BoardView(const GameState& game, QWidget* parent);

    void DrawCell(int col, int row, SquareMark mark = SquareMark::None);
    // Column by column, (1,1) to (1,8), then (2,1) and on.
    void DrawBoard();
    // Frame 1..4 of a white counter turning black.
    void ShowFlipFrame(int col, int row, int frame);
    void ShowVeil(bool shown);
    bool veilShown() const;
    // Every square's tooltip back to the empty square's.
    void ResetSquareTips();

    // Places the board and everything on it again at `zoom` times its design size.
    void SetZoom(double zoom);

    BoardSquare* square(int index) const { return squares_[index - 1]; }

  signals:
    void squareClicked(int index);
    void squareDoubleClicked(int index);

  private:
    // Places the 64 squares at a whole-pixel pitch, with the backing, frame and veil around them.
    void LayoutGrid();

    const GameState& g_;
    TwipLayout layout_;
    ShapeWidget* Shape1 = nullptr;  // the black backing
    ShapeWidget* Shape2 = nullptr;  // the green frame
    ShapeWidget* Mask = nullptr;    // the game-over veil
    std::array<ShapeWidget*, 4> dots_{};
    std::array<BoardSquare*, 64> squares_{};
};

}  // namespace discora
