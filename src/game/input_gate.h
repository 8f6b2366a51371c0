#pragma once

#include <utility>

#include "core/game_controls.h"
#include "core/game_state.h"
#include "game/transitions.h"

namespace discora {

// The kinds of input the player gives, by what they need of the game.
enum class Input {
    // A request for a suggestion, Setup Board, the setup board's patterns, the tutor's Next and
    // Wizard: needs the board free of a pending computer move, suggestion or move in play.
    Move,
    // A click on a square (by mouse or by the keyboard's click key): as Move, except that during
    // the tutor's free play it is also taken while the computer's move is pending, so that the
    // tutor counts it (the move itself ignores it).
    Square,
    // A command that replaces or reads the game: New, Load, Save, Run Tutor, the setup board's
    // OK and Cancel, the tutor's Close. Not taken while a move is being played out (its
    // animation and messages let events run).
    Command,
    // Options, help, the other windows, keys that move the keyboard cursor, Quit and Escape,
    // the end of a tune: always taken.
    Anytime,
};

// The one rule for whether the game takes an input now.
bool InputTaken(const GameState& g, Input input);

// Every input path of the windows goes through here: runs action when the game takes the input
// now, then starts the turn timer if the input left it a job. Returns whether it ran.
template <typename Action>
bool TakeInput(const GameState& g, GameControls& controls, Input input, Action&& action) {
    if (!InputTaken(g, input)) return false;
    std::forward<Action>(action)();
    ArmTurnTimer(g, controls);
    return true;
}

}  // namespace discora
