#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"
#include "core/rules.h"
#include "game/move_search.h"
#include "game/scheduler.h"

namespace discora {

// The match controller: the one owner of what is under way in a game (g.Phase, with the turn
// timer's job beside it in g.TimerJob). It plays a move out as timed steps (each counter turning
// in four frames of 40 ms, then the move's scores, messages and the next turn), runs the
// computer's pause, its search and the display of its square, and a suggestion's. Nothing of it
// waits: every pause is a step on the scheduler, and ending what is under way is one cancel.
//
//   phase                  job   left by
//   PlayerToMove            0    a move played out, a square taken off, a drop
//   MovePlaying             0    a legal click, or the computer's square played
//   ComputerThinking        1    a job 1 posted (the turn handed to the computer): 500 ms, then
//                                the search (at once after the computer's own move and a pass)
//   ComputerSquareShown     2    the search's answer: the square shown for 1000 ms, then played
//   SuggestionThinking      3    Suggest Move: 500 ms, then the Expert's search
//   SuggestionShown         4    its answer: the square shown for 1500 ms, then taken off
class Match {
  public:
    Match(GameState& g, GameWindow& window, GameControls& controls, Scheduler& scheduler,
          MoveSearch& search);
    ~Match();
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // A click on square index 1..64 of the game window (or the keyboard's click key). Ignored
    // while the tutor shows a lesson. afterMove runs once the click's move has been played out
    // (at once for a click that plays nothing): the tutor's step follows the move.
    void GridClick(int index, const std::function<void()>& afterMove = {});
    // The second click of a quick pair: a click of its own only while the setup board is open.
    void GridDblClick(int index);
    // Plays (col, row) for the side to move, or edits the square while the setup board is open.
    // The computer's moves come through here too. Ignored unless the board is free.
    void PlayerMove(int col, int row, const std::function<void()>& afterMove = {});

    // After every input: takes up the job the input has posted (the computer to move, a
    // suggestion requested) and shows whether the board is busy.
    void Settle();
    // Drops the computer's pending move or a suggestion with its search and its timed steps
    // (New, Load, Undo, Redo, Paste Game, the setup board's OK, the tutor). A move being played
    // out plays on: nothing that drops a move is taken while one plays.
    void DropPending();
    // Ends everything under way, a move being played out too: the program is ending.
    void EndAll();

    struct MoveEnd;

  private:
    // Moves to phase, with its job, and shows whether the board is busy.
    void Enter(MatchPhase phase, std::int16_t job);
    // Starts the phase for a posted job, its first step `pause` ms from now.
    void TakeUpJob(int pause);
    void ShowFlip(std::shared_ptr<const MoveOutcome> outcome, std::size_t index, int frame,
                  std::shared_ptr<MoveEnd> end);
    void FinishMove(std::shared_ptr<MoveEnd> end);
    // The search with the status text, busy pointer and menus of a running search; then
    // answered with the square chosen in BestCol, BestRow (0, 0 for none).
    void RunSearch(int level, std::function<void()> answered);
    // The chosen square marked and named; with none, the player is told and the job dropped.
    // The saying names the row as %1, the column as %2 and the square as the move list does as %3.
    bool ShowChosenSquare(const std::string& saying);
    void SetSearchMenus(bool enabled);

    GameState& g_;
    GameWindow& window_;
    GameControls& controls_;
    Scheduler& scheduler_;
    MoveSearch& search_;
    bool computersMove_ = false;  // the next PlayerMove plays the computer's square
    bool inSearchCall_ = false;
};

// The Suggest Move command: ten suggestions are granted per count. It comes through the input
// gate as a move, so a request while the board is busy is ignored and not counted.
void SuggestMoveClick(GameState& g, GameWindow& window);

}  // namespace discora
