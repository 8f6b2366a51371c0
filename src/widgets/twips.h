#pragma once

#include <QRect>
#include <cmath>

namespace discora {

// The window layout is designed in twips, 15 to a logical pixel; Qt scales logical pixels to
// the screen, so the proportions hold at any density. The game window's content can be shown
// larger: `zoom` is its factor (1 at actual size).
constexpr int kTwipsPerPixel = 15;

inline int Px(int twips, double zoom = 1.0) {
    return static_cast<int>(std::lround(twips * zoom / kTwipsPerPixel));
}

inline QRect TwipRect(int left, int top, int width, int height, double zoom = 1.0) {
    return {Px(left, zoom), Px(top, zoom), Px(width, zoom), Px(height, zoom)};
}

inline QRect TwipRect(const QRect& twips, double zoom) {
    return TwipRect(twips.left(), twips.top(), twips.width(), twips.height(), zoom);
}

// Rounds halves to the even neighbour.
inline int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace discora
