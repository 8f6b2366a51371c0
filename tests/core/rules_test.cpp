/*
 * Checks the rules of play on boards written as text pictures: which squares are legal, which
 * counters turn and in what order, how counters are counted and weighed, and when a turn passes or
 * the game ends. Side 0 is black and side 1 is white; columns and rows run from 1 to 8, column
 * first. Most tests run a table of small positions, each built to isolate one rule. The last test
 * puts the pieces together through PlayMove, whose outcome reports the flips, the end and the next
 * side while the turn and the counts in the state stay as they were.
 */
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

// Lists the squares column by column and top to bottom within a column, so expected lists must be
// written in that order: "3,5" comes before "4,6" and "5,3".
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
    // Each square flanks one white counter: (3,5) and (5,3) use black's (5,5), while (4,6) and
    // (6,4) use black's (4,4).
    const std::vector<std::string> expected{"3,5", "4,6", "5,3", "6,4"};
    EXPECT_EQ(LegalSquares(board, 0), expected);

    const auto swapped = StartBoard(1);
    // With the colours exchanged, white finds the same four squares, so the rule does not favour a
    // side.
    EXPECT_EQ(LegalSquares(swapped, 1), expected);
}

TEST(CheckMove, LineRules) {
    struct Case {
        const char* what;
        const char* picture;
        int side, col, row;
        bool legal;
    };
    // A line counts when the square's neighbour is an opponent's counter and the run then reaches
    // an own counter. An H inside the run is passed over, as in ".WHB", but not as the first
    // square, as in ".HWB". An E breaks the run just as an empty square does, and it can also be
    // the square played, as in the (8,8) and (7,4) cases.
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
    // (5,3) is legal through white's (5,4) and black's (5,5). This leaves MoveFound true, so each
    // check in the loop passes only if CheckMove writes the false result itself.
    CheckMove(g, 0, 5, 3);
    EXPECT_EQ(g.MoveFound, kTrue);
    // One square of each kind: a highlight, a black counter and a white counter.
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
    // The directions run right, left, down, up, then down-right, up-left, up-right, down-left, and
    // each line is listed from the placed counter outwards. In the last case this gives 3 squares
    // to the right, since the own counter stands at (8,4), and 2 in each of the other seven
    // directions, 17 in all. A highlight inside a line is neither turned nor listed.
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
        BoardArray board = BoardFromPicture(c.before);
        // CaptureCounters works from a counter that is already on the board and does not list that
        // square among the turned ones. In the eight-direction case this also replaces the W drawn
        // at (4,4).
        board(c.col, c.row) = OwnCell(c.side);
        std::vector<std::string> turned;
        for (const Square& s : CaptureCounters(board, c.side, c.col, c.row))
            turned.push_back(std::to_string(s.col) + "," + std::to_string(s.row));
        EXPECT_EQ(turned, c.frames) << c.what;
        // A null picture skips the board comparison; that case checks the order of the turned
        // squares alone.
        if (c.after) {
            // The expected picture takes the same round trip as the board, so both sides are
            // compared in the form PictureOf writes.
            EXPECT_EQ(PictureOf(board), PictureOf(BoardFromPicture(c.after))) << c.what;
        }
    }
}

TEST(CountCounters, DisplayShowsPlainDigitsAndSilentCountWeighs) {
    GameState g;
    g.Board = StartBoard();
    g.Level = 3;
    RecordingWindow window;
    // Level 3 would weigh the counters in a silent count, yet the displayed numbers stay plain: 2
    // and 2 for the opening.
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
    // At levels 1 and 4 each counter is worth 1. At level 2 a corner is worth 5, another edge
    // square 3 and an inner square 1. Level 3 adds 2 for each empty square on an edge line to the
    // owner of a corner on it: the lone corner has 7 empty squares along its row and 7 down its
    // column, so 5 + 2 * 14 = 33.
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
        // With 0 the totals go into the state and the window must stay untouched, even though one
        // is passed in.
        CountCounters(s, &quiet, 0);
        EXPECT_EQ(s.WhiteCount, c.white) << "level " << c.level << "\n" << c.picture;
        EXPECT_EQ(s.BlackCount, c.black) << "level " << c.level << "\n" << c.picture;
        EXPECT_TRUE(quiet.log.empty());
    }
}

TEST(SwitchPlayer, AlternatesAndShowsTheSide) {
    GameState g;
    RecordingWindow window;
    // Starting from white makes the first switch land on black, so both directions are covered.
    // The status text comes before the side marker each time.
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
        std::int16_t mode;
        bool over;
        const char* result;
    };
    // The game is over when the counts add up to 64, as in 33 + 31, or when one side has none
    // left, as in 10:0. The 20:12 case meets neither condition and ends because the mode is kTrue.
    // The result text follows the counts alone, so 2:2 reads as a draw although play goes on.
    for (const Case& c : {Case{33, 31, 0, true, "White wins...Game Over."},
                          Case{32, 32, 0, true, "It's a draw...Game Over."},
                          Case{10, 0, 0, true, "White wins...Game Over."},
                          Case{0, 3, 0, true, "Black wins...Game Over."},
                          Case{2, 2, 0, false, "It's a draw...Game Over."},
                          Case{20, 12, kTrue, true, "White wins...Game Over."}}) {
        GameState g;
        // Starts from the opposite of the expected flag, so CheckGameOver has to write it in both
        // directions, including clearing it when the game is not over.
        g.GameOver = c.over ? kFalse : kTrue;
        g.WhiteCount = static_cast<std::int16_t>(c.white);
        g.BlackCount = static_cast<std::int16_t>(c.black);
        EXPECT_EQ(CheckGameOver(g, c.mode), c.over) << c.white << ":" << c.black;
        EXPECT_EQ(g.GameOver, c.over ? kTrue : kFalse) << c.white << ":" << c.black;
        EXPECT_EQ(GameResultText(g), c.result);
    }
}

