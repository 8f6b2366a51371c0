/*
 * Checks how a game is written to a file, read back, and refused when the file is bad. The file
 * holds 69 fields: 64 cells, then the side to move, the game mode, the computer's side, the
 * suggestion count and the level. Most tests build such a text from a board picture and pass it to
 * the fixture's Read, which saves it and loads it into a game already in progress. The window and
 * the controls write to one shared log, so the tests can compare what was drawn and in which
 * order. The last argument of a read decides whether play resumes: with kTrue the turn is handed
 * on, with kFalse only the board and level are drawn.
 */
#include "files/game_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "game/load_into_play.h"
#include "support/board_picture.h"
#include "support/recording_controls.h"
#include "support/recording_window.h"
#include "support/scratch_folder.h"

namespace discora {
namespace {

using test::BoardFromPicture;
using test::PictureOf;
using test::ReadBytes;
using test::RecordingControls;
using test::RecordingWindow;
using test::ScratchFolder;
using test::StartBoard;
using test::WriteBytes;

// The third to last and later fields are numbers and carry no quotes. The four discs sit at fields
// 28, 29, 36 and 37, which are rows 4 and 5 of columns 4 and 5.
const std::string kStartLine1 =
    R"("E","E","E","E","E","E","E","E","E","E","E","E","E","E","E","E","E","E","E","E","E","E",)"
    R"("E","E","E","E","E","W","B","E","E","E","E","E","E","B","W","E","E","E","E","E","E","E",)"
    R"("E","E","E","E","E","E","E","E","E","E","E","E","E","E","E","E","E","E","E","E",1,1,0)";

// The 64 cell fields of a board, each followed by a comma, in the file's order (by column).
std::string CellFields(const BoardArray& board) {
    // Every cell takes exactly four characters, as in "E", with its comma. Tests below rely on
    // this when they cut the text at 4 * n to reach the cell with n cells before it.
    std::string out;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row)
            out += std::string("\"") + CellCode(board(col, row)) + "\",";
    return out;
}

// Seven white and five black discs. The picture is not symmetric about its diagonal, so a reader
// that swapped columns and rows would give a different board.
constexpr const char* kMidGame =
    "........\n"
    "..W.....\n"
    "..WWB...\n"
    "..BWBB..\n"
    "...WWB..\n"
    "....W...\n"
    "........\n"
    "........\n";

class GameFile : public ::testing::Test {
  protected:
    GameFile() {
        // A game in progress that a read must replace: start position, two players.
        g.Board = StartBoard(1);
        // Mode, suggestion count and level differ from those in the rejected files below, so a
        // refused read that still stored one of them would show.
        g.CurPlayer = 1;
        g.GameMode = 0;
        g.CompPlayer = 1;
        g.SuggestCount = 4;
        g.Level = 2;
    }

    // Replaces the file on every call, so one test can read many texts in turn.
    std::int16_t Read(const std::string& text, std::int16_t resume = kTrue) {
        WriteBytes(file, text);
        return ReadGameFile(g, window, controls, file, resume);
    }

