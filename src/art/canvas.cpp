/*
 * Supplies the surfaces that pictures are drawn on and two caches that keep the results. Logical
 * sizes become device pixels here, and the ratio is set on the new surface so that painters can
 * work in logical coordinates. Pixmaps go to Qt's shared cache, large images to a short list held
 * in this code, which has no lock, so calls that touch it must not overlap. Pixels that an image
 * only borrows are released by its cleanup function, once the last image sharing them is gone.
 */
#include "art/canvas.h"

#include <sys/mman.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace discora::art::detail {

qreal RatioOf(qreal dpr) {
    // Zero, negative and NaN ratios all fail the comparison and count as 1.
    return dpr > 0 ? dpr : 1.0;
}

QSize DevicePixels(QSizeF logical, qreal dpr) {
    const qreal ratio = RatioOf(dpr);
    // Rounds to the nearest pixel, so 33 at a ratio of 1.25 gives 41. The floor of 1 keeps an
    // empty size from producing a null picture.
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

namespace {

struct Pages {
    void* start;
    std::size_t bytes;
};

void ReleasePages(void* info) {
    auto* pages = static_cast<Pages*>(info);
    ::munmap(pages->start, pages->bytes);
    delete pages;
}

}  // namespace

QImage BlankImage(QSizeF logical, qreal dpr) {
    const qreal ratio = RatioOf(dpr);
    const QSize pixels = DevicePixels(logical, ratio);
    // Fresh anonymous pages read as zero, which is transparent. Asked for all at once they are
    // ready to draw on, without a fault for each page: on a full-screen picture the faults
    // cost more than clearing it.
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    const std::size_t bytes = std::size_t(rowBytes) * std::size_t(pixels.height());
    QImage image;
    void* start = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start != MAP_FAILED) {
        auto* pages = new Pages{start, bytes};
        image = QImage(static_cast<uchar*>(start), pixels.width(), pixels.height(), rowBytes,
                       QImage::Format_ARGB32_Premultiplied, ReleasePages, pages);
        // A null image has not taken the pages over and will not run the cleanup, so they are
        // given back here before the ordinary allocation below is tried.
        if (image.isNull()) ReleasePages(pages);
    }
    if (image.isNull()) {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage AsOpaque(const QImage& picture) {
    const auto opaque = [&picture] {
        if (picture.format() != QImage::Format_ARGB32_Premultiplied) return false;
        for (int y = 0; y < picture.height(); ++y) {
            // Alpha is the top byte of the word, so one comparison tests it: 0xfe102030 is
            // rejected, while 0xff000000, opaque black, passes.
            const auto* row = reinterpret_cast<const quint32*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if (row[x] < 0xff000000u) return false;
        }
        return true;
    };
    if (picture.isNull() || !opaque()) return picture.convertToFormat(QImage::Format_RGB32);
    // An opaque premultiplied pixel is the same word as the plain one: the new picture reads
    // the old one's pixels, and keeps them for as long as it lives.
    auto* held = new QImage(picture);
    // The pixels are handed over as const data, so drawing on the result later makes it copy them
    // first and leaves the source picture untouched.
    QImage plain(
        held->constBits(), held->width(), held->height(), held->bytesPerLine(),
        QImage::Format_RGB32, [](void* info) { delete static_cast<QImage*>(info); }, held);
    if (plain.isNull()) {
        delete held;
        return picture.convertToFormat(QImage::Format_RGB32);
    }
    // An image built from raw pixels starts with a ratio of 1, so the source's has to be carried
    // over.
    plain.setDevicePixelRatio(picture.devicePixelRatio());
    return plain;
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
    // The list is allocated once and never deleted, so no static destructor frees images after Qt
    // has gone. The routine registered here empties it while the application object is being
    // destroyed.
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
    // A hit does not move its entry to the front, so the picture drawn longest ago is dropped,
    // even if just used: after A, B and C, asking for A and then D drops A.
    if (kept.size() > kLargeKept) kept.pop_back();
    return picture;
}

// Images already handed out stay valid, as they share the pixels and keep them alive. Memory is
// freed only when the last of them goes.
void ForgetLargePicture(const QString& key) {
    LargePictures& kept = KeptLarge();
    kept.erase(std::remove_if(kept.begin(), kept.end(),
                              [&key](const auto& entry) { return entry.first == key; }),
               kept.end());
}

void ForgetLargePictures() {
    KeptLarge().clear();
}

}  // namespace discora::art::detail
