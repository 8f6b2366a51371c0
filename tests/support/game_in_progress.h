#pragma once

#include <gtest/gtest.h>

#include "game/game_flow.h"
#include "game/match.h"
#include "game/scheduler.h"
#include "support/board_picture.h"
#include "support/fake_dialogs.h"
#include "support/fake_search.h"
#include "support/recording_controls.h"
#include "support/recording_window.h"
#include "support/scratch_folder.h"

namespace discora::test {

constexpr const char* kMidGame =
    "........\n"
    "........\n"
    "..WWW...\n"
    "...BWB..\n"
    "...BBB..\n"
    "....W...\n"
    "........\n"
    "........\n";

// A game in progress against the computer, white to move, on a scratch folder that is both the
// program folder and TempDir; the window, menus and dialogs are recorded into one log. The match
// runs on a manual clock.
class GameInProgress : public ::testing::Test {
  protected:
    GameInProgress() : controls(window.log), dialogs(window.log) {
        g.AppDir = folder.Path();
        g.TempDir = folder.Path();
        g.Board = BoardFromPicture(kMidGame);
        g.CurPlayer = 1;
        g.GameMode = 1;
        g.CompPlayer = 0;
        g.SuggestCount = 3;
        g.Level = 2;
        controls.onSettle = [this] { match.Settle(); };
        controls.onDrop = [this] { match.DropPending(); };
    }

    GameFlow Flow() { return {g, window, controls, dialogs}; }

    ScratchFolder folder;
    GameState g;
    RecordingWindow window;
    RecordingControls controls;
    FakeDialogs dialogs;
    ManualScheduler clock;
    FakeSearch search;
    Match match{g, window, controls, clock, search};
};

}  // namespace discora::test