    ScratchFolder folder;
    // Built from folder, which must therefore be declared before it, as members are initialised in
    // the order of declaration.
    const std::string file = folder / "game.dsc";
    GameState g;
    RecordingWindow window;
    // Shares the window's log, so window must be declared first.
    RecordingControls controls{window.log};
};

TEST_F(GameFile, NewGameIsWrittenByteForByte) {
    GameState fresh;
    fresh.Board = StartBoard(1);
    ASSERT_EQ(WriteGameFile(fresh, file), kTrue);
    // Guards the constant itself: 64 cells of four characters are 256, and "1,1,0" adds five.
    // Without this a slip in the long literal would look like a fault of the writer.
    ASSERT_EQ(kStartLine1.size(), 261u);
    // The second line holds the suggestion count and the level, and both lines end in CR LF, the
    // last one too.
    EXPECT_EQ(ReadBytes(file), kStartLine1 + "\r\n0,1\r\n");
}

// A game at Advanced or Master is written as at Expert, the strongest level every reader knows,
// and reads back at Expert where this installation does not remember it.
TEST_F(GameFile, EngineLevelsAreWrittenAsExpertByteForByte) {
    g.Level = kExpert;
    ASSERT_EQ(WriteGameFile(g, file), kTrue);
    const std::string atExpert = ReadBytes(file);
    // The level is the last field, so the four final characters show it was written as 3.
    ASSERT_EQ(atExpert.substr(atExpert.size() - 4), ",3\r\n");
    for (std::int16_t level : {kAdvanced, kMaster}) {
        // Set again in each round, because the read at the end of the round puts the level back to
        // Expert.
        g.Level = level;
        ASSERT_EQ(WriteGameFile(g, file), kTrue);
        EXPECT_EQ(ReadBytes(file), atExpert) << "level " << level;
        // Everything but the level comes back as it was written, so the next round's file can
        // still match byte for byte.
        ASSERT_EQ(ReadGameFile(g, window, controls, file, kTrue), kTrue);
        EXPECT_EQ(g.Level, kExpert);
    }
}

TEST_F(GameFile, GameInProgressComesBackExactly) {
    GameState saved;
    saved.Board = BoardFromPicture(kMidGame);
    saved.CurPlayer = 0;
    saved.GameMode = 1;
    saved.CompPlayer = 1;
    saved.SuggestCount = 7;
    saved.Level = 3;
    ASSERT_EQ(WriteGameFile(saved, file), kTrue);

    // Leftovers of the game being replaced: board setup, a shown suggestion with its square, and a
    // busy sound. Resuming must clear them all, or the new game would start with the old one's
    // pending work.
    g.SetupMode = kTrue;
    g.TimerJob = kSuggestionShown;
    g.BestCol = 4;
    g.BestRow = 5;
    g.SoundBusy = kTrue;
    ASSERT_EQ(ReadGameFile(g, window, controls, file, kTrue), kTrue);

    EXPECT_EQ(PictureOf(g.Board), kMidGame);
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(g.GameMode, 1);
    EXPECT_EQ(g.CompPlayer, 1);
    EXPECT_EQ(g.SuggestCount, 7);
    EXPECT_EQ(g.Level, 3);
    EXPECT_EQ(g.SetupMode, kFalse);
    EXPECT_EQ(g.SoundBusy, kFalse);
    // Side 0 is to move and the computer plays side 1, so nothing is scheduled.
    EXPECT_EQ(g.TimerJob, kNoJob) << "black, the person, is to move";
    EXPECT_EQ(g.BestCol, 0);
    EXPECT_EQ(g.BestRow, 0);
    EXPECT_EQ(g.WhiteCount, 7);
    EXPECT_EQ(g.BlackCount, 5);
    // The whole log is compared, so both an extra notice and a changed order fail here.
    const std::vector<std::string> expected{
        "board drawn",
        "level1 unchecked",
        "level2 unchecked",
        "level3 checked",
        "levelAdvanced unchecked",
        "levelMaster unchecked",
        "level caption 3",
        "scores white 7 black 5",
        "setup board closed",
        "stupbrd enabled",
        "stupbrd unchecked",
        "sugmov enabled",
        "Load enabled",
        "Save enabled",
        "New enabled",
        "status An ancient game of strategy from the mysterious east.",
        "lev enabled",
        "level display shown",
        "side black",
        "window restored",
    };
    EXPECT_EQ(window.log, expected);
}

TEST_F(GameFile, ComputerToMoveGetsTheTurnAndTwoPlayersHideTheLevel) {
    const BoardArray board = BoardFromPicture(kMidGame);
    // Side to move and computer's side are both 1 in game mode 1, so the computer is due at once.
    Read(CellFields(board) + "1,1,1\r\n0,2\r\n");
    EXPECT_EQ(g.TimerJob, kComputerToMove);
    EXPECT_EQ(window.Only("side"), std::vector<std::string>{"side white"});

    window.Clear();
    // Only the game mode differs from the text above. With 0 no side belongs to the computer,
    // although the computer's side still reads 1. The level is loaded and ticked all the same, but
    // its menu is disabled and its display hidden.
    Read(CellFields(board) + "1,0,1\r\n0,2\r\n");
    EXPECT_EQ(g.TimerJob, kNoJob);
    EXPECT_EQ(window.Only("lev"), (std::vector<std::string>{
                                      "level1 unchecked", "level2 checked", "level3 unchecked",
                                      "levelAdvanced unchecked", "levelMaster unchecked",
                                      "level caption 2", "lev disabled", "level display hidden"}));
}

TEST_F(GameFile, WithoutPlayerSettingsOnlyTheBoardAndLevelAreShown) {
    g.SetupMode = kTrue;
    g.TimerJob = kSuggestionShown;
    const BoardArray board = BoardFromPicture(kMidGame);
    // All five numbers reach the game state even though play is not resumed; what stays untouched
    // is the setup mode and the timer job.
    ASSERT_EQ(Read(CellFields(board) + "0,1,1\r\n9,1\r\n", kFalse), kTrue);
    EXPECT_EQ(PictureOf(g.Board), kMidGame);
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(g.GameMode, 1);
    EXPECT_EQ(g.CompPlayer, 1);
    EXPECT_EQ(g.SuggestCount, 9);
    EXPECT_EQ(g.SetupMode, kTrue);
    EXPECT_EQ(g.TimerJob, kSuggestionShown);
    EXPECT_EQ(window.log,
              (std::vector<std::string>{"board drawn", "level1 checked", "level2 unchecked",
                                        "level3 unchecked", "levelAdvanced unchecked",
                                        "levelMaster unchecked", "level caption 1"}));
}

TEST_F(GameFile, RejectedFilesChangeAndDrawNothing) {
    const std::string cells = CellFields(BoardFromPicture(kMidGame));
    // The two cuts leave out the 21st cell, so each case can put its own bad field there while the
    // other 63 stay valid.
    const std::string start = cells.substr(0, 4 * 20);  // the first 20 cells
    const std::string rest = cells.substr(4 * 21);      // the cells after the 21st
    struct Case {
        const char* what;
        std::string text;
    };
    // The numbers are checked after rounding, so 1.5 becomes 2 and is no side. 40000 is above
    // 32767, the largest 16-bit value. The case of 68 fields lacks just the level: 64 cells, three
    // numbers and one more.
    const Case cases[] = {
        {"a highlighted square", start + "\"H\"," + rest + "1,1,0\r\n0,1\r\n"},
        {"a lower-case b", start + "\"b\"," + rest + "1,1,0\r\n0,1\r\n"},
        {"an empty cell field", start + "," + rest + "1,1,0\r\n0,1\r\n"},
        {"an empty quoted cell", start + "\"\"," + rest + "1,1,0\r\n0,1\r\n"},
        {"two letters", start + "\"BB\"," + rest + "1,1,0\r\n0,1\r\n"},
        {"68 fields", cells + "1,1,0\r\n0\r\n"},
        {"only cells", cells},
        {"empty file", ""},
        {"a side of 7", cells + "7,1,0\r\n0,1\r\n"},
        {"a side of -1", cells + "-1,1,0\r\n0,1\r\n"},
        {"a game mode of 2", cells + "1,2,0\r\n0,1\r\n"},
        {"a computer's side of 3", cells + "1,1,3\r\n0,1\r\n"},
        {"a side rounded to 2", cells + "1.5,1,0\r\n0,1\r\n"},
        {"suggestions beyond 16 bits", cells + "1,1,0\r\n40000,1\r\n"},
        {"a level beyond 16 bits", cells + "1,1,0\r\n0,-99999999999999999999\r\n"},
    };
    // The same game goes through all the cases without being reset, so a change made by one of
    // them would still be seen in the next.
    for (const Case& c : cases) {
        window.Clear();
        EXPECT_EQ(Read(c.text), kFalse) << c.what;
        EXPECT_EQ(PictureOf(g.Board), PictureOf(StartBoard(1))) << c.what;
        EXPECT_EQ(g.CurPlayer, 1) << c.what;
        EXPECT_EQ(g.GameMode, 0) << c.what;
        EXPECT_EQ(g.SuggestCount, 4) << c.what;
        EXPECT_EQ(g.Level, 2) << c.what;
        EXPECT_TRUE(window.log.empty()) << c.what;
    }

    EXPECT_EQ(ReadGameFile(g, window, controls, folder / "missing.dsc", kTrue), kFalse);
    // A path that names a folder must fail like a missing file, without drawing.
    EXPECT_EQ(ReadGameFile(g, window, controls, folder.Path(), kTrue), kFalse);
    EXPECT_TRUE(window.log.empty());
}

TEST_F(GameFile, LenientLayouts) {
    const BoardArray board = BoardFromPicture(kMidGame);
    std::string perLine;  // one field per line, no quotes, blanks in front, LF only
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row)
            perLine += std::string("  ") + CellCode(board(col, row)) + "\n";
    // Side 0, mode 1, computer's side 1, suggestion count 3 and level 3, the same values as in the
    // other layouts.
    perLine += " 0\n 1\n 1\n 3\n 3\n";
    std::string mixed;  // commas and line ends in any mix, blank lines, trailing blanks
    for (int n = 0; n < 64; ++n) {
        // Undoes the file's order by column: n = 10 gives column 2 and row 3.
        const int col = n / 8 + 1;
        const int row = n % 8 + 1;
        // Every third cell, starting with the first, ends in a blank and an empty line instead of
        // a comma. The blank line must not count as an empty field, which would shift all the
        // cells after it.
        mixed += std::string(1, CellCode(board(col, row))) + (n % 3 == 0 ? " \r\n\r\n" : ",");
    }
    // The text stops right after the last 3, so the final field must be accepted without a line
    // end.
    mixed += "\"0\"\r\n1 ,\t1,3\r\n3";

