#pragma once

#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;

namespace discora::art::detail {

// A transparent pixmap of `logical` size at `dpr` device pixels per logical pixel; a painter
// opened on it draws in logical coordinates.
QPixmap BlankPixmap(QSizeF logical, qreal dpr);

// Turns on antialiasing and smooth scaling, which every picture wants.
void PrepareForArt(QPainter& painter);

// The pixmap stored under `key`, drawn by `draw` on first use.
QPixmap CachedPixmap(const QString& key, const std::function<QPixmap()>& draw);

}  // namespace discora::art::detail
