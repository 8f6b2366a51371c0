/*
 * Turns a board composed by hand into a running game: an empty board is refused before any menu or
 * mode is touched, the turn state is reset, the new-game dialog runs, and the turn passes on
 * unless the game is already over.
 */
#include "dialogs/setup_board_ok.h"

#include "core/rules.h"

namespace discora {

bool SetupBoardOk(GameState& g, GameWindow& window, GameControls& controls,
                  const std::function<void()>& showNewGameDialog) {
    CountCounters(g, &window, kTrue);
    if (g.WhiteCount == 0 && g.BlackCount == 0) {
        window.MessageBox("There should be some counters on the board.", MsgIcon::Exclamation,
                          MsgButtons::Ok, "Discora - Setup Board Error");
        return false;
    }
    g.DelayDone = kTrue;
    g.SoundBusy = kFalse;
    controls.SetMenuEnabled(Menu::SetupBoard, true);
    controls.SetMenuChecked(Menu::SetupBoard, false);
    for (Menu item : {Menu::SuggestMove, Menu::Load, Menu::Save, Menu::New})
        controls.SetMenuEnabled(item, true);
    g.TimerJob = kNoJob;
    g.MoveFound = kFalse;
    // Set ahead of the dialog, so that what it stores here stands.
    g.GameMode = 1;
    g.CompPlayer = 0;
    g.BestCol = 0;
    g.BestRow = 0;
    g.SuggestCount = 0;
    window.SetStatus("An ancient game of strategy from the mysterious east.");
    controls.CloseSetupBoard();
    showNewGameDialog();
    g.SetupMode = kFalse;
    CheckGameOver(g, window, 0);
    if (g.GameOver != kTrue) NextTurn(g, window);
    return true;
}

}  // namespace discora
