#include "platform/desktop_mixer.h"

#include <gtest/gtest.h>

#include <set>

namespace discora::test {
namespace {

// The mixers found on a pretend PATH: the first in the documented order wins, and a mixer that
// fails to start is reported as not opened (the game then shows its own volume window).
TEST(DesktopMixer, OpensTheFirstMixerFoundInOrder) {
    struct Case {
        std::set<QString> installed;
        bool starts;
        QString expected;  // the program started, empty for none
        bool opened;
    };
    const Case cases[] = {
        {{}, true, "", false},
        {{"gnome-control-center", "pavucontrol-qt"}, true, "/usr/bin/pavucontrol-qt", true},
        {{"gnome-control-center", "xfce4-mixer"}, true, "/usr/bin/gnome-control-center", true},
        {{"pavucontrol"}, false, "/usr/bin/pavucontrol", false},
    };
    for (const Case& c : cases) {
        QString started;
        QStringList arguments;
        const bool opened = OpenDesktopMixer(
            [&](const QString& program) {
                return c.installed.count(program) ? "/usr/bin/" + program : QString();
            },
            [&](const QString& path, const QStringList& args) {
                started = path;
                arguments = args;
                return c.starts;
            });
        EXPECT_EQ(started, c.expected);
        EXPECT_EQ(opened, c.opened);
        if (started.endsWith("gnome-control-center")) EXPECT_EQ(arguments, QStringList{"sound"});
    }
}

}  // namespace
}  // namespace discora::test
