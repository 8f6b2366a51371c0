#pragma once

#include <QObject>
#include <QPointer>
#include <future>

#include "platform/services.h"

class QWidget;

namespace discora {

class EffectPlayer;
class HelpWindow;
class FluidMusic;

// The real services on Qt, FluidSynth and the sound server.
class QtServices : public Services {
  public:
    QtServices();

    // The window that boxes and file dialogs stand over when no other window of the program is
    // active, and that gets the keyboard focus back when they close: the game window.
    void SetHomeWindow(QWidget* window) { home_ = window; }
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
    // The window a box or dialog opened now stands over.
    QWidget* Owner() const;
    // The window the player is using, on the desk or of its own.
    QWidget* PlayersWindow() const;

    QWidget* home_ = nullptr;
    // The effects' thread and its output; made when first asked for.
    EffectPlayer* Effects();
    EffectPlayer* effects_ = nullptr;
    std::string helpFolder_;
    QPointer<HelpWindow> help_;    // made on first use, kept for the run
    FluidMusic* music_ = nullptr;  // made when first asked for
    Volumes volumes_;
    // The MIDI output probe opens an audio device: it runs beside the start-up, not in its way,
    // and a sound server that does not answer it holds up the start-up for kProbeBoundMs at most.
    std::shared_future<bool> midiProbe_;
    static constexpr int kProbeBoundMs = 3000;
};

}  // namespace discora
