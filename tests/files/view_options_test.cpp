#include "files/view_options.h"

#include <gtest/gtest.h>

namespace discora {
namespace {

TEST(ViewOptions, WrittenAndReadBackAndOnlyWhatIsUnderstoodCounts) {
    GameState g;
    EXPECT_EQ(ViewOptionsText(g),
              "[View]\nShowLastMove=0\nShowLegalMoves=0\nMoveList=0\nZoom=100\n");
    g.ShowLastMove = true;
    g.MoveListShown = true;
    g.ZoomPercent = 175;
    GameState back;
    ReadViewOptionsText(back, ViewOptionsText(g));
    EXPECT_TRUE(back.ShowLastMove);
    EXPECT_FALSE(back.ShowLegalMoves);
    EXPECT_TRUE(back.MoveListShown);
    EXPECT_EQ(back.ZoomPercent, 175);

    GameState damaged;
    ReadViewOptionsText(damaged, "ShowLastMove=yes\nShowLegalMoves=1\r\nMoveList\n\x01\x02");
    EXPECT_FALSE(damaged.ShowLastMove);
    EXPECT_TRUE(damaged.ShowLegalMoves);
    EXPECT_FALSE(damaged.MoveListShown);
}

TEST(ViewOptions, OnlyAZoomStepIsTaken) {
    for (const char* line : {"Zoom=150", "Zoom=200\r"}) {
        GameState g;
        ReadViewOptionsText(g, line);
        EXPECT_NE(g.ZoomPercent, 100) << line;
    }
    for (const char* line : {"Zoom=225", "Zoom=50", "Zoom=150%", "Zoom= 150", "Zoom=-125",
                             "Zoom=99999999999999999999", "Zoom="}) {
        GameState g;
        ReadViewOptionsText(g, line);
        EXPECT_EQ(g.ZoomPercent, 100) << line;
    }
}

}  // namespace
}  // namespace discora