constexpr const char* kOpening =
    "........\n........\n........\n...BW...\n...WB...\n........\n........\n........\n";

TEST(NextTurn, TheSideToMoveMovesPassesOrNeitherCan) {
    struct Case {
        const char* what;
        const char* picture;
        int side;
        TurnAfterMove turn;
        bool pass;
    };
    // In the second position white can play (8,6), which flanks black's (8,5) against (8,4), while
    // none of the three empty squares gives black a line. CheckPass is true in both of the last
    // two cases, since it looks at the side to move; NextTurn is what tells a pass from a position
    // where both are stuck.
    const Case cases[] = {
        {"the opening", kOpening, 0, TurnAfterMove::Moves, false},
        {"black has no move, white has",
         "WWWWWWWW\nWWWWWWWW\nWWWWWWWW\nWWWWWWWW\nWWWWWWWB\nWWWWWW..\nWWWWWWW.\nWWWWWWWW\n", 0,
         TurnAfterMove::Passes, true},
        {"neither can move", "WWWW....\n........\n........\n........\n........\n........\n"
                             "........\n.......B\n",
         1, TurnAfterMove::NeitherCanMove, true},
    };
    for (const Case& c : cases) {
        GameState g;
        g.Board = BoardFromPicture(c.picture);
        // Both calls judge the side in CurPlayer, so it has to be set before them.
        g.CurPlayer = static_cast<std::int16_t>(c.side);
        EXPECT_EQ(NextTurn(g), c.turn) << c.what;
        EXPECT_EQ(CheckPass(g), c.pass) << c.what;
    }
}

// Playing a move answers what it did and what comes of it; the side to move, the counts and the
// end are left to the steps that show them.
TEST(PlayMove, AnswersTheFlipsInOrderThePassAndTheEnd) {
    struct Case {
        const char* what;
        const char* before;
        int side, col, row;
        std::vector<Square> flipped;
        bool gameOver;
        TurnAfterMove turn;
        // The side that plays next, which is the mover again after a pass or at the end of the
        // game.
        int nextSide;
    };
    // In "right before down" the pair in row 5 keeps the game going: after the flips it is white's
    // last counter, and it gives white a move at (6,5). The passing case ends in the position used
    // for the pass in NextTurn, so white moves again. The two finished games, one by a full board
    // and one because black has no counters left, report Moves with the mover as the next side.
    const Case cases[] = {
        {"an opening move", kOpening, 0, 5, 3, {{5, 4}}, false, TurnAfterMove::Moves, 1},
        {"right before down",
         ".WB.....\nW.......\nB.......\n........\n...WB...\n........\n........\n........\n", 0,
         1, 1, {{2, 1}, {1, 2}}, false, TurnAfterMove::Moves, 1},
        {"the other side passes",
         "WWWWWWWW\nWWWWWWWW\nWWWWWWWW\nWWWWWWWW\nWWWWWWWB\nWWWWWW..\nWWWWWB..\nWWWWWWWW\n", 1,
         7, 7, {{6, 7}}, false, TurnAfterMove::Passes, 1},
        {"the last square", "BBBBBBBB\nBBBBBBBB\nBBBBBBBB\nBBBBBBBB\nWWWWWWWW\nWWWWWWWW\n"
                            "WWWWWWWW\nWWWWWWW.\n",
         0, 8, 8, {{8, 7}, {8, 6}, {8, 5}, {7, 7}, {6, 6}, {5, 5}}, true, TurnAfterMove::Moves, 0},
        {"the other side wiped out", "........\n...W....\n...B....\n........\n........\n"
                                     "........\n........\n........\n",
         1, 4, 4, {{4, 3}}, true, TurnAfterMove::Moves, 1},
    };
    for (const Case& c : cases) {
        GameState g;
        g.Board = BoardFromPicture(c.before);
        g.CurPlayer = static_cast<std::int16_t>(c.side);
        // The history needs its starting position before a move is played. That position is not
        // counted, so one move later Size is 1.
        g.History.Start(PositionOf(g.Board, c.side));
        // Taken after the history starts and before the move. The expected board is worked out
        // from this copy, and the counts are compared with it.
        const GameState before = g;
        const MoveOutcome outcome = PlayMove(g, c.col, c.row);
        EXPECT_EQ(outcome.placed, (Square{c.col, c.row})) << c.what;
        EXPECT_EQ(outcome.flipped, c.flipped) << c.what;
        EXPECT_EQ(outcome.gameOver, c.gameOver) << c.what;
        EXPECT_EQ(outcome.turn, c.turn) << c.what;
        EXPECT_EQ(outcome.nextSide, c.nextSide) << c.what;
        // The board holds the move; the history records it; the rest waits for its steps.
        EXPECT_TRUE(SamePosition(PositionOf(g.Board, 1 - c.side),
                                 PositionAfterMove(PositionOf(before.Board, c.side), c.col, c.row)))
            << c.what;
        EXPECT_EQ(g.History.Size(), 1u) << c.what;
        // The turn is reported in nextSide but not carried out, so CurPlayer still names the
        // mover.
        EXPECT_EQ(g.CurPlayer, c.side) << c.what;
        EXPECT_EQ(g.WhiteCount, before.WhiteCount) << c.what;
    }
}

}  // namespace
}  // namespace discora
