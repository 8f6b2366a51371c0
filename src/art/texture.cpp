/*
 * Makes small tiles of translucent specks and lays them over whatever is already painted. Each
 * tile is computed from constant seeds on the first call and then kept for the life of the
 * program, so callers share one image by reference. The painting function takes any tile and
 * repeats it over an area.
 */
#include "art/texture.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <cstdint>

namespace discora::art::detail {
namespace {

constexpr int kTileSize = 128;

// A small fixed-seed generator: the textures must look the same on every run.
class Speckler {
  public:
    // The seed must not be zero: shifts and exclusive ors would keep the state at zero for ever.
    explicit Speckler(std::uint32_t seed) : state_(seed) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Gives 0 to limit - 1; the limit must be above zero, as it is the divisor.
    int Below(int limit) { return static_cast<int>(Next() % static_cast<std::uint32_t>(limit)); }

  private:
    std::uint32_t state_;
};

QImage MakeSpeckles(QColor light, QColor dark, int max_alpha, std::uint32_t seed) {
    QImage tile(kTileSize, kTileSize, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    Speckler random(seed);
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            // Two numbers are drawn per pixel, first the shade and then the alpha, so an added
            // draw would shift the whole pattern after it.
            QColor speck = random.Below(2) == 0 ? light : dark;
            speck.setAlpha(random.Below(max_alpha + 1));
            tile.setPixelColor(x, y, speck);
        }
    }
    return tile;
}

}  // namespace

const QImage& FeltTile() {
    static const QImage tile =
        MakeSpeckles(QColor(255, 255, 255), QColor(0, 0, 0), 14, 0x9e3779b9u);
    return tile;
}

const QImage& PaperTile() {
    static const QImage tile = [] {
        QImage image = MakeSpeckles(QColor(255, 252, 240), QColor(120, 85, 40), 16, 0x85ebca6bu);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        Speckler random(0xc2b2ae35u);
        for (int fibre = 0; fibre < 40; ++fibre) {
            const QPointF from(random.Below(kTileSize), random.Below(kTileSize));
            // A fibre reaches at most 7 texels sideways and 4 up or down.
            const QPointF to = from + QPointF(random.Below(15) - 7, random.Below(9) - 4);
            painter.setPen(QPen(QColor(140, 100, 50, 10 + random.Below(16)), 0.8));
            painter.drawLine(from, to);
        }
        return image;
    }();
    return tile;
}

void PaintTexture(QPainter& painter, const QRectF& area, const QImage& tile) {
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QBrush brush(tile);
    // At a ratio of 2 the 128 texels cover 64 logical units, which are 128 device pixels again.
    brush.setTransform(QTransform::fromScale(1.0 / dpr, 1.0 / dpr));
    painter.fillRect(area, brush);
}

}  // namespace discora::art::detail
