#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace discora {

// A desktop's volume control and how to start it.
struct MixerCommand {
    QString program;
    QStringList arguments;
};

// The volume controls the game looks for, in this order: PulseAudio's (also the one of PipeWire
// desktops) in its GTK and Qt builds, then the sound pages of the MATE, GNOME, KDE and Xfce
// settings.
const std::vector<MixerCommand>& MixerCommands();

// Starts the first of MixerCommands found on PATH, without waiting for it. findProgram gives a
// program's full path or an empty string; start starts it detached and says whether it started.
// False when none was found or the one found did not start.
bool OpenDesktopMixer(const std::function<QString(const QString&)>& findProgram,
                      const std::function<bool(const QString&, const QStringList&)>& start);

}  // namespace discora
