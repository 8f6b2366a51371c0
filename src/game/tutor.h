#pragma once

#include <cstdint>
#include <string>

#include "game/game_flow.h"

namespace discora {

// The tutor window as the tutor's script drives it.
class TutorPanel {
  public:
    virtual ~TutorPanel() = default;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void EnableNext(bool enabled) = 0;
    // The Wizard icon, with its "Wizard" caption shown only while it is enabled.
    virtual void EnableWizard(bool enabled) = 0;
};

// Run Tutor, before the window opens: refused in setup mode, and only once the player agrees
// to end the game in progress. Returns whether the tutor may start.
bool TutorMayStart(GameFlow& flow);

// The tutor's script on the game window's board: one instance per opening of the tutor window.
// Between the scripted steps comes a short free play against the computer (step 8 to 9).
class TutorSession {
  public:
    TutorSession(GameFlow& flow, TutorPanel& panel) : flow_(flow), panel_(panel) {}

    // The opening: an empty board but for the four starting counters, the game window's menus
    // disabled, two-player mode at Beginner level (the computer's level is kept for Close), and
    // the welcome text.
    void Load();
    // Next: the script's step for the current step counter. Ignored while a computer move is
    // pending.
    void NextClick();
    // Runs after every click on a square that the board did not lock out: the free play starts
    // on the first one and ends on the 17th.
    void BoardClicked();
    // Shows the side to move's legal squares until the board is next redrawn. Ignored while a
    // computer move is pending.
    void WizardClick();
    // Close, before the window goes: asks while there is script left. Returns whether to close.
    bool CloseConfirmed();
    // Gives the game window its menus and the player's level back.
    void Unload();

    int step() const { return step_; }

  private:
    void RunStep(int index);
    void EndFreePlay();

    GameFlow& flow_;
    TutorPanel& panel_;
    int step_ = 0;
    std::int16_t keptLevel_ = 1;
};

}  // namespace discora
