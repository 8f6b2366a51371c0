#include "core/play.h"

#include "core/player_text.h"
#include "core/rules.h"

namespace discora {

namespace {

Cell NextSetupCell(Cell c) {
    switch (c) {
        case Cell::Empty:
            return Cell::White;
        case Cell::White:
            return Cell::Black;
        case Cell::Black:
            return Cell::Empty;
        case Cell::Highlight:
            break;
    }
    return c;
}

// Clears MoveInProgress however the move ends.
class MoveGuard {
  public:
    explicit MoveGuard(GameState& g) : g_(g) { g_.MoveInProgress = true; }
    ~MoveGuard() { g_.MoveInProgress = false; }
    MoveGuard(const MoveGuard&) = delete;
    MoveGuard& operator=(const MoveGuard&) = delete;

  private:
    GameState& g_;
};

}  // namespace

bool BoardFree(const GameState& g) {
    return g.TimerJob == kNoJob && !g.MoveInProgress;
}

void PlayerMove(GameState& g, GameWindow& window, int col, int row) {
    if (!BoardFree(g)) return;
    if (!OnBoard(col, row)) return;

    if (g.SetupMode != kFalse) {
        g.Board(col, row) = NextSetupCell(g.Board(col, row));
        window.DrawCell(col, row);
        window.PlaySoundFile(kPlaceSound);
        CountCounters(g, &window, kTrue);
        return;
    }

    CheckMove(g, g.CurPlayer, col, row);
    if (g.MoveFound != kTrue) {
        window.PlaySoundFile(kErrorSound);
        window.SetStatus(Tr("Rules", "Illegal move..."));
        return;
    }

    MoveGuard guard(g);
    window.BusyPointer();
    g.Board(col, row) = OwnCell(g.CurPlayer);
    window.PlaySoundFile(kPlaceSound);
    window.DrawCell(col, row);
    CaptureCounters(g, &window, g.CurPlayer, col, row, kTrue);
    g.History.Record({g.CurPlayer, col, row}, PositionOf(g.Board, 1 - g.CurPlayer));
    CountCounters(g, &window, kTrue);
    CheckGameOver(g, window, 0);
    if (g.GameOver == kTrue) return;
    SwitchPlayer(g, window);
    NextTurn(g, window);
    window.NormalPointer();
}

void GridClick(GameState& g, GameWindow& window, int index) {
    if (g.TutorState == TutorMode::Scripted) return;
    if (index < 1 || index > 64) return;
    PlayerMove(g, window, IndexColumn(index), IndexRow(index));
}

void GridDblClick(GameState& g, GameWindow& window, int index) {
    if (g.SetupMode == kTrue) GridClick(g, window, index);
}

}  // namespace discora
