#pragma once

#include <QSize>

namespace discora {

// The primary screen's size in twips (15 to a logical pixel).
QSize ScreenSizeTwips();

}  // namespace discora
