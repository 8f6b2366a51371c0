#pragma once

#include <string_view>
#include <vector>

#include "core/cell.h"

namespace discora {

// A square as (column, row).
struct TutorSquare {
    int col;
    int row;
};

struct TutorPlacement {
    TutorSquare square;
    Cell cell;
};

// What a step does besides its text and its squares.
enum class TutorExtra {
    None,
    ArmFreePlay,    // the learner plays black against the computer until Next
    LeaveFreePlay,  // back to the script: two-player mode, Wizard off, status line emptied
    LastText,       // Next is disabled; only Close is left
};

// One press of Next. The squares in `plain` are redrawn plain (every square when plainAll), then
// those in `highlighted` are redrawn highlighted; a square in both ends highlighted.
struct TutorStep {
    std::string_view caption = {};  // the tutor window's new caption; empty keeps the current one
    std::string_view text = {};
    bool clearBoard = false;  // every square emptied before the placements
    std::vector<TutorPlacement> placements = {};
    bool plainAll = false;
    std::vector<TutorSquare> plain = {};
    std::vector<TutorSquare> highlighted = {};
    bool showScores = false;
    TutorExtra extra = TutorExtra::None;
};

// The text the tutor window shows when it opens.
extern const std::string_view kTutorWelcome;
// The text shown on the first click of the free play, and when the free play runs out.
extern const std::string_view kTutorFreePlay;
extern const std::string_view kTutorPressNext;

// The script, entry n for the press of Next with the step counter at n.
const std::vector<TutorStep>& TutorScript();

}  // namespace discora
