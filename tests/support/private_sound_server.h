#pragma once

#include <signal.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "support/qt_wait.h"

namespace discora::test {

// A PulseAudio of the test's own, with a null sink, in a private runtime folder that this
// process's sound libraries are pointed at. The test can stop it (it then takes connections and
// requests and answers none, as a frozen server does), let it go on, kill it and start it again
// in the same folder.
class PrivateSoundServer {
  public:
    // Why a server cannot run here; empty when one can.
    static QString Missing() {
        for (const char* tool : {"pulseaudio", "pactl"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                return QString(tool) +
                       " is not installed (apt-get install pulseaudio pulseaudio-utils)";
        return {};
    }

    bool Start() {
        if (!runtime_.isValid()) return false;
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
        qputenv("PULSE_RUNTIME_PATH", Folder().toUtf8());
        qputenv("PULSE_SERVER", ("unix:" + Folder() + "/native").toUtf8());
        return Launch();
    }
    ~PrivateSoundServer() {
        Continue();
        server_.kill();
        server_.waitForFinished();
    }

    void Stop() { ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP); }
    void Continue() {
        if (server_.state() != QProcess::NotRunning)
            ::kill(static_cast<pid_t>(server_.processId()), SIGCONT);
    }
    void Kill() {
        server_.kill();
        server_.waitForFinished();
    }
    bool Restart() {
        Kill();
        return Launch();
    }

    // pactl's output, or nothing when it fails or the server does not answer within 3 s.
    static std::optional<QString> Pactl(const QStringList& args) {
        QProcess pactl;
        pactl.start("pactl", args);
        if (!pactl.waitForFinished(3000) || pactl.exitCode() != 0) {
            pactl.kill();
            pactl.waitForFinished();
            return std::nullopt;
        }
        return QString::fromUtf8(pactl.readAllStandardOutput());
    }
    // The streams playing into the server now; 0 also when it does not answer.
    static int Streams() {
        const auto inputs = Pactl({"list", "short", "sink-inputs"});
        return inputs ? static_cast<int>(inputs->trimmed().split('\n', Qt::SkipEmptyParts).size())
                      : 0;
    }

  private:
    QString Folder() const { return runtime_.path() + "/pulse"; }
    bool Launch() {
        QFile::remove(Folder() + "/native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", runtime_.path());
        server_.setProcessEnvironment(env);
        server_.start("pulseaudio", {"--daemonize=no", "--exit-idle-time=-1", "-n",
                                     "--use-pid-file=no", "--load=module-native-protocol-unix",
                                     "--load=module-null-sink sink_name=nullsink"});
        if (!server_.waitForStarted()) return false;
        return WaitUntil([] { return Pactl({"info"}).has_value(); }, 10000);
    }

    QTemporaryDir runtime_;
    QProcess server_;
};

}  // namespace discora::test
