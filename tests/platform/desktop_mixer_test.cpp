#include "platform/desktop_mixer.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

namespace discora::test {
namespace {

constexpr const char* kPulseModule =
    "/usr/lib/x86_64-linux-gnu/qt5/plugins/plasma/kcms/systemsettings/kcm_pulseaudio.so";

// A pretend machine: the programs on PATH, the files installed, whether a sound server answers.
// The first mixer in the documented order that can show its volume page wins; a mixer that fails
// to start is reported as not opened (the game then shows its own volume window).
TEST(DesktopMixer, OpensTheFirstMixerThatCanShowItsVolumePage) {
    struct Case {
        std::set<QString> installed;
        std::set<QString> files;
        bool soundServer;
        bool starts;
        QString expected;  // the program started, empty for none
        bool opened;
    };
    const Case cases[] = {
        {{}, {}, true, true, "", false},
        {{"gnome-control-center", "pavucontrol-qt"},
         {},
         true,
         true,
         "/usr/bin/pavucontrol-qt",
         true},
        {{"gnome-control-center", "xfce4-mixer"},
         {},
         true,
         true,
         "/usr/bin/gnome-control-center",
         true},
        {{"pavucontrol"}, {}, true, false, "/usr/bin/pavucontrol", false},
        // System Settings without its PulseAudio module would open blank.
        {{"systemsettings"}, {}, true, true, "", false},
        {{"systemsettings", "xfce4-mixer"}, {}, true, true, "/usr/bin/xfce4-mixer", true},
        {{"systemsettings"}, {kPulseModule}, true, true, "/usr/bin/systemsettings", true},
        // Without a sound server the PulseAudio mixers show an error, not the volumes.
        {{"pavucontrol", "systemsettings"}, {kPulseModule}, false, true, "", false},
        {{"pavucontrol", "xfce4-mixer"}, {}, false, true, "/usr/bin/xfce4-mixer", true},
    };
    for (const Case& c : cases) {
        QString started;
        QStringList arguments;
        MixerProbe probe;
        probe.findProgram = [&](const QString& program) {
            return c.installed.count(program) ? "/usr/bin/" + program : QString();
        };
        // Wildcards stand for one folder name, as the real patterns use them.
        probe.fileExists = [&](const QString& pattern) {
            const QRegularExpression re(
                QRegularExpression::anchoredPattern(QRegularExpression::wildcardToRegularExpression(
                    pattern, QRegularExpression::UnanchoredWildcardConversion)));
            for (const QString& file : c.files)
                if (re.match(file).hasMatch()) return true;
            return false;
        };
        probe.soundServer = c.soundServer;
        const bool opened =
            OpenDesktopMixer(probe, [&](const QString& path, const QStringList& args) {
                started = path;
                arguments = args;
                return c.starts;
            });
        const QString what = QStringList(c.installed.begin(), c.installed.end()).join(",");
        EXPECT_EQ(started, c.expected) << what.toStdString();
        EXPECT_EQ(opened, c.opened) << what.toStdString();
        if (started.endsWith("gnome-control-center")) {
            EXPECT_EQ(arguments, QStringList{"sound"});
        }
        if (started.endsWith("systemsettings")) {
            EXPECT_EQ(arguments, QStringList{"kcm_pulseaudio"});
        }
    }
}

}  // namespace
}  // namespace discora::test
