#pragma once

#include <QRect>
#include <cmath>

namespace discora {

// The window layout is designed in twips, 15 to a logical pixel; Qt scales logical pixels to
// the screen, so the proportions hold at any density.
constexpr int kTwipsPerPixel = 15;

inline int Px(int twips) {
    return static_cast<int>(std::lround(twips / double(kTwipsPerPixel)));
}

inline QRect TwipRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

// Rounds halves to the even neighbour.
inline int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace discora
