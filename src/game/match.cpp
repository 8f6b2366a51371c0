/*
 * Runs a game as a chain of scheduled callbacks that set the phase and book the next step. Input
 * or a finished move leaves a job in g.TimerJob; TakeUpJob turns it into a pause, a search and a
 * marked square, and the computer's square then goes through PlayerMove as a click does.
 * PlayerMove checks and plays the move, and FinishMove scores it, hands on the turn and takes up
 * the next job. The callbacks capture this, so the destructor cancels the scheduler and the
 * search.
 */
#include "game/match.h"

#include <string>
#include <utility>

#include "core/play.h"
#include "core/player_text.h"
#include "files/transcript.h"
#include "game/announcements.h"

namespace discora {

namespace {

constexpr int kFlipFrameMs = 40;
constexpr int kPauseBeforeSearchMs = 500;
constexpr int kComputerSquareShownMs = 1000;
constexpr int kSuggestionShownMs = 1500;
constexpr int kSuggestionLevel = 3;  // a suggestion is always weighed as the Expert would

std::string MovingText() {
    return Tr("Game", "Moving at : (row %1,column %2 – %3)");
}

std::string SuggestedText() {
    return Tr("Game", "Move suggested at : (row %1,column %2 – %3)");
}

}  // namespace

// What follows a move once it has been played out.
struct Match::MoveEnd {
    std::function<void()> afterMove;
    bool computers = false;  // the computer's move: its next search follows without a pause
};

namespace {

void RunAfterMove(const std::shared_ptr<Match::MoveEnd>& end) {
    if (end->afterMove) end->afterMove();
}

}  // namespace

Match::Match(GameState& g, GameWindow& window, GameControls& controls, Scheduler& scheduler,
             MoveSearch& search)
    : g_(g), window_(window), controls_(controls), scheduler_(scheduler), search_(search) {}

Match::~Match() {
    scheduler_.CancelAll();
    search_.Cancel();
}

// Phase and job are both set before BoardFree is asked, since the answer depends on the two
// together.
void Match::Enter(MatchPhase phase, std::int16_t job) {
    g_.Phase = phase;
    g_.TimerJob = job;
    controls_.ShowBoardBusy(!BoardFree(g_));
}

void Match::GridClick(int index, const std::function<void()>& afterMove) {
    // An index outside 1..64 plays nothing but still runs afterMove; during a scripted lesson
    // afterMove is not run either.
    if (g_.TutorState == TutorMode::Scripted || index < 1 || index > 64) {
        if (g_.TutorState != TutorMode::Scripted && afterMove) afterMove();
        return;
    }
    PlayerMove(IndexColumn(index), IndexRow(index), afterMove);
}

void Match::GridDblClick(int index) {
    if (g_.SetupMode == kTrue) GridClick(index);
}

void Match::PlayerMove(int col, int row, const std::function<void()>& afterMove) {
    // Reads and clears computersMove_ in one step, ahead of every early return, so the flag marks
    // this one call and cannot pass to the player's next click.
    auto after = std::make_shared<MoveEnd>(MoveEnd{afterMove, std::exchange(computersMove_, false)});
    if (!BoardFree(g_) || !OnBoard(col, row)) {
        RunAfterMove(after);
        return;
    }
    // With the setup board open a click changes the square's contents without a legality check,
    // and the phase and the turn stay as they are.
    if (g_.SetupMode != kFalse) {
        g_.Board(col, row) = NextSetupCell(g_.Board(col, row));
        window_.DrawCell(col, row);
        window_.PlaySoundFile(kPlaceSound);
        CountCounters(g_, &window_, kTrue);
        RunAfterMove(after);
        return;
    }
    CheckMove(g_, g_.CurPlayer, col, row);
    if (g_.MoveFound != kTrue) {
        window_.PlaySoundFile(kErrorSound);
        window_.SetStatus(Tr("Rules", "Illegal move..."));
        RunAfterMove(after);
        return;
    }

    Enter(MatchPhase::MovePlaying, kNoJob);
    window_.BusyPointer();
    // From here the board already holds the final colours and only the window lags behind. The
    // outcome is shared because the timed flip steps outlive this call.
    auto outcome = std::make_shared<const MoveOutcome>(PlayMove(g_, col, row));
    window_.PlaySoundFile(kPlaceSound);
    window_.DrawCell(col, row);
    if (g_.AnimCounters == kTrue) {
        ShowFlip(outcome, 0, 0, after);
        return;
    }
    for (const Square& s : outcome->flipped) window_.DrawCell(s.col, s.row);
    FinishMove(after);
}

void Match::ShowFlip(std::shared_ptr<const MoveOutcome> outcome, std::size_t index, int frame,
                     std::shared_ptr<MoveEnd> afterMove) {
    // Counters turn one after another. Frames 0 to 3 last 40 ms each, and frame 4 draws the
    // settled square and starts the next counter at once, so three flipped counters take 3 x 4 x
    // 40 = 480 ms.
    if (index == outcome->flipped.size()) {
        FinishMove(afterMove);
        return;
    }
    const Square s = outcome->flipped[index];
    if (frame == 4) {
        window_.DrawCell(s.col, s.row);
        ShowFlip(outcome, index + 1, 0, afterMove);
        return;
    }
    // The frames show a white counter turning black; a counter turning white plays them
    // backwards.
    const bool toWhite = g_.Board(s.col, s.row) == Cell::White;
    // Turning black shows pictures 1, 2, 3, 4; turning white shows 4, 3, 2, 1.
    window_.ShowFlipFrame(s.col, s.row, toWhite ? 4 - frame : 1 + frame);
    scheduler_.After(kFlipFrameMs, [this, outcome, index, frame, afterMove] {
        ShowFlip(outcome, index, frame + 1, afterMove);
    });
}

void Match::FinishMove(std::shared_ptr<MoveEnd> afterMove) {
    CountCounters(g_, &window_, kTrue);
    // When the game is over the turn is not handed on, and Enter clears the job so that no search
    // follows.
    if (CheckGameOver(g_, 0)) {
        AnnounceGameOver(g_, window_);
        Enter(MatchPhase::PlayerToMove, kNoJob);
        RunAfterMove(afterMove);
        return;
    }
    SwitchPlayer(g_, window_);
    HandOnTurn(g_, window_);
    window_.NormalPointer();
    // The job HandOnTurn posted, if any, is taken up; after the computer's own move (and the
    // player's pass) its next search starts at once.
    g_.Phase = MatchPhase::PlayerToMove;
    // The phase was set directly because Enter would also have overwritten the posted job, and
    // TakeUpJob acts only in PlayerToMove.
    TakeUpJob(afterMove->computers ? 0 : kPauseBeforeSearchMs);
    controls_.ShowBoardBusy(!BoardFree(g_));
    RunAfterMove(afterMove);
}

void Match::Settle() {
    if (g_.Phase == MatchPhase::PlayerToMove) TakeUpJob(kPauseBeforeSearchMs);
    controls_.ShowBoardBusy(!BoardFree(g_));
}

void Match::TakeUpJob(int pause) {
    // Taking up a job leaves PlayerToMove, so a further call while it is pending cannot start it
    // twice.
    if (g_.Phase != MatchPhase::PlayerToMove) return;
    if (g_.TimerJob == kComputerToMove) {
        Enter(MatchPhase::ComputerThinking, kComputerToMove);
        scheduler_.After(pause, [this] {
            // The level is read when the pause ends, so a change made during the pause counts.
            RunSearch(g_.Level, [this] {
                if (!ShowChosenSquare(MovingText())) return;
                Enter(MatchPhase::ComputerSquareShown, kComputerSquareShown);
                scheduler_.After(kComputerSquareShownMs, [this] {
                    // PlayerMove needs the square emptied of its highlight and the phase back at
                    // PlayerToMove, or it would not play the move.
                    g_.Board(g_.BestCol, g_.BestRow) = Cell::Empty;
                    Enter(MatchPhase::PlayerToMove, kNoJob);
                    computersMove_ = true;
                    PlayerMove(g_.BestCol, g_.BestRow);
                });
            });
        });
    } else if (g_.TimerJob == kSuggestionRequested) {
        Enter(MatchPhase::SuggestionThinking, kSuggestionRequested);
        // A suggestion waits the full 500 ms whatever pause was passed in.
        scheduler_.After(kPauseBeforeSearchMs, [this] {
            RunSearch(kSuggestionLevel, [this] {
                if (!ShowChosenSquare(SuggestedText())) return;
                Enter(MatchPhase::SuggestionShown, kSuggestionShown);
                scheduler_.After(kSuggestionShownMs, [this] {
                    g_.Board(g_.BestCol, g_.BestRow) = Cell::Empty;
                    // No move follows to redraw this square, so it is redrawn here.
                    window_.DrawCell(g_.BestCol, g_.BestRow);
                    Enter(MatchPhase::PlayerToMove, kNoJob);
                });
            });
        });
    }
}

void Match::SetSearchMenus(bool enabled) {
    controls_.SetMenuEnabled(Menu::Save, enabled);
    controls_.SetMenuEnabled(Menu::Load, enabled);
    controls_.SetMenuEnabled(Menu::SuggestMove, enabled);
    controls_.SetMenuEnabled(Menu::Options, enabled && g_.TutorState == TutorMode::Off);
}

void Match::RunSearch(int level, std::function<void()> answered) {
    window_.SetStatus(Tr("Game", "Computing a move....Please wait......"));
    SetSearchMenus(false);
    window_.BusyPointer();
    // Tells the callback whether Start is still running. The local answeredInCall is captured by
    // reference, so it may be written only during that call; a later answer must not touch it.
    inSearchCall_ = true;
    bool answeredInCall = false;
    search_.Start(g_.Board, g_.CurPlayer, level,
                  [this, &answeredInCall, answered](std::optional<ChosenSquare> chosen) {
                      const bool inCall = inSearchCall_;
                      if (inCall) answeredInCall = true;
                      auto take = [this, chosen, answered, inCall] {
                          g_.BestCol = static_cast<std::int16_t>(chosen ? chosen->col : 0);
                          g_.BestRow = static_cast<std::int16_t>(chosen ? chosen->row : 0);
                          CountCounters(g_, &window_, kTrue);
                          // An answer within the call restores the pointer and menus before
                          // answered runs, which may open a message box. For a later answer the
                          // end of RunSearch has already done so.
                          if (inCall) {
                              window_.NormalPointer();
                              SetSearchMenus(true);
                          }
                          answered();
                      };
                      // An answer from another thread waits, as every step does, while a box
                      // is open.
                      if (inCall)
                          take();
                      else
                          scheduler_.After(0, take);
                  });
    inSearchCall_ = false;
    if (answeredInCall) return;
    // The search thinks on while the game goes on: the pointer and the menus are the player's.
    window_.NormalPointer();
    SetSearchMenus(true);
}

bool Match::ShowChosenSquare(const std::string& saying) {
    // Column or row 0 stands for no square. Returning false ends the caller's chain, so nothing is
    // marked or booked.
    if (g_.BestCol == 0 || g_.BestRow == 0) {
        window_.MessageBox(Tr("Game", "No legal moves are available for the current player."),
                           MsgIcon::Critical, MsgButtons::Ok, "Discora");
        Enter(MatchPhase::PlayerToMove, kNoJob);
        return false;
    }
    // The mark goes into the board itself, not just the window, so the timed steps that follow
    // must empty the square again.
    g_.Board(g_.BestCol, g_.BestRow) = Cell::Highlight;
    window_.DrawCell(g_.BestCol, g_.BestRow);
    window_.SetStatus(FillIn(saying, {std::to_string(g_.BestRow), std::to_string(g_.BestCol),
                                      SquareName(g_.BestCol, g_.BestRow)}));
    return true;
}

void Match::DropPending() {
    // Cancelling in the middle of a move would leave counters undrawn and the turn never handed
    // on.
    if (g_.Phase == MatchPhase::MovePlaying) return;
    scheduler_.CancelAll();
    search_.Cancel();
    Enter(MatchPhase::PlayerToMove, kNoJob);
}

void Match::EndAll() {
    scheduler_.CancelAll();
    search_.Cancel();
    // Sets the two fields directly rather than through Enter, so the controls are not called.
    g_.Phase = MatchPhase::PlayerToMove;
    g_.TimerJob = kNoJob;
}

void SuggestMoveClick(GameState& g, GameWindow& window) {
    // Counts 0 to 9 pass, so the tenth request is granted and the eleventh, at count 10, gets the
    // message. The job is only posted here; Settle takes it up.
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
