#include "game/turn_timer.h"

#include <optional>
#include <string>

#include "core/play.h"
#include "core/player_text.h"
#include "core/rules.h"
#include "files/transcript.h"
#include "game/transitions.h"

namespace discora {

namespace {

bool SquareChosen(const GameState& g) {
    return g.BestCol != 0 && g.BestRow != 0;
}

// The square the search chose is marked and named in the status line; with none chosen the
// player is told and the job dropped. The saying names the row as %1, the column as %2 and
// the square as the move list gives it as %3.
void ShowChosenSquare(GameState& g, GameWindow& window, const std::string& saying) {
    if (!SquareChosen(g)) {
        window.MessageBox(Tr("Game", "No legal moves are available for the current player."),
                          MsgIcon::Critical, MsgButtons::Ok, "Discora");
        g.TimerJob = kNoJob;
        return;
    }
    g.Board(g.BestCol, g.BestRow) = Cell::Highlight;
    window.DrawCell(g.BestCol, g.BestRow);
    window.SetStatus(FillIn(saying, {std::to_string(g.BestRow), std::to_string(g.BestCol),
                                              SquareName(g.BestCol, g.BestRow)}));
}

void SetBestSquare(GameState& g, const std::optional<ChosenSquare>& chosen) {
    g.BestCol = static_cast<std::int16_t>(chosen ? chosen->col : 0);
    g.BestRow = static_cast<std::int16_t>(chosen ? chosen->row : 0);
}

void SetSearchMenus(GameState& g, GameControls& controls, bool enabled) {
    controls.SetMenuEnabled(Menu::Save, enabled);
    controls.SetMenuEnabled(Menu::Load, enabled);
    controls.SetMenuEnabled(Menu::SuggestMove, enabled);
    controls.SetMenuEnabled(Menu::Options, enabled && g.TutorState == TutorMode::Off);
}

std::string ComputingText() {
    return Tr("Game", "Computing a move....Please wait......");
}

std::string MovingText() {
    return Tr("Game", "Moving at : (row %1,column %2 – %3)");
}

// The computer's move at an engine level: the game goes on while the engine thinks, and the
// answer is taken only while the move it was asked for is still pending.
void StartThinking(GameState& g, GameWindow& window, GameControls& controls, MoveSearch& search) {
    window.SetStatus(ComputingText());
    g.StopThinking = [&search] { search.Cancel(); };
    search.Start(g.Board, g.CurPlayer, g.Level,
                 [&g, &window, &controls](std::optional<ChosenSquare> chosen) {
                     if (!g.StopThinking || g.TimerJob != kComputerToMove) return;
                     g.StopThinking = nullptr;
                     g.TimerJob = kComputerSquareShown;
                     SetBestSquare(g, chosen);
                     CountCounters(g, &window, kTrue);
                     ShowChosenSquare(g, window, MovingText());
                     ArmTurnTimer(g, controls);
                 });
}

}  // namespace

void ComputerMove(GameState& g, GameWindow& window, GameControls& controls, MoveSearch& search,
                  int level) {
    window.SetStatus(ComputingText());
    SetSearchMenus(g, controls, false);
    window.BusyPointer();
    search.Start(g.Board, g.CurPlayer, level,
                 [&g](std::optional<ChosenSquare> chosen) { SetBestSquare(g, chosen); });
    CountCounters(g, &window, kTrue);
    window.NormalPointer();
    SetSearchMenus(g, controls, true);
}

void TurnTimerTick(GameState& g, GameWindow& window, GameControls& controls, MoveSearch& search) {
    controls.SetTurnTimerEnabled(false);
    g.TurnTimerTicking = true;

    if (g.TimerJob == kComputerSquareShown) {
        window.Delay(500);
        // A new game or a loaded one during the pause replaces the move that was shown.
        if (g.TimerJob == kComputerSquareShown) {
            g.Board(g.BestCol, g.BestRow) = Cell::Empty;
            g.TimerJob = kNoJob;
            PlayerMove(g, window, g.BestCol, g.BestRow);
        }
    }

    if (g.TimerJob == kComputerToMove && IsEngineLevel(g.Level)) {
        StartThinking(g, window, controls, search);
    } else if (g.TimerJob == kComputerToMove) {
        g.TimerJob = kComputerSquareShown;
        ComputerMove(g, window, controls, search, g.Level);
        ShowChosenSquare(g, window, MovingText());
    }

    if (g.TimerJob == kSuggestionShown) {
        window.Delay(1000);
        if (g.TimerJob == kSuggestionShown) {
            g.Board(g.BestCol, g.BestRow) = Cell::Empty;
            window.DrawCell(g.BestCol, g.BestRow);
            g.TimerJob = kNoJob;
        }
    }

    if (g.TimerJob == kSuggestionRequested) {
        g.TimerJob = kSuggestionShown;
        // A suggestion is always weighed as the Expert would.
        ComputerMove(g, window, controls, search, kExpert);
        ShowChosenSquare(g, window, Tr("Game", "Move suggested at : (row %1,column %2 – %3)"));
    }

    g.TurnTimerTicking = false;
    ArmTurnTimer(g, controls);
}

void SuggestMoveClick(GameState& g, GameWindow& window) {
    if (g.SuggestCount <= 9) {
        g.TimerJob = kSuggestionRequested;
        ++g.SuggestCount;
        return;
    }
    window.PlaySoundFile(kNoWaySound);
    window.SetStatus(Tr("Game", "More than 10 moves are not suggested."));
    window.MessageBox(
        Tr("Game",
           "Use of the Suggest Move facility is not encouraged, and more than 10 moves will not be "
           "suggested."),
        MsgIcon::Exclamation, MsgButtons::Ok, Tr("Game", "Discora - Suggest Move"));
}

}  // namespace discora
