#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace discora {

// A desktop's volume control, how to start it, and what it needs to show its volume page.
struct MixerCommand {
    QString program;
    QStringList arguments;
    // Talks to the sound server (PulseAudio, or PipeWire's pulse server): without one it opens on
    // an error instead of the volumes.
    bool needsSoundServer = true;
    // One of these files must exist (wildcards allowed): the page the command opens, where it is
    // a module installed apart from the program.
    QStringList pageFiles;
};

// The volume controls the game looks for, in this order: PulseAudio's (also the one of PipeWire
// desktops) in its GTK and Qt builds, then the sound pages of the MATE, GNOME, KDE and Xfce
// settings.
const std::vector<MixerCommand>& MixerCommands();

// What the game knows of the machine when it looks for a mixer.
struct MixerProbe {
    std::function<QString(const QString&)> findProgram;  // full path on PATH, or empty
    std::function<bool(const QString&)> fileExists;      // a path that may hold wildcards
    bool soundServer = false;                            // a sound server answers
};

// Starts the first of MixerCommands that is installed and can show its volume page here,
// without waiting for it; start starts it detached and says whether it started. False when none
// can, or the one chosen did not start: the game then shows its own volume window.
bool OpenDesktopMixer(const MixerProbe& probe,
                      const std::function<bool(const QString&, const QStringList&)>& start);

}  // namespace discora