    struct Case {
        const char* what;
        std::string text;
    };
    // Reading stops after 69 fields, so a 70th or later rubbish is ignored, even an "H" that would
    // be refused as a cell. The last case swaps the first cell for the same letter with an x
    // behind its closing quote, which must be dropped.
    const Case cases[] = {
        {"as written", CellFields(board) + "0,1,1\r\n3,3\r\n"},
        {"70 fields", CellFields(board) + "0,1,1\r\n3,3,5\r\n"},
        {"trailing rubbish", CellFields(board) + "0,1,1\r\n3,3\r\n\"H\",,x\r\n"},
        {"one field per line", perLine},
        {"mixed separators", mixed},
        {"text after a closing quote",
         CellFields(board).replace(0, 4, "\"E\"x,") + "0,1,1\r\n3,3\r\n"},
    };
    for (const Case& c : cases) {
        // All layouts carry the same values, so without a fresh game a read that stored nothing
        // would pass on what the round before left.
        g = GameState();
        EXPECT_EQ(Read(c.text, kFalse), kTrue) << c.what;
        EXPECT_EQ(PictureOf(g.Board), kMidGame) << c.what;
        EXPECT_EQ(g.CurPlayer, 0) << c.what;
        EXPECT_EQ(g.GameMode, 1) << c.what;
        EXPECT_EQ(g.CompPlayer, 1) << c.what;
        EXPECT_EQ(g.SuggestCount, 3) << c.what;
        EXPECT_EQ(g.Level, 3) << c.what;
    }
}

