#pragma once

#include <QColor>

// The colours the pictures share, so that the board, the backdrop and the icons match.
namespace discora::art::palette {

inline const QColor kBoardGreen{0, 128, 0};
inline const QColor kBoardGreenLight{0, 140, 4};
inline const QColor kBoardGreenDark{0, 114, 0};
inline const QColor kBevelLight{150, 230, 150, 90};
inline const QColor kBevelDark{0, 40, 0, 120};

inline const QColor kCursorGlow{255, 214, 0};
inline const QColor kCursorCore{255, 244, 140};

inline const QColor kMarkerRing{255, 255, 255};
inline const QColor kMarkerGlow{190, 255, 200};

inline const QColor kFeltCentre{20, 96, 54};
inline const QColor kFeltMiddle{10, 64, 36};
inline const QColor kFeltEdge{3, 24, 14};

inline const QColor kGoldLight{255, 238, 170};
inline const QColor kGold{230, 182, 66};
inline const QColor kGoldDark{156, 108, 24};
inline const QColor kGoldOutline{64, 40, 8};

inline const QColor kParchmentTop{251, 246, 229};
inline const QColor kParchmentBottom{239, 228, 198};
inline const QColor kParchmentBurn{150, 108, 50};
inline const QColor kMaroon{128, 0, 0};

// Captions that shine on the green.
inline const QColor kBrightGreen{0, 255, 0};

}  // namespace discora::art::palette
