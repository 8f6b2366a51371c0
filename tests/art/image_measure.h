#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <cmath>

namespace discora::art::test {

// Relative luminance (0 black .. 1 white) as used for contrast ratios of text.
inline double Luminance(QColor colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

inline double ContrastRatio(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Mean colour of the device pixels whose centres satisfy `inside(x, y)`, x and y given as
// fractions 0..1 of the picture's width and height.
template <typename Region>
QColor MeanColour(const QPixmap& pixmap, Region inside) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    double red = 0, green = 0, blue = 0;
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!inside((x + 0.5) / image.width(), (y + 0.5) / image.height())) continue;
            const QColor pixel = image.pixelColor(x, y);
            red += pixel.redF();
            green += pixel.greenF();
            blue += pixel.blueF();
            ++count;
        }
    }
    if (count == 0) return {};
    return QColor::fromRgbF(red / count, green / count, blue / count);
}

// The disc a counter occupies on its square.
inline bool InCounterArea(double x, double y) {
    return std::hypot(x - 0.5, y - 0.5) <= 0.38;
}

// The band along the square's edges where the cursor's frame is drawn.
inline bool InEdgeBand(double x, double y) {
    const double from_edge = std::min({x, y, 1 - x, 1 - y});
    return from_edge >= 0.04 && from_edge <= 0.13;
}

inline double Brightness(QColor colour) {
    return (colour.redF() + colour.greenF() + colour.blueF()) / 3;
}

inline bool SameImage(const QPixmap& a, const QPixmap& b) {
    return a.toImage() == b.toImage();
}

}  // namespace discora::art::test
