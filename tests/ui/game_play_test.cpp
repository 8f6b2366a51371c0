// Whole games through the real windows: the new-game dialog, clicks on the squares, the
// computer's moves arriving on the turn timer, and the result.

#include "game_fixture.h"

namespace discora::test {
namespace {

bool NeitherSideCanMove(const BoardArray& board) {
    for (int side = 0; side <= 1; ++side)
        for (int col = 1; col <= 8; ++col)
            for (int row = 1; row <= 8; ++row)
                if (IsLegalMove(board, side, col, row)) return false;
    return true;
}

std::string ExpectedResult(const GameState& g) {
    if (g.WhiteCount > g.BlackCount) return "message information [Discora] White wins...Game Over.";
    if (g.WhiteCount < g.BlackCount) return "message information [Discora] Black wins...Game Over.";
    return "message information [Discora] It's a draw...Game Over.";
}

int EmptySquares(const BoardArray& board) {
    int n = 0;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row) n += board(col, row) == Cell::Empty;
    return n;
}

TEST_F(GameWindowTest, WholeGameAgainstTheComputer) {
    StartGame();  // the user plays black and moves first; the computer plays white
    ASSERT_EQ(game.CompPlayer, 1);
    bool sawComputerSquare = false;
    int userMoves = 0;
    // What the status line says while the result is on the screen.
    QString statusUnderResult;
    services.onMessage = [&](const std::string& text) {
        if (text.find("Game Over.") != std::string::npos) statusUnderResult = form->statusText();
    };
    while (!form->veilShown()) {
        ASSERT_TRUE(WaitUntil([&] {
            if (game.TimerJob == kComputerSquareShown && !sawComputerSquare) {
                // The chosen square is shown before it is played.
                sawComputerSquare = game.Board(game.BestCol, game.BestRow) == Cell::Highlight &&
                                    form->statusText().startsWith("Moving at : (row ");
            }
            return IdleForPlayer() || form->veilShown();
        })) << "the game stalled";
        if (form->veilShown()) break;
        const int square = FirstLegalSquare();
        ASSERT_NE(square, 0);
        ClickSquare(square);
        ++userMoves;
    }
    EXPECT_TRUE(sawComputerSquare);
    EXPECT_GT(userMoves, 5);
    EXPECT_TRUE(NeitherSideCanMove(game.Board));
    EXPECT_EQ(game.GameOver, kTrue);
    // Every move of both sides went through the same path and sounded.
    EXPECT_EQ(Count("effect place.trb"), 60 - EmptySquares(game.Board));
    ASSERT_FALSE(services.Messages().empty());
    EXPECT_EQ(services.Messages().back(), ExpectedResult(game));
    EXPECT_EQ(form->whiteScoreText().toInt(), game.WhiteCount);
    EXPECT_EQ(form->blackScoreText().toInt(), game.BlackCount);
    EXPECT_EQ(form->statusText(), "GAME OVER. Click Game-New to begin a new game.");
    EXPECT_EQ(statusUnderResult, "GAME OVER. Click Game-New to begin a new game.");
    EXPECT_FALSE(form->action(Menu::SuggestMove)->isEnabled());
}

TEST_F(GameWindowTest, WholeTwoPlayerGame) {
    StartGame({.againstComputer = false});
    EXPECT_FALSE(form->levelDisplayShown());
    EXPECT_FALSE(form->action(Menu::Levels)->isEnabled());
    int moves = 0;
    while (!form->veilShown()) {
        ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
        ASSERT_EQ(game.TimerJob, kNoJob);
        const int square = FirstLegalSquare();
        ASSERT_NE(square, 0);
        const int mover = game.CurPlayer;
        ClickSquare(square);
        ++moves;
        EXPECT_EQ(game.Board(IndexColumn(square), IndexRow(square)), OwnCell(mover));
    }
    EXPECT_EQ(moves, 60 - EmptySquares(game.Board));
    EXPECT_EQ(services.Messages().back(), ExpectedResult(game));
}

TEST_F(GameWindowTest, IllegalClickIsRefusedWithTheErrorSound) {
    StartGame();
    ClickSquare(SquareIndex(1, 1));
    EXPECT_EQ(form->statusText(), "Illegal move...");
    EXPECT_EQ(Count("effect err.trb"), 1);
    EXPECT_EQ(game.Board(1, 1), Cell::Empty);
    EXPECT_EQ(game.CurPlayer, 0);
}

}  // namespace
}  // namespace discora::test
