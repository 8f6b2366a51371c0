#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

namespace discora::art::detail {

// Fine light and dark specks that give the board and the backdrop a felt surface.
const QImage& FeltTile();

// Specks and short fibres that make the dialog background look like paper.
const QImage& PaperTile();

// Covers `area` with `tile`, one texel per device pixel, so the grain stays fine at any
// pixel ratio.
void PaintTexture(QPainter& painter, const QRectF& area, const QImage& tile);

}  // namespace discora::art::detail
