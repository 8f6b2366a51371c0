/*
 * Puts the game state back to its starting values, runs the new-game dialog in a nested event loop
 * that holds the caller until it closes, and then draws the board and counts the counters.
 */
#include "dialogs/new_game.h"

#include <QApplication>
#include <QPointer>

#include "core/rules.h"
#include "dialogs/new_game_dialog.h"

namespace discora {

void ResetGame(const NewGameHost& host) {
    GameState& g = host.g;
    g.DelayDone = kTrue;
    g.GameMode = 1;
    g.SoundBusy = kFalse;
    g.TutorState = 0;
    g.SetupMode = kFalse;
    g.MoveFound = kFalse;
    g.BestCol = 0;
    g.BestRow = 0;
    g.TimerJob = kNoJob;
    g.CompPlayer = 0;
    host.window.EnableSuggestMove(true);
    host.window.SetStatus("An ancient game of strategy from the mysterious east.");
    host.window.ShowGameOverVeil(false);
    g.Board.Fill(Cell::Empty);
    ShowNewGameDialog(host);
    // Rows and columns run from 1 to kBoardSize inclusive, not from 0.
    for (int col = 1; col <= kBoardSize; ++col)
        for (int row = 1; row <= kBoardSize; ++row) host.window.DrawCell(col, row);
    CountCounters(g, &host.window, kTrue);
}

void ShowNewGameDialog(const NewGameHost& host) {
    if (host.g.CurPlayer == 0) SwitchPlayer(host.g, host.window);
    // The QPointer turns null if the dialog is deleted while events run, so the loop below never
    // tests a freed object.
    QPointer<Form3> dialog = new Form3(host);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    // The game window stays out of sight while the dialog is open.
    if (host.gameWindow) host.gameWindow->hide();
    while (dialog && dialog->isVisible())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace discora
