// The program's icon, mouse pointer, hatch brushes and dialog paper.

#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QPainter>

#include "art/artwork.h"
#include "art/image_measure.h"

namespace discora::art {
namespace {

// The icon is drawn at each size it is asked for, sharp, and not scaled from another size: a
// scaled-down tile would blur its one-pixel outline at 16.
TEST(ProgramIcon, DrawsEverySizeAskedForFromSixteenTo256) {
    const QIcon icon = ProgramIcon();
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(side);
        const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
        ASSERT_EQ(image.size(), QSize(side, side));
        // Opaque in the middle, transparent at the very corner outside the rounded tile.
        EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 255);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
    const QImage twice = icon.pixmap(QSize(64, 64), 2.0).toImage();
    EXPECT_EQ(twice.size(), QSize(128, 128)) << "drawn at the screen's device pixels";
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).cacheKey(), icon.pixmap(QSize(32, 32)).cacheKey())
        << "drawn once per size";
}

// The pointer's hot spot must be where the arrow's tip is drawn: the first opaque pixel in
// reading order lies next to it.
TEST(GamePointer, HotSpotIsTheArrowsTip) {
    const QCursor pointer = GamePointer();
    const QPixmap pixmap = pointer.pixmap();
    ASSERT_FALSE(pixmap.isNull());
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal dpr = pixmap.devicePixelRatio();
    QPoint first(-1, -1);
    for (int y = 0; y < image.height() && first.x() < 0; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 128) {
                first = QPoint(x, y);
                break;
            }
        }
    }
    ASSERT_GE(first.x(), 0) << "the pointer is blank";
    const QPointF tip_logical = QPointF(first) / dpr;
    EXPECT_NEAR(tip_logical.x(), pointer.hotSpot().x(), 1.5);
    EXPECT_NEAR(tip_logical.y(), pointer.hotSpot().y(), 1.5);
}

QImage Hatched(const QBrush& brush) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(image.rect(), brush);
    return image;
}

// The veil's lines climb from left to right: every line pixel continues one step up and to the
// right, and not one step down and to the right.
TEST(HatchBrushes, GameOverVeilIsADarkGreyUpwardDiagonal) {
    const QImage veil = Hatched(GameOverVeilBrush());
    int line_pixels = 0;
    for (int y = 1; y < 31; ++y) {
        for (int x = 0; x < 31; ++x) {
            if (veil.pixelColor(x, y) == Qt::white) continue;
            ++line_pixels;
            EXPECT_EQ(veil.pixelColor(x, y), QColor(64, 64, 64));
            EXPECT_EQ(veil.pixelColor(x + 1, y - 1), QColor(64, 64, 64)) << x << "," << y;
            EXPECT_EQ(veil.pixelColor(x + 1, y + 1), QColor(Qt::white)) << x << "," << y;
        }
    }
    EXPECT_GT(line_pixels, 0);
}

TEST(HatchBrushes, DimmingIsABlackCrossHatchThatLetsTheBackdropShowThrough) {
    const QImage dim = Hatched(DimmingBrush());
    int black = 0, clear = 0;
    for (int y = 1; y < 31; ++y) {
        for (int x = 1; x < 31; ++x) {
            const QColor pixel = dim.pixelColor(x, y);
            if (pixel == Qt::white) {
                ++clear;
                continue;
            }
            EXPECT_EQ(pixel, QColor(Qt::black));
            ++black;
            // A crossing of two diagonals: a line pixel continues along at least one of them.
            const bool rising = dim.pixelColor(x + 1, y - 1) == Qt::black;
            const bool falling = dim.pixelColor(x + 1, y + 1) == Qt::black;
            EXPECT_TRUE(rising || falling) << x << "," << y;
        }
    }
    EXPECT_GT(black, 0);
    EXPECT_GT(clear, black);
}

// The dialogs print black and maroon text straight onto the paper.
TEST(DialogBackground, KeepsDarkTextReadable) {
    for (QSize size : {QSize(388, 221), QSize(585, 269)}) {
        const QColor paper =
            test::MeanColour(DialogBackground(size, 1.0), [](double, double) { return true; });
        EXPECT_GE(test::ContrastRatio(paper, Qt::black), 12.0) << size.width();
        EXPECT_GE(test::ContrastRatio(paper, QColor(128, 0, 0)), 7.0) << size.width();
    }
}

}  // namespace
}  // namespace discora::art
