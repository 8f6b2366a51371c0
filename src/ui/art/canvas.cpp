/*
 * Helpers for drawing pictures into pixmaps at the screen's scale and keeping them in Qt's shared
 * cache.
 */
#include "ui/art/canvas.h"

#include <QPainter>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>

namespace discora::art::detail {

QPixmap BlankPixmap(QSizeF logical, qreal dpr) {
    const qreal ratio = dpr > 0 ? dpr : 1.0;
    // At least one pixel each way, since a painter cannot open on an empty pixmap: 10.5 at ratio
    // 1.5 gives 16, 0 gives 1.
    const int width = std::max(1, static_cast<int>(std::lround(logical.width() * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(logical.height() * ratio)));
    QPixmap pixmap(width, height);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void PrepareForArt(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// A hit skips draw, so the key must name everything that changes the picture.
QPixmap CachedPixmap(const QString& key, const std::function<QPixmap()>& draw) {
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    pixmap = draw();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace discora::art::detail
