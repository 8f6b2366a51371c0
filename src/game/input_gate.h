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
    // Undo, Redo, a click on the move list, Paste Game: as Command, and also not in setup mode
    // or while the tutor runs, whose boards are not the game's history.
    History,
    // Options, help, the other windows, keys that move the keyboard cursor, Quit and Escape,
    // the end of a tune, Zoom In, Zoom Out and Actual Size: always taken. The zoom touches
    // nothing of the game, only the window's layout; a square draws its picture for its size
    // when it is painted, so a flip under way goes on at the new size and a pending computer
    // move keeps its marked square.
    Anytime,
};

// The one rule for whether the game takes an input now.
//
// The computer's thinking at the Advanced and Master levels runs on another thread while the
// game's events go on, and comes back as an event of its own.
//
// Several of the game's steps wait with events running: the pause before the computer's move
// and a suggestion's display (Delay in the turn timer), a move played out (its flip animation's
// Delay, its sounds and messages), the new-game dialog's wait, and every message box and file
// dialog. Input that arrives during such a wait re-enters the game, and this table decides what
// of it runs:
//
//   what is going on                                Move   Square   Command   History   Anytime
//   the player to move, nothing pending             yes    yes      yes       yes       yes
//   the computer's move or a suggestion pending,
//     including the computer thinking on another
//     thread and the pause while its square shows   no     no (1)   yes (2)   yes (2)   yes
//   a move played out                               no     no       no        no        yes
//   setup mode or the tutor running                 (3)    (3)      (3)       no        yes
//   the new-game dialog open                        -- the game window is out of sight; only
//                                                      the dialog's own buttons and keys reach
//                                                      the game (Begin as Command, Quit as
//                                                      Anytime) --
//   a message box or file dialog open               -- modal: nothing reaches the game's
//                                                      windows but the box --
//
//   (1) yes during the tutor's free play, which counts the click.
//   (2) New, Load, the setup board's OK, Undo, Redo and Paste Game end the pending move and
//       the wait with it; the computer's thinking ends at once, its answer never played (so
//       do Run Tutor's and Quit's).
//   (3) as in the rows above.
//   Zoom In, Zoom Out and Actual Size go through Anytime: during a flip, a pending move, setup
//   mode or the tutor the window is laid out again around the same game, and the setup board
//   and the tutor keep their places beside it. A window's slide (New Game, About, the keyboard
//   settings) moves a window the zoom leaves alone: the game window is out of sight during the
//   first and the last, and the About box stands apart from it.
//
// A dialog's own buttons and its close request take nothing once it has begun to close (its
// slide off the screen runs on the event loop): the dialog checks that itself, before it asks
// the game. Quit ends the program once its question is answered Yes; nothing runs after that.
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
