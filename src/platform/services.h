#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/game_window.h"
#include "game/game_dialogs.h"
#include "game/music.h"

namespace discora {

// Everything outside the program's own windows that a test must be able to answer: message
// boxes, file dialogs, sound, help, the shell and the end of the program. The Qt binding
// (QtServices) is the real one; tests script a fake.
class Services {
  public:
    virtual ~Services() = default;

    // Modal; returns the button pressed.
    virtual MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                                 const std::string& title) = 0;
    // The chosen file's full path, or nothing when cancelled.
    virtual std::optional<std::string> OpenFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFileName(const FileDialogRequest& request) = 0;

    // Sound effects: whether any audio output exists, and playing a WAV file. done is called
    // once when the effect has ended or could not be played.
    virtual bool HasAudioOutput() = 0;
    virtual void PlayEffect(const std::string& path, std::function<void()> done) = 0;
    // Whether music can be played at all: a GM SoundFont loads and an audio output opens.
    virtual bool HasMidiOutput() = 0;
    // The device that plays the background music.
    virtual MusicDevice& MusicOutput() = 0;
    // Loudness of the effects and of the music, 0..100; kept for the run only.
    struct Volumes {
        int effects = 100;
        int music = 100;
    };
    virtual Volumes GetVolumes() = 0;
    virtual void SetVolumes(const Volumes& volumes) = 0;
    // Opens the desktop's own volume control without waiting for it; false when none is
    // installed or it cannot be started.
    virtual bool OpenDesktopMixer() = 0;

    // Shows the program's help on a topic: 0 the contents, or a topic's number (1 the new-game
    // dialog, 6 the licence, 10 Hints & Tactics). The help window is modeless.
    virtual void ShowHelp(int topic) = 0;
    // Asks the desktop to open a web address with its default handler; failures are ignored.
    virtual void OpenWebAddress(const std::string& address) = 0;

    // Ends the program at once, without returning when real.
    virtual void EndProgram() = 0;
};

}  // namespace discora
