#include "art/canvas.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace discora::art::detail {

qreal RatioOf(qreal dpr) {
    return dpr > 0 ? dpr : 1.0;
}

QSize DevicePixels(QSizeF logical, qreal dpr) {
    const qreal ratio = RatioOf(dpr);
    return QSize(std::max(1, static_cast<int>(std::lround(logical.width() * ratio))),
                 std::max(1, static_cast<int>(std::lround(logical.height() * ratio))));
}

QPixmap BlankPixmap(QSizeF logical, qreal dpr) {
    const qreal ratio = RatioOf(dpr);
    QPixmap pixmap(DevicePixels(logical, ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QImage BlankImage(QSizeF logical, qreal dpr) {
    const qreal ratio = RatioOf(dpr);
    QImage image(DevicePixels(logical, ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

void PrepareForArt(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

QPixmap CachedPixmap(const QString& key, const std::function<QPixmap()>& draw) {
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    pixmap = draw();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

namespace {

constexpr std::size_t kLargeKept = 3;

using LargePictures = std::deque<std::pair<QString, QImage>>;

// Emptied when the application ends, with the rest of the pictures.
LargePictures& KeptLarge() {
    static LargePictures* kept = [] {
        qAddPostRoutine([] { KeptLarge().clear(); });
        return new LargePictures;
    }();
    return *kept;
}

}  // namespace

QImage KeptLargePicture(const QString& key, const std::function<QImage()>& draw) {
    LargePictures& kept = KeptLarge();
    const auto found = std::find_if(kept.begin(), kept.end(),
                                    [&key](const auto& entry) { return entry.first == key; });
    if (found != kept.end()) return found->second;
    QImage picture = draw();
    kept.emplace_front(key, picture);
    if (kept.size() > kLargeKept) kept.pop_back();
    return picture;
}

void ForgetLargePictures() {
    KeptLarge().clear();
}

}  // namespace discora::art::detail
