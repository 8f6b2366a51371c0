#include "game/turn_timer.h"

#include <optional>
#include <string>

#include "brain/search.h"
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

void SetSearchMenus(GameState& g, GameControls& controls, bool enabled) {
    controls.SetMenuEnabled(Menu::Save, enabled);
    controls.SetMenuEnabled(Menu::Load, enabled);
    controls.SetMenuEnabled(Menu::SuggestMove, enabled);
    controls.SetMenuEnabled(Menu::Options, enabled && g.TutorState == TutorMode::Off);
}

}  // namespace

void ComputerMove(GameState& g, GameWindow& window, GameControls& controls, int level) {
    window.SetStatus(Tr("Game", "Computing a move....Please wait......"));
    SetSearchMenus(g, controls, false);
    window.BusyPointer();
    const std::optional<ChosenSquare> chosen = FindBestMove(g.Board, g.CurPlayer, level);
    g.BestCol = static_cast<std::int16_t>(chosen ? chosen->col : 0);
    g.BestRow = static_cast<std::int16_t>(chosen ? chosen->row : 0);
    CountCounters(g, &window, kTrue);
    window.NormalPointer();
    SetSearchMenus(g, controls, true);
}

void TurnTimerTick(GameState& g, GameWindow& window, GameControls& controls) {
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

    if (g.TimerJob == kComputerToMove) {
        g.TimerJob = kComputerSquareShown;
        ComputerMove(g, window, controls, g.Level);
        ShowChosenSquare(g, window, Tr("Game", "Moving at : (row %1,column %2 – %3)"));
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
        ComputerMove(g, window, controls, 3);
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
