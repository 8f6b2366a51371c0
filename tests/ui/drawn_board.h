#pragma once

#include <QImage>
#include <string>

#include "art/artwork.h"
#include "core/board.h"
#include "ui/board_square.h"
#include "ui/game_form.h"

namespace discora::test {

// What a square shows, read from its picture: B, W and . drawn plain; b, w and * (an empty
// square) drawn highlighted; H the computer's marked square; ? anything else.
inline char DrawnCode(const BoardSquare& square) {
    const QImage shown = square.picture().toImage();
    const int size = square.width();
    const qreal dpr = square.devicePixelRatioF();
    const std::pair<QPixmap, char> known[] = {
        {art::EmptySquare(false, size, dpr), '.'},    {art::EmptySquare(true, size, dpr), '*'},
        {art::Counter(false, false, size, dpr), 'B'}, {art::Counter(false, true, size, dpr), 'b'},
        {art::Counter(true, false, size, dpr), 'W'},  {art::Counter(true, true, size, dpr), 'w'},
        {art::HighlightedSquare(size, dpr), 'H'}};
    for (const auto& [picture, code] : known)
        if (picture.toImage() == shown) return code;
    return '?';
}

// The board as drawn in the game window, one line per row, top row first.
inline std::string DrawnPicture(const Form2& form) {
    std::string out;
    for (int row = 1; row <= kBoardSize; ++row) {
        for (int col = 1; col <= kBoardSize; ++col)
            out += DrawnCode(*form.grid(SquareIndex(col, row)));
        out += '\n';
    }
    return out;
}

}  // namespace discora::test
