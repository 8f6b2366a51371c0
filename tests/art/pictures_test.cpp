// The board pictures and the large backgrounds: their sizes at every pixel ratio, and the
// differences between them that a player relies on to read the board.

#include <gtest/gtest.h>

#include <QPixmap>
#include <cmath>
#include <functional>
#include <vector>

#include "art/artwork.h"
#include "art/image_measure.h"

namespace discora::art {
namespace {

using test::Brightness;
using test::InCounterArea;
using test::InEdgeBand;
using test::MeanColour;
using test::SameImage;

// Side of a board square in logical pixels. Being odd, it gives a half pixel at ratio 1.5, which
// puts the rounding of sizes to the test.
constexpr int kSquare = 39;

// One row of the size test: the name for failure messages, the expected size before scaling, and a
// function that draws the picture afresh at the ratio it is given.
struct Picture {
    const char* name;
    QSize logical;
    std::function<QPixmap(qreal dpr)> draw;
};

// Built on the first call and shared after that. Splash gives a QImage, so its rows convert it to
// the QPixmap that the other drawing functions return; the conversion keeps the pixel ratio, which
// the size test checks.
const std::vector<Picture>& AllPictures() {
    static const std::vector<Picture> pictures{
        {"white counter",
         {kSquare, kSquare},
         [](qreal dpr) { return Counter(true, false, kSquare, dpr); }},
        {"black counter on cursor",
         {kSquare, kSquare},
         [](qreal dpr) { return Counter(false, true, kSquare, dpr); }},
        {"empty square",
         {kSquare, kSquare},
         [](qreal dpr) { return EmptySquare(false, kSquare, dpr); }},
        {"empty square on cursor",
         {kSquare, kSquare},
         [](qreal dpr) { return EmptySquare(true, kSquare, dpr); }},
        {"move marker",
         {kSquare, kSquare},
         [](qreal dpr) { return HighlightedSquare(kSquare, dpr); }},
        {"flip frame 2", {kSquare, kSquare}, [](qreal dpr) { return FlipFrame(2, kSquare, dpr); }},
        {"score counter", {42, 42}, [](qreal dpr) { return Counter(true, false, 42, dpr); }},
        {"help icon", {32, 32}, [](qreal dpr) { return HelpIcon(32, dpr); }},
        {"backdrop",
         {1024, 768},
         [](qreal dpr) { return QPixmap::fromImage(Splash(QSize(1024, 768), dpr)); }},
        {"About logo",
         {147, 202},
         [](qreal dpr) { return QPixmap::fromImage(Splash(QSize(147, 202), dpr)); }},
        {"dialog paper",
         {388, 221},
         [](qreal dpr) { return DialogBackground(QSize(388, 221), dpr); }},
    };
    return pictures;
}

// Halves must round up: a 39 pixel square at 1.5 is 58.5 and has to come out 59 device pixels
// wide, and the 147 pixel logo is 220.5 and has to come out 221.
TEST(PictureSizes, DrawnAtTheLogicalSizeTimesThePixelRatio) {
    for (const Picture& picture : AllPictures()) {
        for (qreal dpr : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << picture.name << " at " << dpr << "x");
            const QPixmap pixmap = picture.draw(dpr);
            // ASSERT leaves the whole test, so after a null picture the remaining rows and ratios
            // are not checked.
            ASSERT_FALSE(pixmap.isNull());
            EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), dpr);
            EXPECT_EQ(pixmap.width(), std::lround(picture.logical.width() * dpr));
            EXPECT_EQ(pixmap.height(), std::lround(picture.logical.height() * dpr));
        }
    }
}

// A side below 1 counts as 1 logical pixel, and the ratio is applied after that: -5 at ratio 2
// gives 2 x 2 device pixels. Each side is raised on its own, so -1 x 10 becomes 1 x 10.
TEST(PictureSizes, DegenerateSizesStillGiveAPicture) {
    EXPECT_EQ(Counter(true, false, 0, 1.0).size(), QSize(1, 1));
    EXPECT_EQ(EmptySquare(false, -5, 2.0).size(), QSize(2, 2));
    EXPECT_EQ(Splash(QSize(0, 0), 1.0).size(), QSize(1, 1));
    EXPECT_EQ(DialogBackground(QSize(-1, 10), 1.0).size(), QSize(1, 10));
}

TEST(BoardPictures, SquaresAreTheBoardsGreenAtTheirEdges) {
    for (qreal dpr : {1.0, 2.0}) {
        // The region is the outer fifth on each side. At ratio 1 that is the first 8 of 39 pixels,
        // as the centre of the eighth lies at 7.5 / 39 = 0.19 and that of the ninth at 0.22.
        const QColor edge = MeanColour(EmptySquare(false, kSquare, dpr), [](double x, double y) {
            return std::min({x, y, 1 - x, 1 - y}) < 0.2;
        });
        EXPECT_LT(edge.red(), 20);
        EXPECT_NEAR(edge.green(), 128, 12);
        EXPECT_LT(edge.blue(), 20);
    }
}