TEST_F(GameFile, NumbersThatAreNotNumbersReadAsZero) {
    const std::string cells = CellFields(BoardFromPicture(kMidGame));
    // Text that is no number counts as 0, which is a valid side, so the file is accepted. The game
    // had side 1 and four suggestions before, so both zeros below come from the file.
    ASSERT_EQ(Read(cells + "x,\"1\",1\r\nabc,3\r\n", kFalse), kTrue);
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(g.GameMode, 1);
    EXPECT_EQ(g.SuggestCount, 0);

    // One cell too many: the extra cell is the side to move (a letter, so 0), every later value
    // moves one place on, and the level of the file is left over.
    ASSERT_EQ(Read(cells + "\"W\",1,0,1\r\n3,2\r\n", kFalse), kTrue);
    EXPECT_EQ(PictureOf(g.Board), kMidGame);
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(g.GameMode, 1);
    EXPECT_EQ(g.CompPlayer, 0);
    EXPECT_EQ(g.SuggestCount, 1);
    EXPECT_EQ(g.Level, 3);
}

TEST_F(GameFile, LevelsOutsideOneToFourBecomeOne) {
    const std::string cells = CellFields(BoardFromPicture(kMidGame));
    struct Case {
        std::string level;
        std::int16_t expected;
        std::vector<std::string> checks;
    };
    // An out-of-range level is mended, not refused, as long as it fits 16 bits, which -32768 just
    // does. 2.5 becomes 2 while 1.5 became 2 in the rejected files, so halves go to the even
    // neighbour. Level 4 is kept, yet ticks none of the five menu items.
    const Case cases[] = {
        {"0",
         1,
         {"level1 checked", "level2 unchecked", "level3 unchecked", "levelAdvanced unchecked",
          "levelMaster unchecked", "level caption 1"}},
        {"9",
         1,
         {"level1 checked", "level2 unchecked", "level3 unchecked", "levelAdvanced unchecked",
          "levelMaster unchecked", "level caption 1"}},
        {"-32768",
         1,
         {"level1 checked", "level2 unchecked", "level3 unchecked", "levelAdvanced unchecked",
          "levelMaster unchecked", "level caption 1"}},
        {"2",
         2,
         {"level1 unchecked", "level2 checked", "level3 unchecked", "levelAdvanced unchecked",
          "levelMaster unchecked", "level caption 2"}},
        {"4",
         4,
         {"level1 unchecked", "level2 unchecked", "level3 unchecked", "levelAdvanced unchecked",
          "levelMaster unchecked", "level caption 4"}},
        {"2.5",
         2,
         {"level1 unchecked", "level2 checked", "level3 unchecked", "levelAdvanced unchecked",
          "levelMaster unchecked", "level caption 2"}},
    };
    for (const Case& c : cases) {
        window.Clear();
        ASSERT_EQ(Read(cells + "0,1,1\r\n0," + c.level + "\r\n", kFalse), kTrue) << c.level;
        EXPECT_EQ(g.Level, c.expected) << c.level;
        EXPECT_EQ(window.Only("level"), c.checks) << c.level;
    }
}

