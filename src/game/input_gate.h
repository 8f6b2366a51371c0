#pragma once

#include <utility>

#include "core/game_controls.h"
#include "core/game_state.h"
#include "game/transitions.h"

namespace discora {

// The kinds of input the player gives, by what they need of the game.
enum class Input {
    // A request for a suggestion, Setup Board, the setup board's patterns, the tutor's Next and
    // Wizard: needs the board free: the match in PlayerToMove with no job posted.
    Move,
    // A click on a square (by mouse or by the keyboard's click key): as Move, except that during
    // the tutor's free play it is also taken while the computer's move is pending, so that the
    // tutor counts it (the move itself ignores it).
    Square,
    // A command that replaces or reads the game: New, Load, Save, Run Tutor, the setup board's
    // OK and Cancel, the tutor's Close. Not taken while a move is being played out: its
    // steps would go on over the new game.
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

// The one rule for whether the game takes an input now: a function of the match's phase
// (game/match.h) and of the tool windows.
//
// The match never waits: a move played out, the pause before the computer's move and a
// suggestion's display are timed steps, and input arrives between them. The new-game dialog
// does not wait either: what follows it runs once Begin has let it go. Only the message boxes
// and file dialogs let events run inside a handler; while one is open the match stands still. The
// computer's thinking at the Advanced and Master levels runs on another thread, and its answer
// comes back as a step of the match. This table decides what of the input runs:
//
//   what is going on (g.Phase)                      Move   Square   Command   History   Anytime
//   PlayerToMove, no job posted                     yes    yes      yes       yes       yes
//   the computer's move or a suggestion pending
//     (ComputerThinking, ComputerSquareShown,
//     SuggestionThinking, SuggestionShown)          no     no (1)   yes (2)   yes (2)   yes
//   MovePlaying: its counters turning, its boxes    no     no       no        no        yes
//   setup mode or the tutor running                 (3)    (3)      (3)       no        yes
//   the new-game dialog open                        -- the game window is out of sight; only
//                                                      the dialog's own buttons and keys reach
//                                                      the game (Begin as Command, Quit as
//                                                      Anytime) --
//   a message box or file dialog open               -- modal: nothing reaches the game's
//                                                      windows but the box --
//
//   (1) yes during the tutor's free play, which counts the click.
//   (2) New, Load, the setup board's OK, Undo, Redo, Paste Game and Run Tutor drop the pending
//       move with its timed steps and its search (Match::DropPending): the computer's thinking
//       ends at once, its answer never played. Quit ends them all.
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
// now, then lets the match take up a job the input has posted. Returns whether it ran.
template <typename Action>
bool TakeInput(const GameState& g, GameControls& controls, Input input, Action&& action) {
    if (!InputTaken(g, input)) return false;
    std::forward<Action>(action)();
    controls.SettleMatch();
    return true;
}

}  // namespace discora