// The limits are absolute and hold with and without the cursor's frame, so highlighting may not
// pull either counter towards the middle greys.
TEST(BoardPictures, WhiteCounterIsBrighterThanBlack) {
    for (qreal dpr : {1.0, 2.0}) {
        for (bool highlighted : {false, true}) {
            const double white =
                Brightness(MeanColour(Counter(true, highlighted, kSquare, dpr), InCounterArea));
            const double black =
                Brightness(MeanColour(Counter(false, highlighted, kSquare, dpr), InCounterArea));
            EXPECT_GT(white, 0.75);
            EXPECT_LT(black, 0.25);
        }
    }
}

// The cursor's frame must stand out on every kind of square: it turns the green edges yellow
// (red and green rise, blue stays low), and it must not be mistaken for the move marker.
TEST(BoardPictures, CursorFrameTurnsTheEdgesYellow) {
    struct Pair {
        const char* name;
        QPixmap plain, highlighted;
    };
    for (qreal dpr : {1.0, 2.0}) {
        // Each highlighted picture is measured against its own plain one, so what the counter adds
        // to the edge band is in both and the difference is the frame's.
        const Pair pairs[] = {
            {"white", Counter(true, false, kSquare, dpr), Counter(true, true, kSquare, dpr)},
            {"black", Counter(false, false, kSquare, dpr), Counter(false, true, kSquare, dpr)},
            {"empty", EmptySquare(false, kSquare, dpr), EmptySquare(true, kSquare, dpr)},
        };
        for (const Pair& pair : pairs) {
            SCOPED_TRACE(testing::Message() << pair.name << " at " << dpr << "x");
            // At ratio 1 the band covers the third to fifth pixel from each edge, at ratio 2 the
            // fourth to tenth; the outermost pixels are not measured.
            const QColor plain_edge = MeanColour(pair.plain, InEdgeBand);
            const QColor lit_edge = MeanColour(pair.highlighted, InEdgeBand);
            EXPECT_LT(plain_edge.red(), 30);
            EXPECT_GT(lit_edge.red(), plain_edge.red() + 80);
            EXPECT_GT(lit_edge.green(), plain_edge.green() + 40);
            // Red and green also rise when an edge turns white; the gap to blue tells the two
            // apart. With red at 200, blue must stay under 140.
            EXPECT_LT(lit_edge.blue(), lit_edge.red() - 60) << "yellow, not white";
        }
        // The marker is held to the same limit on red as a plain square. A cursor frame has to
        // exceed 80 in the checks above, so no edge can pass as both.
        const QColor marker_edge = MeanColour(HighlightedSquare(kSquare, dpr), InEdgeBand);
        EXPECT_LT(marker_edge.red(), 30) << "the move marker must not look like the cursor";
    }
}

TEST(BoardPictures, MoveMarkerLightsTheMiddleOfAnEmptySquare) {
    for (qreal dpr : {1.0, 2.0}) {
        const double empty =
            Brightness(MeanColour(EmptySquare(false, kSquare, dpr), InCounterArea));
        const double marked =
            Brightness(MeanColour(HighlightedSquare(kSquare, dpr), InCounterArea));
        // The margin is a tenth of the full brightness range, about 25 of 255 levels averaged over
        // the three channels.
        EXPECT_GT(marked, empty + 0.1);
    }
}

// The four frames run from the white counter to the black one: each differs from the others,
// and the counter area darkens from the white counter through frame 1 and frame 4 to the black.
TEST(FlipFrames, RunFromWhiteToBlack) {
    for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << dpr << "x");
        std::vector<QPixmap> frames;
        // Frames are numbered from 1 but stored from 0, so frames[0] is frame 1 and frames[3] is
        // frame 4; the failure message below adds the 1 back.
        for (int frame = 1; frame <= 4; ++frame) frames.push_back(FlipFrame(frame, kSquare, dpr));
        // Starting b after a compares each of the six pairs once and no frame with itself.
        for (std::size_t a = 0; a < frames.size(); ++a) {
            for (std::size_t b = a + 1; b < frames.size(); ++b) {
                EXPECT_FALSE(SameImage(frames[a], frames[b]))
                    << "frames " << a + 1 << " and " << b + 1;
            }
        }
        const double white =
            Brightness(MeanColour(Counter(true, false, kSquare, dpr), InCounterArea));
        const double first = Brightness(MeanColour(frames[0], InCounterArea));
        const double last = Brightness(MeanColour(frames[3], InCounterArea));
        const double black =
            Brightness(MeanColour(Counter(false, false, kSquare, dpr), InCounterArea));
        EXPECT_GT(white, first);
        // Most of the darkening has to show between the first and last frame, hence the margin
        // here, while the steps to the resting counters only need the right direction. Frames 2
        // and 3 are not ranked by brightness, only required to differ.
        EXPECT_GT(first, last + 0.2);
        EXPECT_GT(last, black);
    }
}

// One number below the range and one above it: 0 gives frame 1 and 9 gives frame 4, compared pixel
// for pixel, so a caller that overshoots still gets an end frame.
TEST(FlipFrames, FrameNumbersOutsideTheAnimationAreClamped) {
    EXPECT_TRUE(SameImage(FlipFrame(0, kSquare, 1.0), FlipFrame(1, kSquare, 1.0)));
    EXPECT_TRUE(SameImage(FlipFrame(9, kSquare, 1.0), FlipFrame(4, kSquare, 1.0)));
}

}  // namespace
}  // namespace discora::art
