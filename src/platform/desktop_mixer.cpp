#include "platform/desktop_mixer.h"

namespace discora {

const std::vector<MixerCommand>& MixerCommands() {
    static const std::vector<MixerCommand> commands = {
        {"pavucontrol", {}},
        {"pavucontrol-qt", {}},
        {"mate-volume-control", {}},
        {"gnome-control-center", {"sound"}},
        {"systemsettings", {"kcm_pulseaudio"}},
        {"xfce4-mixer", {}},
    };
    return commands;
}

bool OpenDesktopMixer(const std::function<QString(const QString&)>& findProgram,
                      const std::function<bool(const QString&, const QStringList&)>& start) {
    for (const MixerCommand& command : MixerCommands()) {
        const QString path = findProgram(command.program);
        if (!path.isEmpty()) return start(path, command.arguments);
    }
    return false;
}

}  // namespace discora
