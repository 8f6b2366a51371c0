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

void CaptureCounters(GameState& g, GameWindow* window, int side, int col, int row,
                     std::int16_t display) {
    const Cell own = OwnCell(side);
    const Cell opponent = OpponentCell(side);
    for (const Direction d : kDirections) {
        if (!FlanksInDirection(g.Board, col, row, d, own, opponent)) continue;
        for (int c = col + d.dc, r = row + d.dr;
             OnBoard(c, r) && g.Board(c, r) != Cell::Empty && g.Board(c, r) != own;
             c += d.dc, r += d.dr) {
            if (g.Board(c, r) != opponent) continue;  // a highlighted square stays as it is
            g.Board(c, r) = own;
            if (display == kTrue && window) AnimateFlip(g, *window, c, r);
        }
    }
}

void AnimateFlip(GameState& g, GameWindow& window, int col, int row) {
    if (g.AnimCounters == kTrue) {
        // The frames show a white counter turning black; a counter turning white plays them
        // backwards.
        const bool toWhite = g.Board(col, row) == Cell::White;
        for (int step = 0; step < 4; ++step) {
            window.ShowFlipFrame(col, row, toWhite ? 4 - step : 1 + step);
            window.Delay(40);
        }
    }
    window.DrawCell(col, row);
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
    for (int t = 0; t < kBoardSize; ++t) {
        for (const EdgeLine& e : kEdges) {
            const Cell square = board(e.col0 + t * e.dc, e.row0 + t * e.dr);
            if (square == Cell::White) white += 2;
            if (square == Cell::Black) black += 2;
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

void CheckGameOver(GameState& g, GameWindow& window, std::int16_t mode) {
    g.GameOver = kFalse;
    if (mode == 0) {
        const bool over =
            g.BlackCount + g.WhiteCount == 64 || g.WhiteCount == 0 || g.BlackCount == 0;
        if (!over) return;
    }
    g.GameOver = kTrue;
    window.ShowGameOverVeil(true);
    std::string result;
    if (g.WhiteCount > g.BlackCount) {
        result = Tr("Rules", "White wins...Game Over.");
    } else if (g.WhiteCount < g.BlackCount) {
        result = Tr("Rules", "Black wins...Game Over.");
    } else {
        result = Tr("Rules", "It's a draw...Game Over.");
    }
    // Set before the box, so that no word of the last move or suggestion stands under it.
    window.SetStatus(Tr("Rules", "GAME OVER. Click Game-New to begin a new game."));
    window.MessageBox(result, MsgIcon::Information, MsgButtons::Ok, "Discora");
    window.NormalPointer();
    window.EnableSuggestMove(false);
}

std::int16_t CheckPass(GameState& g, GameWindow& window) {
    for (int col = 1; col <= kBoardSize; ++col) {
        for (int row = 1; row <= kBoardSize; ++row) {
            CheckMove(g, g.CurPlayer, col, row);
            if (g.MoveFound == kTrue) return kFalse;
        }
    }
    window.MessageBox(g.CurPlayer == 1 ? Tr("Rules", "White has no legal move...Blacks turn.")
                                       : Tr("Rules", "Black has no legal move...Whites turn."),
                      MsgIcon::Exclamation, MsgButtons::Ok, "Discora");
    return kTrue;
}

void NextTurn(GameState& g, GameWindow& window) {
    if (CheckPass(g, window) == kTrue) {
        SwitchPlayer(g, window);
        if (CheckPass(g, window) == kTrue) {
            CheckGameOver(g, window, kTrue);
            g.TimerJob = kNoJob;
            return;
        }
        g.History.Record(Ply::Pass(1 - g.CurPlayer), PositionOf(g.Board, g.CurPlayer));
    }
    if (g.GameMode == 1 && g.CurPlayer == g.CompPlayer) g.TimerJob = kComputerToMove;
}

}  // namespace discora
