// Setup mode without a window: opening, the patterns, OK, Cancel and the fresh game.
#include "game/setup_board.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/game_file.h"
#include "game/new_game.h"
#include "game/setup_ok.h"
#include "support/board_picture.h"
#include "support/fake_dialogs.h"
#include "support/game_in_progress.h"
#include "support/recording_controls.h"
#include "support/recording_window.h"
#include "support/scratch_folder.h"

namespace discora {
namespace {

using namespace test;

class SetupBoardTest : public GameInProgress {
  protected:
    SetupBoardTest() { g.AnimCounters = kFalse; }

    // Looks in the scratch folder itself, not in g.TempDir, so it says nothing about a test that
    // has pointed TempDir elsewhere.
    bool SafetyCopyExists() const { return std::filesystem::exists(folder / "current.sav"); }
    // Counts log lines that match in full, so a longer line with the same beginning is not
    // included.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(window.log.begin(), window.log.end(), line));
    }
};

TEST_F(SetupBoardTest, OpeningKeepsTheBoardAndWritesTheSafetyCopy) {
    auto flow = Flow();
    // The result tells whether the safety copy was written. CancelSetupMode takes it later to
    // choose between restoring that copy and starting a new game.
    EXPECT_EQ(BeginSetupMode(flow), 1);
    EXPECT_EQ(g.SetupMode, kTrue);
    EXPECT_EQ(PictureOf(g.Board), kMidGame);
    // Exactly one line each, so an item that is switched twice fails as well as one that is
    // forgotten.
    for (const char* line : {"sugmov disabled", "Load disabled", "Save disabled", "New disabled",
                             "stupbrd checked", "stupbrd disabled"})
        EXPECT_EQ(Count(line), 1) << line;
    // The copy is read back and its squares compared, since a file that merely exists could hold a
    // different position.
    const auto copy = ReadSavedGame(folder / "current.sav");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->Board.SameSquares(g.Board));
    EXPECT_TRUE(window.Only("message").empty());
}

TEST_F(SetupBoardTest, OpeningWithoutAPrivateFolderWarnsAndMakesNoBackup) {
    // This folder is not created, so writing the safety copy fails.
    g.TempDir = folder / "missing";
    auto flow = Flow();
    EXPECT_EQ(BeginSetupMode(flow), 0);
    EXPECT_EQ(window.Only("message"),
              std::vector<std::string>{"message critical [Discora] Discora is unable to save your "
                                       "current game. Your current game will be lost."});
    // A failed copy costs only the way back: setup mode opens all the same.
    EXPECT_EQ(g.SetupMode, kTrue);
}

TEST_F(SetupBoardTest, PatternsSetOnlyTheirOwnSquares) {
    struct Case {
        SetupPattern pattern;
        const char* after;
        int white, black;
    };
    // The mid-game picture holds five counters of each colour and has an empty edge. Four corners
    // make 5 + 4 = 9. The border leaves the corners out, so it covers 4 x 6 = 24 squares and makes
    // 5 + 24 = 29. The other colour stays at 5, and Clear brings both to 0.
    const Case cases[] = {
        {SetupPattern::Clear,
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         0, 0},
        {SetupPattern::CornersWhite,
         "W......W\n"
         "........\n"
         "..WWW...\n"
         "...BWB..\n"
         "...BBB..\n"
         "....W...\n"
         "........\n"
         "W......W\n",
         9, 5},
        {SetupPattern::CornersBlack,
         "B......B\n"
         "........\n"
         "..WWW...\n"
         "...BWB..\n"
         "...BBB..\n"
         "....W...\n"
         "........\n"
         "B......B\n",
         5, 9},
        {SetupPattern::BorderWhite,
         ".WWWWWW.\n"
         "W......W\n"
         "W.WWW..W\n"
         "W..BWB.W\n"
         "W..BBB.W\n"
         "W...W..W\n"
         "W......W\n"
         ".WWWWWW.\n",
         29, 5},
        {SetupPattern::BorderBlack,
         ".BBBBBB.\n"
         "B......B\n"
         "B.WWW..B\n"
         "B..BWB.B\n"
         "B..BBB.B\n"
         "B...W..B\n"
         "B......B\n"
         ".BBBBBB.\n",
         5, 29},
    };
    for (const Case& c : cases) {
        // Each case starts again from the same picture, otherwise the Clear case would leave the
        // later ones an empty board to work on.
        g.Board = BoardFromPicture(kMidGame);
        window.Clear();
        auto flow = Flow();
        ApplySetupPattern(flow, c.pattern);
        EXPECT_EQ(PictureOf(g.Board), c.after) << static_cast<int>(c.pattern);
        // Only the last score line is compared, so a pattern may report scores along the way as
        // long as it ends on the right ones.
        EXPECT_EQ(window.Only("scores").back(),
                  "scores white " + std::to_string(c.white) + " black " + std::to_string(c.black));
    }
}

