#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/history.h"

namespace discora {

// Flags are 16-bit integers: -1 true, 0 false, as they appear in the settings and saved games.
constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

// The turn timer's pending job.
enum TimerJobs : std::int16_t {
    kNoJob = 0,
    kComputerToMove = 1,
    kComputerSquareShown = 2,
    kSuggestionRequested = 3,
    kSuggestionShown = 4,
};

// The computer's levels. Beginner, Intermediate and Expert weigh counters in the two-ply search
// (a 4, found only in old files, weighs like Beginner); Advanced and Master think with the engine.
// The settings file and saved games hold Advanced and Master as Expert, the strongest level
// their readers know; view.ini tells them apart.
enum Levels : std::int16_t {
    kBeginner = 1,
    kIntermediate = 2,
    kExpert = 3,
    kAdvanced = 5,
    kMaster = 6,
};

inline bool IsEngineLevel(int level) {
    return level == kAdvanced || level == kMaster;
}

// The level as the settings file and saved games hold it.
inline std::int16_t FileLevel(std::int16_t level) {
    return IsEngineLevel(level) ? std::int16_t{kExpert} : level;
}

// A game this installation saved at an engine level: the fingerprint of the file's text, and the
// level. Kept in view.ini, so that the game comes back at its level when it is loaded.
struct SavedGameLevel {
    std::uint64_t fingerprint = 0;
    std::int16_t level = kExpert;
};

// What the match has under way. Only the match controller (game/match.h) moves it on; the turn
// timer's job that a phase stands for is kept in TimerJob beside it.
enum class MatchPhase : std::int8_t {
    PlayerToMove,         // nothing under way: the board waits for the side to move
    MovePlaying,          // a move played out: its counters turning, then its messages
    ComputerThinking,     // the pause before the computer's search, and the search (job 1)
    ComputerSquareShown,  // the computer's square shown before it is played (job 2)
    SuggestionThinking,   // the pause before a suggestion's search, and the search (job 3)
    SuggestionShown,      // the suggested square shown before it is taken off (job 4)
};

// Where the tutor is.
enum class TutorMode : std::int16_t {
    Off = 0,
    Scripted = 1,       // a lesson on show: the board takes no clicks
    FreePlayArmed = 2,  // free play begins with the next click on the board
    FreePlay = 3,
};

// What became of the safety copy of the game in progress, made before a load replaces it; the
// end of the load reads it back when the load fails.
enum class SafetyCopy : std::int16_t {
    None = 0,     // nothing to restore
    Written = 1,  // read back if the load fails
    Failed = 2,   // could not be written: a failed load starts a new game
};

// The whole state of a running program, shared by every subsystem and passed by reference.
// The values given here are those of start-up.
struct GameState {
    // --- the game itself
    BoardArray Board;
    std::int16_t CurPlayer = 1;   // side to move: 0 black, 1 white
    std::int16_t GameMode = 1;    // 1 against the computer, 0 two players
    std::int16_t CompPlayer = 0;  // the computer's side when GameMode is 1
    std::int16_t GameOver = kFalse;
    std::int16_t WhiteCount = 2;
    std::int16_t BlackCount = 2;
    std::int16_t SetupMode = kFalse;
    std::int16_t MoveFound = kFalse;
    // The moves and passes since the game began, for Undo, Redo, the move list and Copy Game.
    GameHistory History;

    // --- computer player
    std::int16_t TimerJob = kNoJob;
    std::int16_t BestCol = 0;
    std::int16_t BestRow = 0;
    std::int16_t SuggestCount = 0;
    std::int16_t Level = 1;  // one of Levels, or 4 from an old file

    MatchPhase Phase = MatchPhase::PlayerToMove;

    // --- options (the settings file holds them between runs)
    std::int16_t MusicOn = 1;
    std::int16_t AnimWindows = kTrue;
    std::int16_t AnimCounters = kTrue;
    std::int16_t KeyboardOn = kFalse;
    std::int16_t ArrowKeysOn = kTrue;
    std::string ClickKey = "Enter";
    std::string UpKey = "W";
    std::string DownKey = "S";
    std::string LeftKey = "A";
    std::string RightKey = "D";
    // Kept in a file of their own beside the settings file.
    bool ShowLastMove = false;
    bool ShowLegalMoves = false;
    bool MoveListShown = false;
    std::int16_t ZoomPercent = 100;               // the game window's size, one of kZoomSteps
    std::vector<SavedGameLevel> SavedGameLevels;  // the latest first

    // --- window, sound and the other windows
    std::int16_t SoundAvail = 1;
    std::int16_t SoundBusy = kFalse;
    TutorMode TutorState = TutorMode::Off;
    std::int16_t TutorMoves = 0;
    std::int16_t CursorCol = 1;
    std::int16_t CursorRow = 1;
    SafetyCopy RestoreState = SafetyCopy::None;
    std::string AppDir;
    std::string TempDir;
};

// The tutor's free play, armed or under way: the board takes the player's clicks.
inline bool InFreePlay(const GameState& g) {
    return g.TutorState == TutorMode::FreePlayArmed || g.TutorState == TutorMode::FreePlay;
}

}  // namespace discora
