/*
 * Checks the list of played plies behind undo and redo: what recording does to plies that were
 * undone, how far one undo or redo goes, and that playing a move records it. Most tests build a
 * history from short texts and move to a point in it, while the last one goes through PlayMove.
 * Points in a history are counts of plies played, so 0 is the starting position.
 */
#include "core/history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules.h"
#include "support/board_picture.h"
#include "support/recording_window.h"

namespace discora {
namespace {

using test::BoardFromPicture;
using test::PictureOf;
using test::RecordingWindow;

constexpr const char* kOpening =
    "........\n........\n........\n...BW...\n...WB...\n........\n........\n........\n";

// A history of plies given as text: "B53" black on (5,3), "Wp" a white pass. Positions are
// placeholders; the targets only read the plies.
GameHistory HistoryOf(const std::vector<std::string>& plies, std::size_t current) {
    // Record adds nothing to a history that was never started, so Start comes first.
    GameHistory h;
    h.Start({});
    for (const std::string& p : plies) {
        const int side = p[0] == 'B' ? 0 : 1;
        h.Record(p[1] == 'p' ? Ply::Pass(side) : Ply{side, p[1] - '0', p[2] - '0'}, {});
    }
    // Steps back without dropping anything: the plies past current stay available for redo.
    h.GoTo(current);
    return h;
}

TEST(GameHistory, RecordAfterUndoReplacesTheRestUnlessItIsTheSamePly) {
    GameHistory h = HistoryOf({"B53", "W33", "B34"}, 1);
    h.Record({1, 3, 3}, {});  // the ply that came next anyway: the redo list stays
    EXPECT_EQ(h.Current(), 2u);
    EXPECT_EQ(h.Size(), 3u);
    h.Record({0, 6, 6}, {});  // another move: what came after it is gone
    EXPECT_EQ(h.Current(), 3u);
    EXPECT_EQ(h.Size(), 3u);
    EXPECT_EQ(h.Plies().back(), (Ply{0, 6, 6}));
    GameHistory unstarted;
    unstarted.Record({0, 5, 3}, {});
    EXPECT_EQ(unstarted.Size(), 0u);
}

TEST(GameHistory, UndoAndRedoTargets) {
    struct Case {
        const char* what;
        std::vector<std::string> plies;
        std::size_t current;
        // -1 for two players, otherwise the side the computer plays: 0 black, 1 white.
        int computerSide;
        // A ply count like current, or empty when there is nothing to undo.
        std::optional<std::size_t> undo;
        std::optional<std::size_t> redo;
    };
    // Against the computer, undo goes back to just before the player's last real move. In B53,
    // W33, Bp, W66 with the computer white, the black pass does not count as one, so the target is
    // 0 and not 2. Redo stops where the player moves next: from 0 in B53, W33, B34, W66 that is 2.
    const std::vector<Case> cases = {
        {"two players: one move each way", {"B53", "W33", "B34"}, 3, -1, 2, std::nullopt},
        {"two players in the middle", {"B53", "W33", "B34"}, 1, -1, 0, 2},
        {"two players: a pass goes with the move before it",
         {"B53", "Wp", "B34", "W11"},
         4,
         -1,
         3,
         std::nullopt},
        {"two players: redo over a pass", {"B53", "Wp", "B34"}, 0, -1, std::nullopt, 2},
        {"computer white: player's move and replies",
         {"B53", "W33", "B34", "W66"},
         4,
         1,
         2,
         std::nullopt},
        {"computer white: replies with a pass between",
         {"B53", "W33", "Bp", "W66"},
         4,
         1,
         0,
         std::nullopt},
        {"computer white: redo to before the player's next move",
         {"B53", "W33", "B34", "W66"},
         0,
         1,
         std::nullopt,
         2},
        {"computer black moved first: nothing of the player's to undo",
         {"B53", "W33"},
         1,
         0,
         std::nullopt,
         2},
        {"computer black: undo back over its opening reply",
         {"B53", "W33", "B34"},
         3,
         0,
         1,
         std::nullopt},
        {"empty history", {}, 0, 1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const GameHistory h = HistoryOf(c.plies, c.current);
        EXPECT_EQ(UndoTarget(h, c.computerSide), c.undo) << c.what;
        EXPECT_EQ(RedoTarget(h, c.computerSide), c.redo) << c.what;
    }
}

// From 1 the next plies are Wp and Bp, so the result is 3. At 0 the next ply is a move, and 4 is
// the end of the list, so both come back unchanged.
TEST(GameHistory, PastPassesSkipsOnlyPasses) {
    const GameHistory h = HistoryOf({"B53", "Wp", "Bp", "B34"}, 4);
    EXPECT_EQ(PastPasses(h, 1), 3u);
    EXPECT_EQ(PastPasses(h, 0), 0u);
    EXPECT_EQ(PastPasses(h, 4), 4u);
}

TEST(GameHistory, PositionOfDropsHighlights) {
    const Position p = PositionOf(BoardFromPicture("H.......\n........\n........\n...BW...\n"
                                                   "...WB...\n........\n........\n.......H\n"),
                                  1);
    // Equal to the opening only if both highlighted corners became empty squares.
    EXPECT_EQ(PictureOf(p.board), PictureOf(BoardFromPicture(kOpening)));
    EXPECT_EQ(p.side, 1);
}

// Playing a move through the rules records it, with the position after it.
TEST(GameHistory, MovesAreRecordedAsTheyArePlayed) {
    GameState g;
    g.Board = BoardFromPicture(kOpening);
    g.CurPlayer = 0;
    // Has to come before PlayMove, or there would be no started history to record into.
    g.History.Start(PositionOf(g.Board, 0));
    PlayMove(g, 5, 3);
    ASSERT_EQ(g.History.Size(), 1u);
    EXPECT_EQ(g.History.Plies()[0], (Ply{0, 5, 3}));
    EXPECT_EQ(PictureOf(g.History.CurrentPosition().board), PictureOf(g.Board));
    EXPECT_EQ(g.History.CurrentPosition().side, 1);
    // Replaying the ply from the starting position must lead to the same position that PlayMove
    // recorded.
    EXPECT_TRUE(SamePosition(PositionAfterMove(g.History.PositionAt(0), 5, 3),
                             g.History.CurrentPosition()));
}

}  // namespace
}  // namespace discora