TEST_F(GameFile, FinishedPositionAnnouncesTheResult) {
    // White has 4 * 8 + 2 = 34 discs and black 3 * 8 + 6 = 30, so white wins on a board with no
    // empty square.
    const std::string full =
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBWW\n";
    const std::string text = CellFields(BoardFromPicture(full)) + "1,1,0\r\n0,1\r\n";
    for (const std::int16_t resume : {kTrue, kFalse}) {
        window.Clear();
        // The first round ends the game, so the second needs a fresh state.
        g = GameState();
        ASSERT_EQ(Read(text, resume), kTrue);
        if (resume == kTrue) {
            EXPECT_EQ(g.GameOver, kTrue);
            EXPECT_EQ(g.TimerJob, kNoJob);
            EXPECT_EQ(
                window.Only("message"),
                std::vector<std::string>{"message information [Discora] White wins...Game Over."});
            EXPECT_EQ(window.Only("veil"), std::vector<std::string>{"veil shown"});
        } else {
            EXPECT_TRUE(window.Only("message").empty()) << "the caller hands on the turn";
        }
    }

    // No move for either side on a board that is not full: the game ends through the turn.
    const std::string stuck =
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBB..\n";
    window.Clear();
    g = GameState();
    // There is no white disc to enclose or to enclose with, so the two empty squares are open to
    // neither side. The file gives the turn to the computer, but no job may be left for it.
    ASSERT_EQ(Read(CellFields(BoardFromPicture(stuck)) + "1,1,1\r\n0,1\r\n"), kTrue);
    // Looks at the last message only, leaving room for others before it.
    EXPECT_EQ(window.Only("message").back(),
              "message information [Discora] Black wins...Game Over.");
    EXPECT_EQ(g.TimerJob, kNoJob);
}

TEST_F(GameFile, HighlightIsWrittenAsEmpty) {
    GameState saved;
    saved.Board = BoardFromPicture(
        "........\n"
        "........\n"
        "...H....\n"
        "...WB...\n"
        "...BW...\n"
        "........\n"
        "........\n"
        "........\n");
    ASSERT_EQ(WriteGameFile(saved, file), kTrue);
    // The highlight is at column 4, row 3, which has 3 * 8 + 2 = 26 cells before it. It must not
    // reach the file as "H", because the reader refuses that letter and the game could not be
    // loaded again.
    EXPECT_EQ(ReadBytes(file), kStartLine1.substr(0, 4 * 26) + "\"E\"," +
                                   kStartLine1.substr(4 * 27) + "\r\n0,1\r\n");
    ASSERT_EQ(ReadGameFile(g, window, controls, file, kFalse), kTrue);
    EXPECT_EQ(PictureOf(g.Board), PictureOf(StartBoard(1)));
}

TEST_F(GameFile, FailedWriteLeavesTheEarlierFile) {
    GameState saved;
    saved.Board = BoardFromPicture(kMidGame);
    ASSERT_EQ(WriteGameFile(saved, file), kTrue);
    // The saved game differs from g, so any part of the second write that reached the file would
    // change these bytes.
    const std::string earlier = ReadBytes(file);

    std::int16_t result = kTrue;
    {
        // Lives only for this block, so the checks after it run with file writing back to normal.
        test::NoFileGrowth full;
        result = WriteGameFile(g, file);
    }
    EXPECT_EQ(result, kFalse);
    EXPECT_EQ(ReadBytes(file), earlier);
    // The failed attempt must not leave a second file beside the old one.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.dsc"});

    // The writer does not create a missing folder; it reports the failure.
    EXPECT_EQ(WriteGameFile(g, folder / "missing/game.dsc"), kFalse);
    EXPECT_EQ(WriteGameFile(g, folder.Path()), kFalse) << "a folder in the file's place";
}

}  // namespace
}  // namespace discora
