#include "files/view_options.h"

#include <gtest/gtest.h>

namespace discora {
namespace {

TEST(ViewOptions, WrittenAndReadBackAndOnlyWhatIsUnderstoodCounts) {
    GameState g;
    EXPECT_EQ(ViewOptionsText(g), "[View]\nShowLastMove=0\nShowLegalMoves=0\nMoveList=0\n");
    g.ShowLastMove = true;
    g.MoveListShown = true;
    GameState back;
    ReadViewOptionsText(back, ViewOptionsText(g));
    EXPECT_TRUE(back.ShowLastMove);
    EXPECT_FALSE(back.ShowLegalMoves);
    EXPECT_TRUE(back.MoveListShown);

    GameState damaged;
    ReadViewOptionsText(damaged, "ShowLastMove=yes\nShowLegalMoves=1\r\nMoveList\n\x01\x02");
    EXPECT_FALSE(damaged.ShowLastMove);
    EXPECT_TRUE(damaged.ShowLegalMoves);
    EXPECT_FALSE(damaged.MoveListShown);
}

}  // namespace
}  // namespace discora
