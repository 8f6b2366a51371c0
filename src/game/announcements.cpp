/*
 * Finishes a turn: finds whether the next side can move, announces passes and the end of the game,
 * and leaves a computer's turn to the timer job. ResumePlay checks for the end first and otherwise
 * joins the normal path in HandOnTurn.
 */
#include "game/announcements.h"

#include "core/player_text.h"
#include "core/rules.h"

namespace discora {

namespace {

// CurPlayer must still be the blocked side here, so each call comes before the turn is switched
// away from it.
void AnnouncePass(const GameState& g, GameWindow& window) {
    window.MessageBox(g.CurPlayer == 1 ? Tr("Rules", "White has no legal move...Blacks turn.")
                                       : Tr("Rules", "Black has no legal move...Whites turn."),
                      MsgIcon::Exclamation, MsgButtons::Ok, "Discora");
}

}  // namespace

void AnnounceGameOver(GameState& g, GameWindow& window) {
    window.ShowGameOverVeil(true);
    // Set before the box, so that no word of the last move or suggestion stands under it.
    window.SetStatus(Tr("Rules", "GAME OVER. Click Game-New to begin a new game."));
    window.MessageBox(GameResultText(g), MsgIcon::Information, MsgButtons::Ok, "Discora");
    window.NormalPointer();
    window.EnableSuggestMove(false);
}

void HandOnTurn(GameState& g, GameWindow& window) {
    const TurnAfterMove turn = NextTurn(g);
    if (turn != TurnAfterMove::Moves) {
        AnnouncePass(g, window);
        SwitchPlayer(g, window);
        if (turn == TurnAfterMove::NeitherCanMove) {
            AnnouncePass(g, window);
            CheckGameOver(g, kTrue);
            AnnounceGameOver(g, window);
            return;
        }
        // SwitchPlayer has already run, so the side that passed is the other one: with Black (0)
        // blocked, CurPlayer is now 1 and Pass(0) is recorded.
        g.History.Record(Ply::Pass(1 - g.CurPlayer), PositionOf(g.Board, g.CurPlayer));
    }
    if (g.GameMode == 1 && g.CurPlayer == g.CompPlayer) g.TimerJob = kComputerToMove;
}

void ResumePlay(GameState& g, GameWindow& window) {
    if (CheckGameOver(g, 0)) {
        AnnounceGameOver(g, window);
        return;
    }
    HandOnTurn(g, window);
}

}  // namespace discora
