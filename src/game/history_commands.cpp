/*
 * Moves the board along the recorded plies, and turns a game into text and back. Undo, redo and
 * move-list jumps each settle on a ply count, then share one routine that ends pending work and
 * copies that position into the game state. Forward jumps and a paste also resume play afterwards,
 * while a step back stops once the position is shown.
 */
#include "game/history_commands.h"

#include <algorithm>
#include <variant>

#include "core/player_text.h"
#include "core/rules.h"
#include "files/transcript.h"
#include "game/input_gate.h"
#include "game/new_game.h"
#include "game/announcements.h"
#include "game/transitions.h"

namespace discora {

namespace {

// Shows the position after `count` plies of the history, with nothing pending and the game
// not over. The turn is not handed on: the computer waits.
void ShowHistoryPosition(GameFlow& flow, std::size_t count) {
    GameState& g = flow.g;
    // Comes before the board is replaced: a timed step still running would empty its marked square
    // on the position shown here.
    EndPendingMove(g, flow.controls);
    g.History.GoTo(count);
    const Position& p = g.History.CurrentPosition();
    g.Board = p.board;
    // SwitchPlayer turns the side over, so CurPlayer is first set to the opponent: with p.side 0
    // it becomes 1, and the switch brings it back to 0.
    g.CurPlayer = static_cast<std::int16_t>(1 - p.side);
    SwitchPlayer(g, flow.window);  // the side to move, with its status text
    g.GameOver = kFalse;
    flow.window.ShowGameOverVeil(false);
    flow.window.EnableSuggestMove(true);
    flow.controls.DrawBoard();
    CountCounters(g, &flow.window, kTrue);
}

void GoForwardTo(GameFlow& flow, std::size_t count) {
    ShowHistoryPosition(flow, count);
    ResumePlay(flow.g, flow.window);
}

}  // namespace

int ComputerSide(const GameState& g) {
    return g.GameMode == 1 ? g.CompPlayer : -1;
}

bool CanUndo(const GameState& g) {
    return InputTaken(g, Input::History) && UndoTarget(g.History, ComputerSide(g)).has_value();
}

bool CanRedo(const GameState& g) {
    return InputTaken(g, Input::History) && RedoTarget(g.History, ComputerSide(g)).has_value();
}

// Tests only for a target, not the input gate as CanUndo does, so the caller must have asked the
// gate.
bool UndoMove(GameFlow& flow) {
    const auto target = UndoTarget(flow.g.History, ComputerSide(flow.g));
    if (!target) return false;
    ShowHistoryPosition(flow, *target);
    return true;
}

bool RedoMove(GameFlow& flow) {
    const auto target = RedoTarget(flow.g.History, ComputerSide(flow.g));
    if (!target) return false;
    GoForwardTo(flow, *target);
    return true;
}

void GoToPly(GameFlow& flow, std::size_t count) {
    const GameHistory& history = flow.g.History;
    if (!history.Started()) return;
    count = PastPasses(history, std::min(count, history.Size()));
    // An adjusted count equal to the current ply does nothing, so a pending move goes on.
    if (count > history.Current()) {
        GoForwardTo(flow, count);
    } else if (count < history.Current()) {
        ShowHistoryPosition(flow, count);
    }
}

std::string CopyGame(const GameState& g) {
    return g.History.Started() ? WriteTranscript(g.History) : std::string();
}

bool PasteGame(GameFlow& flow, const std::string& text) {
    const auto read = ReadTranscript(text);
    // A fault is reported before the player is asked to give up the game and before g changes.
    if (const auto* fault = std::get_if<std::string>(&read)) {
        flow.window.MessageBox(FillIn(Tr("Game", "The game could not be pasted. %1"), {*fault}),
                               MsgIcon::Exclamation, MsgButtons::Ok,
                               Tr("Game", "Discora - Paste Game"));
        return false;
    }
    if (!EndOfGameAgreed(flow)) return false;
    const PlayedTranscript& game = std::get<PlayedTranscript>(read);
    GameState& g = flow.g;
    g.History.Start(game.start);
    // after[i] is the position that follows plies[i], so both lists are walked in step and in
    // playing order.
    for (std::size_t i = 0; i < game.plies.size(); ++i)
        g.History.Record(game.plies[i], game.after[i]);
    GoForwardTo(flow, game.plies.size());
    return true;
}

}  // namespace discora
