/*
 * Holds the small steps shared by the ways into a game, so that each leaves the state, the history
 * and the menus alike.
 */
#include "game/transitions.h"

#include "core/rules.h"

namespace discora {

void EndPendingMove(GameState& g, GameControls& controls) {
    controls.DropPendingMove();
    g.SoundBusy = kFalse;
    // TurnTimerTick looks at the job again after its pause, and a late engine answer checks it
    // too, so clearing it makes both drop the old move.
    g.TimerJob = kNoJob;
    g.MoveFound = kFalse;
    // 0 stands for no square, as columns and rows count from 1.
    g.BestCol = 0;
    g.BestRow = 0;
}

void StartHistory(GameState& g) {
    // Call it once the board and CurPlayer are final, since both go into the first position.
    g.History.Start(PositionOf(g.Board, g.CurPlayer));
}

void MenusForPlay(GameControls& controls) {
    controls.SetMenuEnabled(Menu::SetupBoard, true);
    controls.SetMenuChecked(Menu::SetupBoard, false);
    for (Menu item : {Menu::SuggestMove, Menu::Load, Menu::Save, Menu::New})
        controls.SetMenuEnabled(item, true);
}

void ShowLevel(const GameState& g, GameControls& controls) {
    // Each item is set or cleared by its own comparison, so the previous level loses its mark.
    controls.SetMenuChecked(Menu::Level1, g.Level == kBeginner);
    controls.SetMenuChecked(Menu::Level2, g.Level == kIntermediate);
    controls.SetMenuChecked(Menu::Level3, g.Level == kExpert);
    controls.SetMenuChecked(Menu::LevelAdvanced, g.Level == kAdvanced);
    controls.SetMenuChecked(Menu::LevelMaster, g.Level == kMaster);
    controls.SetLevelCaption(g.Level);
}

void ShowGameMode(const GameState& g, GameControls& controls) {
    const bool againstComputer = g.GameMode == 1;
    controls.SetMenuEnabled(Menu::Levels, againstComputer);
    controls.ShowLevelDisplay(againstComputer);
}

}  // namespace discora
