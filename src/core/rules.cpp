/*
 * Decides which moves are legal, plays them on the board and works out who moves next. Everything
 * rests on one test that looks along a direction for a flanked line: legality asks whether some
 * direction passes it, and capturing turns the line in each direction that does. PlayMove changes
 * the board and the history and only predicts the rest; SwitchPlayer, CountCounters and
 * CheckGameOver bring the turn, the counts and the end flag up to date. CheckGameOver and
 * GameResultText read the stored counts, so CountCounters has to run before them.
 */
#include "core/rules.h"

#include <string>

#include "core/player_text.h"

namespace discora {

namespace {

// True when, walking from the neighbour of (col, row) in direction d over every square that is
// not empty, a counter of `own` turns up before the first empty square or the edge. Highlighted
// squares are passed over. The neighbour itself must hold an opposing counter.
bool FlanksInDirection(const BoardArray& board, int col, int row, Direction d, Cell own,
                       Cell opponent) {
    int c = col + d.dc;
    int r = row + d.dr;
    if (!OnBoard(c, r) || board(c, r) != opponent) return false;
    for (; OnBoard(c, r) && board(c, r) != Cell::Empty; c += d.dc, r += d.dr) {
        if (board(c, r) == own) return true;
    }
    return false;
}

}  // namespace

bool IsLegalMove(const BoardArray& board, int side, int col, int row) {
    // A highlighted square is not Empty either, so a move there is refused as if it were occupied.
    if (board(col, row) != Cell::Empty) return false;
    const Cell own = OwnCell(side);
    const Cell opponent = OpponentCell(side);
    for (const Direction d : kDirections) {
        if (FlanksInDirection(board, col, row, d, own, opponent)) return true;
    }
    return false;
}

void CheckMove(GameState& g, int side, int col, int row) {
    g.MoveFound = IsLegalMove(g.Board, side, col, row) ? kTrue : kFalse;
}

std::vector<Square> CaptureCounters(BoardArray& board, int side, int col, int row) {
    const Cell own = OwnCell(side);
    const Cell opponent = OpponentCell(side);
    std::vector<Square> turned;
    for (const Direction d : kDirections) {
        // The board may change between these tests: the squares turned so far lie in other
        // directions, and no two directions share a square.
        if (!FlanksInDirection(board, col, row, d, own, opponent)) continue;
        for (int c = col + d.dc, r = row + d.dr;
             OnBoard(c, r) && board(c, r) != Cell::Empty && board(c, r) != own;
             c += d.dc, r += d.dr) {
            if (board(c, r) != opponent) continue;  // a highlighted square stays as it is
            board(c, r) = own;
            turned.push_back({c, r});
        }
    }
    return turned;
}

void WeightedCounts(const BoardArray& board, int level, int& white, int& black) {
    white = 0;
    black = 0;
    for (int col = 1; col <= kBoardSize; ++col) {
        for (int row = 1; row <= kBoardSize; ++row) {
            if (board(col, row) == Cell::White) ++white;
            if (board(col, row) == Cell::Black) ++black;
        }
    }
    if (level != 2 && level != 3) return;

    struct EdgeLine {
        int col0, row0, dc, dr;  // first square and step along the line
        int corner1Col, corner1Row, corner2Col, corner2Row;
    };
    // Column 1, row 1, column 8, row 8, in this order.
    static constexpr EdgeLine kEdges[] = {
        {1, 1, 0, 1, 1, 1, 1, 8},
        {1, 1, 1, 0, 1, 1, 8, 1},
        {8, 1, 0, 1, 8, 1, 8, 8},
        {1, 8, 1, 0, 1, 8, 8, 8},
    };
    // A corner lies on two of the lines, so a counter there is worth 1 + 2 + 2 = 5, and one
    // elsewhere on the edge 1 + 2 = 3.
    for (int t = 0; t < kBoardSize; ++t) {
        for (const EdgeLine& e : kEdges) {
            const Cell square = board(e.col0 + t * e.dc, e.row0 + t * e.dr);
            if (square == Cell::White) white += 2;
            if (square == Cell::Black) black += 2;
            // At level 3 an empty edge square adds 2 for each occupied corner of its line, to the
            // side holding that corner. A lone black counter on (1, 1) has seven empty squares
            // along each of two lines, so black gets 5 + 14 + 14 = 33.
            if (level == 3 && square == Cell::Empty) {
                for (const Cell corner :
                     {board(e.corner1Col, e.corner1Row), board(e.corner2Col, e.corner2Row)}) {
                    if (corner == Cell::White) white += 2;
                    if (corner == Cell::Black) black += 2;
                }
            }
        }
    }
}

void CountCounters(GameState& g, GameWindow* window, std::int16_t display) {
    int white = 0;
    int black = 0;
    // Level 1 switches the weighting off, so the scores shown are plain counts whatever the game's
    // level.
    WeightedCounts(g.Board, display == kTrue ? 1 : g.Level, white, black);
    g.WhiteCount = static_cast<std::int16_t>(white);
    g.BlackCount = static_cast<std::int16_t>(black);
    if (display == kTrue && window) window->ShowScores(white, black);
}

void SwitchPlayer(GameState& g, GameWindow& window) {
    if (g.CurPlayer == 1) {
        g.CurPlayer = 0;
        window.SetStatus(Tr("Rules", "Blacks turn..."));
    } else {
        g.CurPlayer = 1;
        window.SetStatus(Tr("Rules", "Whites turn..."));
    }
    window.ShowSideToMove(g.CurPlayer);
}

bool CheckGameOver(GameState& g, std::int16_t mode) {
    // Needs plain counts, as CountCounters leaves them when it shows the scores: weighted ones can
    // reach 64 with squares still empty.
    const bool over = mode != 0 || g.BlackCount + g.WhiteCount == 64 || g.WhiteCount == 0 ||
                      g.BlackCount == 0;
    g.GameOver = over ? kTrue : kFalse;
    return over;
}

std::string GameResultText(const GameState& g) {
    if (g.WhiteCount > g.BlackCount) return Tr("Rules", "White wins...Game Over.");
    if (g.WhiteCount < g.BlackCount) return Tr("Rules", "Black wins...Game Over.");
    return Tr("Rules", "It's a draw...Game Over.");
}

namespace {

bool SideCanMove(const BoardArray& board, int side) {
    for (int col = 1; col <= kBoardSize; ++col)
        for (int row = 1; row <= kBoardSize; ++row)
            if (IsLegalMove(board, side, col, row)) return true;
    return false;
}

TurnAfterMove TurnFor(const BoardArray& board, int side) {
    if (SideCanMove(board, side)) return TurnAfterMove::Moves;
    // The other side is searched only when this one has no move.
    return SideCanMove(board, 1 - side) ? TurnAfterMove::Passes : TurnAfterMove::NeitherCanMove;
}

}  // namespace

bool CheckPass(const GameState& g) {
    return !SideCanMove(g.Board, g.CurPlayer);
}

TurnAfterMove NextTurn(const GameState& g) {
    return TurnFor(g.Board, g.CurPlayer);
}

MoveOutcome PlayMove(GameState& g, int col, int row) {
    const int side = g.CurPlayer;
    MoveOutcome outcome;
    outcome.placed = {col, row};
    g.Board(col, row) = OwnCell(side);
    outcome.flipped = CaptureCounters(g.Board, side, col, row);
    // Recorded with the captures made and the other side to move, even if that side will have to
    // pass.
    g.History.Record({side, col, row}, PositionOf(g.Board, 1 - side));

    int white = 0;
    int black = 0;
    WeightedCounts(g.Board, 1, white, black);
    outcome.gameOver = white + black == 64 || white == 0 || black == 0;
    // When the count ends the game, turn keeps its default of Moves, so gameOver has to be read
    // first.
    if (!outcome.gameOver) outcome.turn = TurnFor(g.Board, 1 - side);
    // The turn stays with the mover when the other side must pass, when neither can move and when
    // the game is over.
    outcome.nextSide =
        !outcome.gameOver && outcome.turn == TurnAfterMove::Moves ? 1 - side : side;
    return outcome;
}

}  // namespace discora
