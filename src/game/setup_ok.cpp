/*
 * Turns a composed board into a game: it checks the board, clears what was pending, and lets the
 * new-game dialog settle the sides before play resumes.
 */
#include "game/setup_ok.h"

#include "core/player_text.h"
#include "core/rules.h"
#include "game/announcements.h"
#include "game/new_game.h"
#include "game/transitions.h"

namespace discora {

bool SetupBoardOk(GameFlow& flow, FlowDone done) {
    GameState& g = flow.g;
    // Counted first, because the test below reads these totals; a refusal leaves setup mode as it
    // was.
    CountCounters(g, &flow.window, kTrue);
    if (g.WhiteCount == 0 && g.BlackCount == 0) {
        flow.window.MessageBox(Tr("Game", "There should be some counters on the board."),
                               MsgIcon::Exclamation, MsgButtons::Ok,
                               Tr("Game", "Discora - Setup Board Error"));
        return false;
    }
    EndPendingMove(g, flow.controls);
    MenusForPlay(flow.controls);
    g.GameMode = 1;
    g.CompPlayer = 0;
    g.SuggestCount = 0;
    flow.window.SetStatus(Tr("Game", "An ancient game of strategy from the mysterious east."));
    flow.controls.CloseSetupBoard();
    OpenNewGameDialog(flow, [flow, done = std::move(done)] {
        // Still on during the dialog, so that BeginGame neither lays start counters nor begins the
        // history; that is done here, with the side to move now chosen.
        flow.g.SetupMode = kFalse;
        StartHistory(flow.g);
        ResumePlay(flow.g, flow.window);
        Finish(done);
    });
    return true;
}

}  // namespace discora
