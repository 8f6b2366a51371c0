#include "game/setup_ok.h"

#include "core/player_text.h"
#include "core/rules.h"
#include "game/new_game.h"
#include "game/announcements.h"
#include "game/transitions.h"

namespace discora {

bool SetupBoardOk(GameFlow& flow) {
    GameState& g = flow.g;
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
    OpenNewGameDialog(flow);
    g.SetupMode = kFalse;
    StartHistory(g);
    ResumePlay(g, flow.window);
    return true;
}

}  // namespace discora
