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

    MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                         const std::string& title) override;
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;
    bool HasAudioOutput() override;
    void PlayEffect(const std::string& path, std::function<void()> done) override;
    bool HasMidiOutput() override;
    void EndProgram() override;

  private:
    EffectStream* effects_ = nullptr;  // opened once an audio output is known to exist
};

}  // namespace discora