TEST_F(SetupBoardTest, CornersAndBorderOfOneColourFillTheEdge) {
    auto flow = Flow();
    ApplySetupPattern(flow, SetupPattern::Clear);
    EXPECT_EQ(window.Only("draw").size(), 64u);  // each square redrawn as it is cleared
    ApplySetupPattern(flow, SetupPattern::CornersBlack);
    ApplySetupPattern(flow, SetupPattern::BorderBlack);
    EXPECT_EQ(PictureOf(g.Board),
              "BBBBBBBB\n"
              "B......B\n"
              "B......B\n"
              "B......B\n"
              "B......B\n"
              "B......B\n"
              "B......B\n"
              "BBBBBBBB\n");
    // The two patterns share no square: 4 corners and 24 border squares make 28.
    EXPECT_EQ(g.BlackCount, 28);
    EXPECT_EQ(g.WhiteCount, 0);
}

TEST_F(SetupBoardTest, CancelBringsBackExactlyTheGameOfTheOpening) {
    auto flow = Flow();
    const std::int16_t backup = BeginSetupMode(flow);
    ApplySetupPattern(flow, SetupPattern::BorderWhite);
    // Each of these values differs from the one at the opening, so a field that Cancel failed to
    // restore would show up below.
    g.CurPlayer = 0;
    g.GameMode = 0;
    g.CompPlayer = 1;
    g.SuggestCount = 9;
    g.Level = 3;
    window.Clear();
    CancelSetupMode(flow, backup);
    EXPECT_EQ(PictureOf(g.Board), kMidGame);
    EXPECT_EQ(g.CurPlayer, 1);
    EXPECT_EQ(g.GameMode, 1);
    EXPECT_EQ(g.CompPlayer, 0);
    EXPECT_EQ(g.SuggestCount, 3);
    EXPECT_EQ(g.Level, 2);
    EXPECT_EQ(g.SetupMode, kFalse);
    EXPECT_EQ(window.Only("message"),
              std::vector<std::string>{"message information [Discora - Restore previous game] "
                                       "Your previous game has been restored."});
    EXPECT_EQ(Count("new game dialog"), 0);
    // A lower bound is enough: the items have to be enabled again and the window closed, but how
    // often that is logged is left open.
    EXPECT_GE(Count("stupbrd enabled"), 1);
    EXPECT_GE(Count("New enabled"), 1);
    EXPECT_GE(Count("setup board closed"), 1);
    // The restore uses up the copy, so no old game is left behind for a later Cancel.
    EXPECT_FALSE(SafetyCopyExists());
}

TEST_F(SetupBoardTest, CancelWithADamagedSafetyCopyStartsANewGame) {
    auto flow = Flow();
    const std::int16_t backup = BeginSetupMode(flow);
    // Overwrites the copy that opening has just made. The temporary stream closes at the end of
    // this statement, so the text is on disk before CancelSetupMode reads it.
    std::ofstream(folder / "current.sav") << "not a game";
    window.Clear();
    // `backup` still says that a copy was written, so the damage comes to light only when the file
    // is read.
    CancelSetupMode(flow, backup);
    EXPECT_EQ(window.Only("message"),
              std::vector<std::string>{
                  "message critical [Discora - Restore previous game] The previous game could "
                  "not be ReLoaded. The previous game is lost. Click OK to begin a new game."});
    EXPECT_EQ(Count("new game dialog"), 1);
    EXPECT_EQ(g.SetupMode, kFalse);
    // Goes through the waiting dialog with nothing to run, so the file is looked for only once
    // that step is over.
    dialogs.Begin({});
    EXPECT_FALSE(SafetyCopyExists());
}

TEST_F(SetupBoardTest, CancelAfterAFailedSafetyCopyStartsANewGame) {
    g.TempDir = folder / "missing";
    auto flow = Flow();
    const std::int16_t backup = BeginSetupMode(flow);
    ApplySetupPattern(flow, SetupPattern::CornersWhite);
    // Drops the warning that opening logged, so the empty message list below proves that Cancel
    // adds none of its own.
    window.Clear();
    CancelSetupMode(flow, backup);
    EXPECT_TRUE(window.Only("message").empty());
    // With no copy to go back to, Cancel goes straight to a new game.
    EXPECT_EQ(Count("new game dialog"), 1);
    EXPECT_EQ(g.SetupMode, kFalse);
    EXPECT_EQ(Count("stupbrd enabled"), 1);
    EXPECT_EQ(Count("setup board closed"), 1);
}

