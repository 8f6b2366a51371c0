#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <future>

#include "platform/services.h"


namespace discora {

class EffectPlayer;
class HelpWindow;
class FluidMusic;

// The real services on Qt, FluidSynth and the sound server.
class QtServices : public Services {
  public:
    QtServices();

    // Asks on a thread of its own, once, whether FluidSynth finds a SoundFont and opens an
    // audio output; HasMidiOutput waits for the answer, and asks first if nobody has.
    // FluidSynth's libraries load under the dynamic loader's lock, which every thread the
    // program starts meanwhile waits for: the start-up asks once its own threads are running.
    void StartMidiProbe();

    // The game window: it stands on the desk, and gets the keys back after a box when the
    // control that had them has gone.
    // `board`: the part of it the help keeps clear of where it cannot stand beside it.
    void SetHomeWindow(QWidget* window, const QWidget* board = nullptr) {
        home_ = window;
        board_ = board;
    }
    // Runs as EndProgram ends the program, before the process goes: what must not outlive it
    // (the running copy's socket).
    void BeforeEnd(std::function<void()> step) { beforeEnd_ = std::move(step); }
    // The folder of the help pages.
    void SetHelpFolder(const std::string& folder) { helpFolder_ = folder; }

    MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                         const std::string& title) override;
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;
    bool HasAudioOutput() override;
    void PlayEffect(const std::string& path, std::function<void()> done) override;
    bool HasMidiOutput() override;
    MusicDevice& MusicOutput() override;
    Volumes GetVolumes() override { return volumes_; }
    void SetVolumes(const Volumes& volumes) override;
    bool OpenDesktopMixer() override;
    void ShowHelp(int topic) override;
    void OpenWebAddress(const std::string& address) override;
    void EndProgram() override;

  private:
    // The game's full-screen window that the boxes, the file dialogs and the help stand on;
    // null before the game window is on it.
    QWidget* Desk() const;
    // The window the player is using, on the desk or of its own.
    QWidget* PlayersWindow() const;

    QWidget* home_ = nullptr;
    QPointer<const QWidget> board_;
    std::function<void()> beforeEnd_;
    // The effects' thread and its output; made when first asked for.
    EffectPlayer* Effects();
    EffectPlayer* effects_ = nullptr;
    std::string helpFolder_;
    QPointer<HelpWindow> help_;  // made on first use, kept for the run
    // The control that had the keys when the help opened; they go back to it as it closes.
    QPointer<QWidget> keysBeforeHelp_;
    FluidMusic* music_ = nullptr;  // made when first asked for
    Volumes volumes_;
    // The MIDI output probe opens an audio device: it runs beside the start-up, not in its way,
    // and a sound server that does not answer it holds up the start-up for kProbeBoundMs at most.
    // Not valid until the probe has started.
    std::shared_future<bool> midiProbe_;
    static constexpr int kProbeBoundMs = 3000;
};

}  // namespace discora
