/*
 * Walks a fixed, ordered table of volume controls and hands the first usable one to the caller's
 * start function. Facts about the machine come only through the probe, so nothing here searches
 * the disk or PATH itself.
 */
#include "platform/desktop_mixer.h"

#include <algorithm>

namespace discora {

const std::vector<MixerCommand>& MixerCommands() {
    // System Settings opens blank without Plasma's PulseAudio module (plasma-pa).
    static const QStringList kPulseAudioModule = {
        "/usr/lib/*/qt5/plugins/plasma/kcms/systemsettings/kcm_pulseaudio.so",
        "/usr/lib/*/qt6/plugins/plasma/kcms/systemsettings/kcm_pulseaudio.so",
        "/usr/lib*/qt5/plugins/plasma/kcms/systemsettings/kcm_pulseaudio.so",
        "/usr/lib*/qt6/plugins/plasma/kcms/systemsettings/kcm_pulseaudio.so",
        "/usr/lib/*/qt5/plugins/kcms/kcm_pulseaudio.so",
        "/usr/lib*/qt5/plugins/kcms/kcm_pulseaudio.so",
    };
    // Without a sound server only xfce4-mixer, the one entry marked false, stays eligible.
    static const std::vector<MixerCommand> commands = {
        {"pavucontrol", {}, true, {}},
        {"pavucontrol-qt", {}, true, {}},
        {"mate-volume-control", {}, true, {}},
        {"gnome-control-center", {"sound"}, true, {}},
        {"systemsettings", {"kcm_pulseaudio"}, true, kPulseAudioModule},
        {"xfce4-mixer", {}, false, {}},
    };
    return commands;
}

namespace {

// An empty pageFiles asks for no file; otherwise one match is enough, so fileExists runs only for
// systemsettings, and only with a sound server.
bool CanShowVolumes(const MixerCommand& command, const MixerProbe& probe) {
    if (command.needsSoundServer && !probe.soundServer) return false;
    return command.pageFiles.isEmpty() ||
           std::any_of(command.pageFiles.begin(), command.pageFiles.end(), probe.fileExists);
}

}  // namespace

bool OpenDesktopMixer(const MixerProbe& probe,
                      const std::function<bool(const QString&, const QStringList&)>& start) {
    for (const MixerCommand& command : MixerCommands()) {
        if (!CanShowVolumes(command, probe)) continue;
        const QString path = probe.findProgram(command.program);
        // A failed start ends the search too: later entries are tried only when a program is not
        // found.
        if (!path.isEmpty()) return start(path, command.arguments);
    }
    return false;
}

}  // namespace discora
