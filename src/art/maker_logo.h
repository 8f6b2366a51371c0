#pragma once

#include <QPixmap>
#include <QSize>

namespace discora::art {

// The maker's logo in the About box: two counters, one turning over, beside the letters "DW"
// in gold, on the board's green. Any size, drawn at size * dpr device pixels.
QPixmap MakerLogo(QSize size, qreal dpr);

}  // namespace discora::art
