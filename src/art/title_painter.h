#pragma once

#include <QPointF>
#include <QString>

class QFont;
class QPainter;

namespace discora::art::detail {

// The serif face of the game's headings, with fallbacks found on any Linux desktop.
QFont TitleFont(qreal pixel_size, bool italic = false);

// `text` in raised gold letters centred on `centre`; returns the width it took.
qreal PaintGoldTitle(QPainter& painter, const QString& text, QPointF centre, qreal pixel_size);

}  // namespace discora::art::detail