TEST_F(SetupBoardTest, FreshGameWithoutTheWindowDeletesTheSafetyCopyAndClosesBothWindows) {
    auto flow = Flow();
    // Setup mode was not opened in this test, so the copy that FreshGame has to delete is written
    // by hand.
    ASSERT_EQ(WriteGameFile(g, folder / "current.sav"), kTrue);
    FreshGame(flow);
    EXPECT_EQ(Count("new game dialog"), 1);
    EXPECT_EQ(Count("setup board closed"), 1);
    EXPECT_EQ(Count("tutor closed"), 1);
    // The tool windows close before the new-game dialog opens.
    const auto at = [&](const std::string& line) {
        // Gives the position of the first match, or the length of the log if there is none. The
        // counts above make sure that both lines exist before their positions are compared.
        return std::find(window.log.begin(), window.log.end(), line) - window.log.begin();
    };
    EXPECT_LT(at("setup board closed"), at("new game dialog"));
    dialogs.Begin({});
    EXPECT_FALSE(SafetyCopyExists());
    EXPECT_TRUE(window.Only("message").empty());
}

TEST_F(SetupBoardTest, OkPlaysFromTheComposedPosition) {
    // `messages` is the full list in order, so an extra message fails too. `sideAfter` is 0 for
    // black and 1 for white.
    struct Case {
        const char* what;
        const char* board;
        bool blackStarts;
        std::vector<std::string> messages;
        std::int16_t sideAfter;
    };
    // In the second case black cannot enclose the white corner counter, as there is no square
    // beyond it, while white can play to the right of the black one; the turn goes to side 1. In
    // the third, the two counters share no line, so white passes, black passes, and the game ends
    // as a draw at one counter each, with CurPlayer at 0.
    const Case cases[] = {
        {"one colour only: over at once",
         "B.......\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         ".......B\n",
         true,
         {"message information [Discora] Black wins...Game Over."},
         0},
        {"the side to move passes at once",
         "WB......\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         true,
         {"message exclamation [Discora] Black has no legal move...Whites turn."},
         1},
        {"neither side can move: over at once",
         "B.......\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         ".......W\n",
         false,
         {"message exclamation [Discora] White has no legal move...Blacks turn.",
          "message exclamation [Discora] Black has no legal move...Whites turn.",
          "message information [Discora] It's a draw...Game Over."},
         0},
        {"both can move: play goes on",
         "........\n"
         "........\n"
         "........\n"
         "...BW...\n"
         "...WB...\n"
         "........\n"
         "........\n"
         "........\n",
         false,
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.Board = BoardFromPicture(c.board);
        // Starts away from 0 so that the check at the end proves a reset.
        g.SuggestCount = 7;
        g.SetupMode = kTrue;
        window.Clear();
        auto flow = Flow();
        // Written for every case so that the last check can show that OK leaves the copy in place,
        // whereas Cancel and FreshGame remove it.
        ASSERT_EQ(WriteGameFile(g, folder / "current.sav"), kTrue);
        EXPECT_TRUE(SetupBoardOk(flow));
        // Play resumes only once the player has begun in the new-game dialog.
        EXPECT_EQ(g.SetupMode, kTrue);
        // The passes and the end of the game follow from BeginGame, so messages and side can be
        // checked only after this call. `blackStarts` decides who is tested for a legal move
        // first.
        dialogs.Begin([&] {
            BeginGame(g, window, controls,
                      {.againstComputer = false, .blackStarts = c.blackStarts});
        });
        EXPECT_EQ(PictureOf(g.Board), c.board);  // no starting counters added
        EXPECT_EQ(window.Only("message"), c.messages);
        EXPECT_EQ(g.CurPlayer, c.sideAfter);
        EXPECT_EQ(g.SetupMode, kFalse);
        EXPECT_EQ(g.SuggestCount, 0);
        EXPECT_TRUE(SafetyCopyExists());
    }
}

TEST_F(SetupBoardTest, OkRefusesAnEmptyBoardAndStaysInSetupMode) {
    g.Board.Fill(Cell::Empty);
    g.SetupMode = kTrue;
    auto flow = Flow();
    EXPECT_FALSE(SetupBoardOk(flow));
    EXPECT_EQ(window.Only("message"),
              std::vector<std::string>{"message exclamation [Discora - Setup Board Error] There "
                                       "should be some counters on the board."});
    // A refusal must change nothing: setup mode stays on, its window stays open and no dialog
    // appears, so the player can go on placing counters.
    EXPECT_EQ(g.SetupMode, kTrue);
    EXPECT_EQ(Count("new game dialog"), 0);
    EXPECT_EQ(Count("setup board closed"), 0);
}

}  // namespace
}  // namespace discora
