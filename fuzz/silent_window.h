#pragma once

#include "support/recording_controls.h"
#include "support/recording_window.h"

namespace discora::fuzz {

// The game window and controls of the fuzz targets: the tests' recording fakes, so that the
// targets follow every change of the window's faces as the tests do. Message boxes take their
// first answer (OK, or Yes); the fuzz targets only watch the game state.
class SilentWindow : public test::RecordingWindow, public test::RecordingControls {
  public:
    SilentWindow() : RecordingControls(log) {}
};

}  // namespace discora::fuzz
