#include "core/rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/board_picture.h"
#include "support/recording_window.h"

namespace discora {
namespace {

using test::BoardFromPicture;
using test::PictureOf;
using test::RecordingWindow;
using test::StartBoard;

std::vector<std::string> LegalSquares(const BoardArray& board, int side) {
    std::vector<std::string> out;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row)
            if (IsLegalMove(board, side, col, row))
                out.push_back(std::to_string(col) + "," + std::to_string(row));
    return out;
}

TEST(CheckMove, StartPositionAndItsColourSwap) {
    const auto board = StartBoard();
    const std::vector<std::string> expected{"3,5", "4,6", "5,3", "6,4"};
    EXPECT_EQ(LegalSquares(board, 0), expected);

    const auto swapped = StartBoard(1);
    EXPECT_EQ(LegalSquares(swapped, 1), expected);
}

TEST(CheckMove, LineRules) {
    struct Case {
        const char* what;
        const char* picture;
        int side, col, row;
        bool legal;
    };
    const Case cases[] = {
        {"an empty board has no move",
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         0, 4, 4, false},
        {"opponent line running into the edge",
         "..WWWWWW\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         0, 2, 1, false},
        {"own counter next to the square",
         ".BWB....\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         0, 1, 1, false},
        {"empty square next to the square",
         "..WB....\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         0, 1, 1, false},
        {"highlight passed over",
         ".WHB....\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         0, 1, 1, true},
        {"empty instead of the highlight",
         ".WEB....\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         0, 1, 1, false},
        {"highlight first on the line",
         ".HWB....\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         0, 1, 1, false},
        {"diagonal into the corner",
         "B.......\n"
         ".W......\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         0, 3, 3, true},
        {"corner, up-right diagonal",
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         ".....B..\n"
         "......W.\n"
         ".......E\n",
         0, 8, 8, true},
        {"white flanks too",
         "........\n"
         "........\n"
         "........\n"
         "..WBBBE.\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         1, 7, 4, true},
    };
    for (const Case& c : cases) {
        const auto board = BoardFromPicture(c.picture);
        EXPECT_EQ(IsLegalMove(board, c.side, c.col, c.row), c.legal) << c.what;
    }
}

TEST(CheckMove, OccupiedSquaresAreNeverLegalAndResultNeverLingers) {
    GameState g;
    g.Board = BoardFromPicture(
        "........\n"
        "........\n"
        "...H....\n"
        "...BW...\n"
        "...WB...\n"
        "........\n"
        "........\n"
        "........\n");
    CheckMove(g, 0, 5, 3);
    EXPECT_EQ(g.MoveFound, kTrue);
    for (auto [col, row] : {std::pair{4, 3}, {4, 4}, {5, 4}}) {
        CheckMove(g, 0, col, row);
        EXPECT_EQ(g.MoveFound, kFalse) << col << "," << row;
        CheckMove(g, 0, 5, 3);  // legal again, then an occupied square must reset it
    }
}

TEST(CaptureCounters, TurnsEveryFlankedLineInOrder) {
    struct Case {
        const char* what;
        std::string before;
        int side, col, row;  // the counter has already been written there
        const char* after;
        std::vector<std::string> frames;  // squares shown turning, in order
    };
    const Case cases[] = {
        {"only the flanked line",
         PictureOf(StartBoard()),
         0,
         5,
         3,
         "........\n"
         "........\n"
         "....B...\n"
         "...BB...\n"
         "...WB...\n"
         "........\n"
         "........\n"
         "........\n",
         {"5,4"}},
        {"right before down",
         "BWB.....\n"
         "W.......\n"
         "B.......\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         0,
         1,
         1,
         "BBB.....\n"
         "B.......\n"
         "B.......\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         {"2,1", "1,2"}},
        {"stops at the first own counter",
         "BWWBWB..\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         0,
         1,
         1,
         "BBBBWB..\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         {"2,1", "3,1"}},
        {"open lines stay",
         "BWW.....\n"
         "W.......\n"
         "W.......\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         0,
         1,
         1,
         "BWW.....\n"
         "W.......\n"
         "W.......\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         {}},
        {"highlight kept",
         "BWHB....\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         0,
         1,
         1,
         "BBHB....\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n",
         {"2,1"}},
        {"all eight directions, in their order",
         "B..B..B.\n"
         ".W.W.W..\n"
         "..WWW...\n"
         "BWWWWWWB\n"
         "..WWW...\n"
         ".W.W.W..\n"
         "B..B..B.\n"
         "........\n",
         0,
         4,
         4,
         nullptr,
         {"5,4", "6,4", "7,4", "3,4", "2,4", "4,5", "4,6", "4,3", "4,2", "5,5", "6,6", "3,3", "2,2",
          "5,3", "6,2", "3,5", "2,6"}},
    };
    for (const Case& c : cases) {
        GameState g;
        g.AnimCounters = kFalse;
        g.Board = BoardFromPicture(c.before);
        RecordingWindow window;
        const int col = c.col, row = c.row;
        g.Board(col, row) = OwnCell(c.side);
        CaptureCounters(g, &window, c.side, col, row, kTrue);
        std::vector<std::string> drawn;
        for (const auto& line : window.Only("draw ")) drawn.push_back(line.substr(5));
        EXPECT_EQ(drawn, c.frames) << c.what;
        if (c.after) {
            EXPECT_EQ(PictureOf(g.Board), PictureOf(BoardFromPicture(c.after))) << c.what;
        }

        // The silent capture reaches the same board and shows nothing.
        GameState silent;
        silent.Board = BoardFromPicture(c.before);
        silent.Board(col, row) = OwnCell(c.side);
        RecordingWindow quiet;
        CaptureCounters(silent, &quiet, c.side, col, row, 0);
        EXPECT_TRUE(silent.Board.SameSquares(g.Board)) << c.what;
        EXPECT_TRUE(quiet.log.empty()) << c.what;
    }
}

TEST(AnimateFlip, FrameOrderDependsOnTheNewColour) {
    GameState g;
    g.AnimCounters = kTrue;
    g.Board = BoardFromPicture(
        "BWW.....\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "..WB....\n");
    RecordingWindow window;
    g.Board(4, 1) = Cell::Black;  // black takes (2,1) and (3,1)
    CaptureCounters(g, &window, 0, 4, 1, kTrue);
    const std::vector<std::string> toBlack{"frame 3,1 1", "delay 40",    "frame 3,1 2",
                                           "delay 40",    "frame 3,1 3", "delay 40",
                                           "frame 3,1 4", "delay 40",    "draw 3,1"};
    ASSERT_GE(window.log.size(), toBlack.size());
    EXPECT_EQ(std::vector<std::string>(window.log.begin(), window.log.begin() + 9), toBlack);
    EXPECT_EQ(window.log.size(), 18u);

    window.Clear();
    g.Board(5, 8) = Cell::White;  // white takes (4,8)
    CaptureCounters(g, &window, 1, 5, 8, kTrue);
    const std::vector<std::string> toWhite{"frame 4,8 4", "delay 40",    "frame 4,8 3",
                                           "delay 40",    "frame 4,8 2", "delay 40",
                                           "frame 4,8 1", "delay 40",    "draw 4,8"};
    EXPECT_EQ(window.log, toWhite);
}

TEST(CountCounters, DisplayShowsPlainDigitsAndSilentCountWeighs) {
    GameState g;
    g.Board = StartBoard();
    g.Level = 3;
    RecordingWindow window;
    CountCounters(g, &window, kTrue);
    EXPECT_EQ(window.log, std::vector<std::string>{"scores white 2 black 2"});

    struct Case {
        const char* picture;
        int level, white, black;
    };
    const char* lonelyCorner =
        "W.......\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n";
    const char* edges =
        "B..W...W\n"
        "........\n"
        "W.......\n"
        "....B...\n"
        "........\n"
        "........\n"
        ".......B\n"
        "........\n";
    const Case cases[] = {
        {lonelyCorner, 1, 1, 0},
        {lonelyCorner, 4, 1, 0},
        {lonelyCorner, 2, 5, 0},
        {lonelyCorner, 3, 5 + 2 * 14, 0},
        // W corner (8,1), W edge (4,1), W edge (1,3); B corner (1,1), B inner (5,4), B edge (8,7)
        {edges, 1, 3, 3},
        {edges, 2, 5 + 3 + 3, 5 + 1 + 3},
        // Level 3: row 1 has 5 empty squares, both its corners owned (B left, W right): +10 each.
        // Column 1 has 6 empty squares, its top corner black: black +12. Column 8 has 6 empty
        // squares, its top corner white: white +12. Row 8 has no owned corner.
        {edges, 3, 11 + 10 + 12, 9 + 10 + 12},
    };
    for (const Case& c : cases) {
        GameState s;
        s.Board = BoardFromPicture(c.picture);
        s.Level = static_cast<std::int16_t>(c.level);
        RecordingWindow quiet;
        CountCounters(s, &quiet, 0);
        EXPECT_EQ(s.WhiteCount, c.white) << "level " << c.level << "\n" << c.picture;
        EXPECT_EQ(s.BlackCount, c.black) << "level " << c.level << "\n" << c.picture;
        EXPECT_TRUE(quiet.log.empty());
    }
}

TEST(SwitchPlayer, AlternatesAndShowsTheSide) {
    GameState g;
    RecordingWindow window;
    g.CurPlayer = 1;
    SwitchPlayer(g, window);
    EXPECT_EQ(g.CurPlayer, 0);
    SwitchPlayer(g, window);
    EXPECT_EQ(g.CurPlayer, 1);
    EXPECT_EQ(window.log, (std::vector<std::string>{"status Blacks turn...", "side black",
                                                    "status Whites turn...", "side white"}));
}

TEST(CheckGameOver, ResultsAndTheQuietCase) {
    struct Case {
        int white, black;
        const char* message;
    };
    for (const Case& c :
         {Case{33, 31, "White wins...Game Over."}, Case{32, 32, "It's a draw...Game Over."},
          Case{10, 0, "White wins...Game Over."}, Case{0, 3, "Black wins...Game Over."}}) {
        GameState g;
        g.WhiteCount = static_cast<std::int16_t>(c.white);
        g.BlackCount = static_cast<std::int16_t>(c.black);
        RecordingWindow window;
        CheckGameOver(g, window, 0);
        EXPECT_EQ(g.GameOver, kTrue);
        EXPECT_EQ(window.log,
                  (std::vector<std::string>{
                      "veil shown", "status GAME OVER. Click Game-New to begin a new game.",
                      std::string("message information [Discora] ") + c.message, "normal",
                      "sugmov off"}));
    }
    GameState g;
    g.GameOver = kTrue;
    RecordingWindow window;
    CheckGameOver(g, window, 0);  // 2 and 2
    EXPECT_EQ(g.GameOver, kFalse);
    EXPECT_TRUE(window.log.empty());
}

TEST(NextTurn, PassHandsTheTurnBackAndWakesTheComputer) {
    // White has just moved; black has no move, white has.
    GameState g;
    g.Board = BoardFromPicture(
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWWB\n"
        "WWWWWW..\n"
        "WWWWWWW.\n"
        "WWWWWWWW\n");
    g.GameMode = 1;
    g.CompPlayer = 1;
    g.CurPlayer = 0;
    RecordingWindow window;
    NextTurn(g, window);
    EXPECT_EQ(g.CurPlayer, 1);
    EXPECT_EQ(g.TimerJob, kComputerToMove);
    EXPECT_EQ(window.log,
              (std::vector<std::string>{
                  "message exclamation [Discora] Black has no legal move...Whites turn.",
                  "status Whites turn...", "side white"}));
}

TEST(NextTurn, NeitherSideCanMoveEndsTheGame) {
    GameState g;
    g.Board = BoardFromPicture(
        "WWWW....\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        ".......B\n");
    g.CurPlayer = 1;
    g.TimerJob = kComputerToMove;
    g.WhiteCount = 4;
    g.BlackCount = 1;
    RecordingWindow window;
    NextTurn(g, window);
    EXPECT_EQ(g.TimerJob, kNoJob);
    EXPECT_EQ(g.GameOver, kTrue);
    EXPECT_EQ(
        window.log,
        (std::vector<std::string>{
            "message exclamation [Discora] White has no legal move...Blacks turn.",
            "status Blacks turn...", "side black",
            "message exclamation [Discora] Black has no legal move...Whites turn.", "veil shown",
            "status GAME OVER. Click Game-New to begin a new game.",
            "message information [Discora] White wins...Game Over.", "normal", "sugmov off"}));
}

TEST(NextTurn, TwoPlayerGamePostsNoJob) {
    GameState g;
    g.Board = StartBoard();
    g.GameMode = 0;
    g.CompPlayer = 0;
    g.CurPlayer = 0;
    RecordingWindow window;
    NextTurn(g, window);
    EXPECT_EQ(g.TimerJob, kNoJob);
    EXPECT_TRUE(window.log.empty());
}

}  // namespace
}  // namespace discora
