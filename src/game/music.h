#pragma once

#include <functional>
#include <string>

#include "core/game_controls.h"
#include "core/game_state.h"

namespace discora {

// The tune files, relative to the program folder.
inline constexpr const char* kFirstTune = "sounds/discora1.mid";
inline constexpr const char* kSecondTune = "sounds/discora2.mid";

// How a tune's end is reported: played to its end, or it could not be played.
inline constexpr int kTuneDone = 1;
inline constexpr int kTuneFailed = 8;

// The device that plays the music.
class MusicDevice {
  public:
    virtual ~MusicDevice() = default;

    // Opens and plays a MIDI file. ended(code) follows once, on the game's thread and never from
    // inside this call: kTuneDone when the tune has played out, kTuneFailed when it cannot play.
    virtual void Play(const std::string& path, std::function<void(int code)> ended) = 0;
    // Stops the music. The end of a tune stopped this way is not reported.
    virtual void Close() = 0;
};

// Runs then after the given game time, letting events run meanwhile.
using RunLater = std::function<void(int milliseconds, std::function<void()> then)>;

// The background music: the two tunes in turn with a pause between them, until the player
// switches it off or the device fails. MusicOn tells which tune plays (1, 2) or 0 for off, and
// the Music menu item's check mark always agrees with it.
class Music {
  public:
    static constexpr int kPauseMs = 2000;

    Music(GameState& g, GameControls& controls, MusicDevice& device, RunLater later);
    // Stops the tune, whose end could otherwise be reported to a music that is gone.
    ~Music();

    // At start-up: the first tune, when the settings have the music on.
    void Start();
    // The Music menu item; wasChecked is its check mark before the click.
    void MenuClick(bool wasChecked);
    // The device reported the end of a tune with code.
    void TuneEnded(int code);

  private:
    void PlayTune(int tune);

    GameState& g_;
    GameControls& controls_;
    MusicDevice& device_;
    RunLater later_;
    // Counts the switches from the menu. A pause begun before the latest switch belongs to music
    // that has since been stopped (or restarted) and plays nothing when it ends.
    unsigned switches_ = 0;
};

}  // namespace discora
