/*
 * Prepares the menus and the game state before the first game; the board and the history are not
 * touched here.
 */
#include "game/start_up.h"

namespace discora {

void MenusFromSettings(const GameState& g, GameControls& controls) {
    // Only sets a check mark and clears none, unlike ShowLevel, so it suits a menu whose levels
    // are still unchecked.
    if (g.Level == 1) controls.SetMenuChecked(Menu::Level1, true);
    if (g.Level == 2) controls.SetMenuChecked(Menu::Level2, true);
    if (g.Level == 3) controls.SetMenuChecked(Menu::Level3, true);
    if (g.MusicOn == 0) controls.SetMenuChecked(Menu::Music, false);
    controls.SetMenuChecked(Menu::AnimateWindows, g.AnimWindows != 0);
    controls.SetMenuChecked(Menu::FlipCounters, g.AnimCounters != 0);
    controls.SetMenuChecked(Menu::Keyboard, g.KeyboardOn != 0);
    controls.SetMenuEnabled(Menu::KeyboardCustom, g.KeyboardOn == kTrue);
}

void SetStartingState(GameState& g) {
    g.SoundBusy = kFalse;
    g.TutorState = TutorMode::Off;
    g.CurPlayer = 1;
    g.GameMode = 1;
    // The computer has black (0) while white (1) is to move, so it has no move to make yet.
    g.CompPlayer = 0;
    g.BestCol = 0;
    g.BestRow = 0;
    g.TimerJob = kNoJob;
    g.GameOver = kFalse;
    g.WhiteCount = 2;
    g.BlackCount = 2;
    g.SetupMode = kFalse;
    g.MoveFound = kFalse;
    g.SuggestCount = 0;
    g.CursorCol = 1;
    g.CursorRow = 1;
}

}  // namespace discora
