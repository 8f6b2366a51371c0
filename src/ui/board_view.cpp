/*
 * Turns the game state's cell codes into pictures, tooltips and spoken names for the squares, and
 * keeps the stacked board parts aligned at each zoom. The constructor builds the parts from back
 * to front, then LayoutGrid sets their pixel geometry. DrawCell reads the game state without
 * changing it, so a caller updates the state first and draws afterwards. SetZoom runs the twip
 * layout first, then LayoutGrid, which overrides the sizes that depend on the whole-pixel pitch.
 */
#include "ui/board_view.h"

#include "art/artwork.h"
#include "art/palette.h"
#include "core/board.h"
#include "ui/board_square.h"
#include "ui/shape_widget.h"
#include "widgets/twips.h"

namespace discora {

namespace {

// Design places of the board, in twips.
constexpr int kGridLeft = 96;
// Pitch less square size leaves a gap of 36 twips. The last square ends at 96 + 7 * 624 + 588 =
// 5052.
constexpr int kGridPitch = 624;
constexpr int kSquareSize = 588;
constexpr int kBoardExtent = 5280;  // the view's width and height: up to the scores

// What a screen reader says for a square: where it is, what it holds, and the keyboard cursor.
QString SquareName(int col, int row, Cell cell, bool cursor) {
    const QString content = cell == Cell::White   ? BoardView::tr("white counter")
                            : cell == Cell::Black ? BoardView::tr("black counter")
                            : cell == Cell::Empty ? BoardView::tr("empty")
                                                  : BoardView::tr("marked move");
    // Each arg() fills the lowest-numbered place left, so the row goes in first although the
    // column is the first parameter.
    return (cursor ? BoardView::tr("row %1, column %2, %3, keyboard cursor")
                   : BoardView::tr("row %1, column %2, %3"))
        .arg(row)
        .arg(col)
        .arg(content);
}

}  // namespace

BoardView::BoardView(const GameState& game, QWidget* parent) : QWidget(parent), g_(game) {
    layout_.Place(this, {0, 0, kBoardExtent, kBoardExtent});

    // Created back to front: a later sibling lies over an earlier one.
    Shape1 = new ShapeWidget(ShapeWidget::Kind::Rectangle, Qt::NoPen, Qt::black, this);
    layout_.Place(Shape1, {48, 48, 5052, 5052});
    for (int index = 1; index <= 64; ++index) {
        auto* square = new BoardSquare(index, this);
        connect(square, &BoardSquare::clicked, this, &BoardView::squareClicked);
        connect(square, &BoardSquare::doubleClicked, this, &BoardView::squareDoubleClicked);
        squares_[index - 1] = square;
    }
    Shape2 = new ShapeWidget(ShapeWidget::Kind::Rectangle, QPen(art::palette::kBoardGreen, 2),
                             Qt::NoBrush, this);
    layout_.Place(Shape2, {48, 48, 5052, 5052});
    // Each dot is 204 wide, so 1224 puts its centre at 1326, the middle of the gap between squares
    // 2 and 3 (1308 to 1344).
    const QPoint dotPlaces[] = {{3732, 3720}, {1224, 3720}, {1224, 1212}, {3720, 1212}};
    for (int i = 0; i < 4; ++i) {
        dots_[i] = new ShapeWidget(ShapeWidget::Kind::Circle, Qt::NoPen, Qt::black, this);
        layout_.Place(dots_[i], {dotPlaces[i].x(), dotPlaces[i].y(), 204, 204});
    }
    // Created last to cover the dots too; its geometry comes from LayoutGrid, which needs all
    // three shapes to exist.
    Mask = new ShapeWidget(ShapeWidget::Kind::Rectangle, QPen(Qt::black), art::GameOverVeilBrush(),
                           this);
    Mask->hide();
    LayoutGrid();

    Shape1->setObjectName("Shape1");
    Shape2->setObjectName("Shape2");
    Mask->setObjectName("Mask");
}

void BoardView::DrawCell(int col, int row, SquareMark mark) {
    if (!OnBoard(col, row)) return;
    BoardSquare* square = squares_[SquareIndex(col, row) - 1];
    const bool cursorHere = g_.CursorCol == col && g_.CursorRow == row && g_.KeyboardOn == kTrue;
    const bool highlighted = cursorHere || mark == SquareMark::Glow;
    switch (g_.Board(col, row)) {
        case Cell::Empty:
            // The flag is captured by value because the picture is drawn at later paints, when the
            // cursor may have moved on.
            square->setPicture([highlighted](int size, qreal dpr) {
                return art::EmptySquare(highlighted, size, dpr);
            });
            // A highlighted draw leaves the tooltip as it was.
            if (!highlighted) square->setToolTip(tr("Click to place your counter."));
            break;
        case Cell::White:
        case Cell::Black:
            square->setPicture(
                [white = g_.Board(col, row) == Cell::White, highlighted](int size, qreal dpr) {
                    return art::Counter(white, highlighted, size, dpr);
                });
            if (!highlighted) square->setToolTip({});
            break;
        case Cell::Highlight:
            square->setPicture(&art::HighlightedSquare);
            break;
    }
    square->setAccessibleName(SquareName(col, row, g_.Board(col, row), cursorHere));
}

void BoardView::DrawBoard() {
    for (int col = 1; col <= kBoardSize; ++col)
        for (int row = 1; row <= kBoardSize; ++row) DrawCell(col, row);
}

// The cell code, tooltip and spoken name stay as they are, and the frame remains until the
// square's picture is set again. Unlike DrawCell, this has no bounds check: the caller must pass a
// square on the board.
void BoardView::ShowFlipFrame(int col, int row, int frame) {
    squares_[SquareIndex(col, row) - 1]->setPicture(
        [frame](int size, qreal dpr) { return art::FlipFrame(frame, size, dpr); });
}

void BoardView::ShowVeil(bool shown) {
    Mask->setVisible(shown);
}

// Qt reports a child as visible only while its parents are too, so this is false in a hidden
// window even after ShowVeil(true).
bool BoardView::veilShown() const {
    return Mask->isVisible();
}

void BoardView::ResetSquareTips() {
    for (BoardSquare* square : squares_) square->setToolTip(tr("Click to place your counter."));
}

void BoardView::SetZoom(double zoom) {
    layout_.Apply(zoom);
    Shape2->SetScale(zoom);
    Mask->SetScale(zoom);
    LayoutGrid();
}

void BoardView::LayoutGrid() {
    // The squares stand at a whole-pixel pitch, so that every gap between them is the same.
    const double zoom = layout_.zoom();
    const int first = Px(kGridLeft, zoom);
    const int size = Px(kSquareSize, zoom);
    // Rounded once, then multiplied: an error of up to half a pixel grows to 3.5 pixels by the
    // eighth square, so the backing is measured from the rounded values below.
    const int pitch = RoundHalfEven(kGridPitch * zoom / kTwipsPerPixel);
    for (int index = 1; index <= 64; ++index)
        squares_[index - 1]->setGeometry(first + pitch * (IndexColumn(index) - 1),
                                         first + pitch * (IndexRow(index) - 1), size, size);
    // The right edge of the last square serves as the backing's width: in design twips 5052, which
    // from its left edge at 48 reaches 5100 and leaves a 48 margin on both sides.
    const int backing = first + (kBoardSize - 1) * pitch + size;
    Shape1->resize(backing, backing);
    const int frame = Shape2->Border();
    Shape2->resize(backing + frame / 2, backing + frame / 2);
    Mask->setGeometry(Shape2->geometry());
}

}  // namespace discora
