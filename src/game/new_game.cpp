/*
 * Takes the game from its present state to a fresh start. The click asks for consent, the tools
 * are closed, the state is cleared and the dialog opened, and BeginGame applies the choices made
 * there. What remains runs as callbacks once the dialog has gone; they hold a copy of flow, whose
 * g is still the shared game state.
 */
#include "game/new_game.h"

#include "core/player_text.h"
#include "core/rules.h"
#include "files/game_file.h"
#include "game/transitions.h"

namespace discora {

void ResetGame(GameFlow& flow, FlowDone done) {
    GameState& g = flow.g;
    EndPendingMove(g, flow.controls);
    g.GameMode = 1;
    g.TutorState = TutorMode::Off;
    // Off before the dialog opens, so that BeginGame lays the four start counters; SetupBoardOk
    // leaves it on to keep the composed board.
    g.SetupMode = kFalse;
    g.CompPlayer = 0;
    flow.window.EnableSuggestMove(true);
    flow.window.SetStatus(Tr("Game", "An ancient game of strategy from the mysterious east."));
    flow.window.ShowGameOverVeil(false);
    g.Board.Fill(Cell::Empty);
    OpenNewGameDialog(flow, [flow, done = std::move(done)] {
        flow.controls.DrawBoard();
        CountCounters(flow.g, &flow.window, kTrue);
        Finish(done);
    });
}

void OpenNewGameDialog(GameFlow& flow, FlowDone begun) {
    // BeginGame counts on white being to move: it makes black the starter with a single switch.
    if (flow.g.CurPlayer == 0) SwitchPlayer(flow.g, flow.window);
    flow.dialogs.OpenNewGameDialog(std::move(begun));
}

void BeginGame(GameState& g, GameWindow& window, GameControls& controls,
               const NewGameChoice& choice) {
    g.GameMode = choice.againstComputer ? 1 : 0;
    ShowGameMode(g, controls);
    if (choice.againstComputer) controls.SetLevelCaption(g.Level);
    auto placeStart = [&g](Cell first, Cell second) {
        g.Board(4, 4) = first;
        g.Board(5, 5) = first;
        g.Board(5, 4) = second;
        g.Board(4, 5) = second;
    };
    if (choice.blackStarts) {
        SwitchPlayer(g, window);
        if (g.SetupMode == 0) placeStart(Cell::Black, Cell::White);
    } else if (g.SetupMode == 0) {
        placeStart(Cell::White, Cell::Black);
    }
    g.CompPlayer = choice.againstComputer && choice.userWhite ? 0 : 1;
    // The history records the board and the side to move, so both are settled first; in setup mode
    // SetupBoardOk starts it after the dialog.
    if (g.SetupMode == 0) StartHistory(g);
    // If black starts and the player takes white, CurPlayer and CompPlayer are both 0 and the
    // computer opens.
    if (g.GameMode == 1 && g.CurPlayer == g.CompPlayer && g.SetupMode == 0)
        g.TimerJob = kComputerToMove;
    // The scores are right as the game window comes back, before the board is drawn again.
    CountCounters(g, &window, kTrue);
}

void FreshGame(GameFlow& flow, FlowDone done) {
    MenusForPlay(flow.controls);
    // The tool windows go first, so that none stays over the new-game dialog.
    flow.controls.CloseSetupBoard();
    flow.controls.CloseTutor();
    ResetGame(flow, [flow, done = std::move(done)] {
        // Left until the new game has begun, so that the copy outlasts the open dialog.
        DeleteSafetyCopy(flow.g);
        Finish(done);
    });
}

bool EndOfGameAgreed(GameFlow& flow) {
    return flow.window.GameOverVeilShown() ||
           flow.window.MessageBox(Tr("Game", "This will end your current game."),
                                  MsgIcon::Exclamation, MsgButtons::OkCancel,
                                  Tr("Game", "Discora - New Game")) == MsgResult::Ok;
}

void NewGameClick(GameFlow& flow) {
    const bool ended = flow.window.GameOverVeilShown();
    if (!EndOfGameAgreed(flow)) return;
    FreshGame(flow, [flow, ended] {
        if (ended) flow.window.ShowGameOverVeil(false);
    });
}

}  // namespace discora
