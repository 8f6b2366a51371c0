#pragma once

#include <QObject>

#include "platform/services.h"

class QWidget;

namespace discora {

class EffectStream;

// The real services on Qt, Qt Multimedia and FluidSynth.
class QtServices : public Services {
  public:
    QtServices();

    // The window that boxes and file dialogs stand over when no other window of the program is
    // active, and that gets the keyboard focus back when they close: the game window.
    void SetHomeWindow(QWidget* window) { home_ = window; }

    MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                         const std::string& title) override;
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;
    bool HasAudioOutput() override;
    void PlayEffect(const std::string& path, std::function<void()> done) override;
    bool HasMidiOutput() override;
    void EndProgram() override;

  private:
    // The window a box or dialog opened now stands over.
    QWidget* Owner() const;

    QWidget* home_ = nullptr;
    EffectStream* effects_ = nullptr;  // opened once an audio output is known to exist
};

}  // namespace discora
