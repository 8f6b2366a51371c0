#include "ui/board_view.h"

#include "art/artwork.h"
#include "art/palette.h"
#include "core/board.h"
#include "ui/board_square.h"
#include "ui/shape_widget.h"
#include "widgets/twips.h"

namespace discora {

namespace {

constexpr const char* kSquareTip = "Click to place your counter.";

// Design places of the board, in twips.
constexpr int kGridLeft = 96;
constexpr int kGridPitch = 624;
constexpr int kSquareSize = 588;
constexpr int kBoardExtent = 5280;  // the view's width and height: up to the scores

// What a screen reader says for a square: where it is, what it holds, and the keyboard cursor.
QString SquareName(int col, int row, Cell cell, bool cursor) {
    const char* content = cell == Cell::White   ? "white counter"
                          : cell == Cell::Black ? "black counter"
                          : cell == Cell::Empty ? "empty"
                                                : "marked move";
    return QString("row %1, column %2, %3%4")
        .arg(row)
        .arg(col)
        .arg(content)
        .arg(cursor ? ", keyboard cursor" : "");
}

}  // namespace

BoardView::BoardView(const GameState& game, QWidget* parent) : QWidget(parent), g_(game) {
    setGeometry(TwipRect(0, 0, kBoardExtent, kBoardExtent));

    // Created back to front: a later sibling lies over an earlier one.
    Shape1 = new ShapeWidget(ShapeWidget::Kind::Rectangle, Qt::NoPen, Qt::black, this);
    Shape1->setGeometry(TwipRect(48, 48, 5052, 5052));
    for (int index = 1; index <= 64; ++index) {
        auto* square = new BoardSquare(index, this);
        const int col = IndexColumn(index), row = IndexRow(index);
        square->setGeometry(TwipRect(kGridLeft + kGridPitch * (col - 1),
                                     kGridLeft + kGridPitch * (row - 1), kSquareSize, kSquareSize));
        connect(square, &BoardSquare::clicked, this, &BoardView::squareClicked);
        connect(square, &BoardSquare::doubleClicked, this, &BoardView::squareDoubleClicked);
        squares_[index - 1] = square;
    }
    Shape2 = new ShapeWidget(ShapeWidget::Kind::Rectangle, QPen(art::palette::kBoardGreen, 2),
                             Qt::NoBrush, this);
    Shape2->setGeometry(TwipRect(48, 48, 5052, 5052));
    const QPoint dotPlaces[] = {{3732, 3720}, {1224, 3720}, {1224, 1212}, {3720, 1212}};
    for (int i = 0; i < 4; ++i) {
        dots_[i] = new ShapeWidget(ShapeWidget::Kind::Circle, Qt::NoPen, Qt::black, this);
        dots_[i]->setGeometry(TwipRect(dotPlaces[i].x(), dotPlaces[i].y(), 204, 204));
    }
    Mask = new ShapeWidget(ShapeWidget::Kind::Rectangle, QPen(Qt::black), art::GameOverVeilBrush(),
                           this);
    Mask->setGeometry(TwipRect(48, 48, 5052, 5052));
    Mask->hide();

    Shape1->setObjectName("Shape1");
    Shape2->setObjectName("Shape2");
    Mask->setObjectName("Mask");
}

void BoardView::DrawCell(int col, int row, SquareMark mark) {
    if (!OnBoard(col, row)) return;
    BoardSquare* square = squares_[SquareIndex(col, row) - 1];
    const bool cursorHere = g_.CursorCol == col && g_.CursorRow == row && g_.KeyboardOn == kTrue;
    const bool highlighted = cursorHere || mark == SquareMark::Glow;
    const int size = square->width();
    const qreal dpr = square->devicePixelRatioF();
    switch (g_.Board(col, row)) {
        case Cell::Empty:
            square->setPicture(art::EmptySquare(highlighted, size, dpr));
            if (!highlighted) square->setToolTip(kSquareTip);
            break;
        case Cell::White:
        case Cell::Black:
            square->setPicture(
                art::Counter(g_.Board(col, row) == Cell::White, highlighted, size, dpr));
            if (!highlighted) square->setToolTip({});
            break;
        case Cell::Highlight:
            square->setPicture(art::HighlightedSquare(size, dpr));
            break;
    }
    square->setAccessibleName(SquareName(col, row, g_.Board(col, row), cursorHere));
}

void BoardView::DrawBoard() {
    for (int col = 1; col <= kBoardSize; ++col)
        for (int row = 1; row <= kBoardSize; ++row) DrawCell(col, row);
}

void BoardView::ShowFlipFrame(int col, int row, int frame) {
    BoardSquare* square = squares_[SquareIndex(col, row) - 1];
    square->setPicture(art::FlipFrame(frame, square->width(), square->devicePixelRatioF()));
}

void BoardView::ShowVeil(bool shown) {
    Mask->setVisible(shown);
}

bool BoardView::veilShown() const {
    return Mask->isVisible();
}

void BoardView::ResetSquareTips() {
    for (BoardSquare* square : squares_) square->setToolTip(kSquareTip);
}

void BoardView::LayoutGrid() {
    const double designLeft1 = kGridLeft / double(kTwipsPerPixel);
    const double designLeft2 = (kGridLeft + kGridPitch) / double(kTwipsPerPixel);
    const int pitch = RoundHalfEven(designLeft2 - designLeft1);
    auto at = [this](int col, int row) { return squares_[SquareIndex(col, row) - 1]; };
    for (int row = 1; row <= 7; ++row) {
        for (int col = 1; col <= 8; ++col) {
            if (col < 8) at(col + 1, row)->move(at(col, row)->x() + pitch, at(col + 1, row)->y());
            at(col, row + 1)->move(at(col, row + 1)->x(), at(col, row)->y() + pitch);
        }
    }
    for (int col = 1; col < 8; ++col)
        at(col + 1, 8)->move(at(col, 8)->x() + pitch, at(col + 1, 8)->y());
    for (int row = 1; row < 8; ++row)
        at(8, row + 1)->move(at(8, row + 1)->x(), at(8, row)->y() + pitch);

    const int backing = at(8, 1)->x() + at(8, 1)->width();
    Shape1->resize(backing, backing);
    Shape2->resize(backing + 1, backing + 1);
    Mask->setGeometry(Shape2->geometry());
}

}  // namespace discora
