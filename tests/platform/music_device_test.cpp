#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "game/music.h"
#include "platform/fluid_music.h"
#include "platform/soundfont.h"
#include "support/qt_wait.h"

namespace discora::test {
namespace {

// A one-note tune of half a second: format 0, 96 ticks a beat at the default 120 beats a minute.
void WriteShortTune(const QString& path) {
    const unsigned char bytes[] = {
        'M',  'T',  'h',  'd', 0,    0,    0,  6,  0,    0,    0,    1,   0, 96,  // header
        'M',  'T',  'r',  'k', 0,    0,    0,  13,                                // the track
        0x00, 0xC0, 0x00,                                                         // piano
        0x00, 0x90, 60,   100, 0x60, 0x80, 60, 0,  0x00, 0xFF, 0x2F, 0x00         // a note, the end
    };
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// What a tune's end reported, and on which thread.
struct EndReport {
    std::optional<int> code;
    bool onGameThread = false;
};

std::function<void(int)> Recorder(EndReport& report) {
    return [&report](int code) {
        report.code = code;
        report.onGameThread = QThread::currentThread() == qApp->thread();
    };
}

TEST(FluidMusic, ATuneThatCannotBeReadFailsOnTheGameThread) {
    FluidMusic music;
    EndReport report;
    music.Play("/nonexistent/discora1.mid", Recorder(report));
    EXPECT_FALSE(report.code) << "never from inside Play";
    ASSERT_TRUE(WaitUntil([&] { return report.code.has_value(); }));
    EXPECT_EQ(*report.code, kTuneFailed);
    EXPECT_TRUE(report.onGameThread);
}

// A PulseAudio server of its own with a null sink, in a private runtime folder; what is played
// into the sink can be recorded from its monitor.
class NullSink {
  public:
    bool Start() {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty() ||
            QStandardPaths::findExecutable("parecord").isEmpty())
            return false;
        runtime_ = std::make_unique<QTemporaryDir>();
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("XDG_RUNTIME_DIR", runtime_->path());
        env_.insert("HOME", runtime_->path());
        server_.setProcessEnvironment(env_);
        server_.start(
            "pulseaudio",
            {"--daemonize=no", "--exit-idle-time=-1", "-n", "--load=module-native-protocol-unix",
             "--load=module-null-sink sink_name=nullsink", "--use-pid-file=no", "--system=false"});
        if (!server_.waitForStarted()) return false;
        return WaitUntil([&] { return QFile::exists(runtime_->path() + "/pulse/native"); }, 10000);
    }
    ~NullSink() {
        recorder_.terminate();
        recorder_.waitForFinished();
        server_.terminate();
        server_.waitForFinished();
    }
    QString Runtime() const { return runtime_->path(); }
    void StartRecording() {
        recorder_.setProcessEnvironment(env_);
        recorder_.start("parecord", {"-d", "nullsink.monitor", "--raw", "--format=s16le",
                                     "--channels=1", "--rate=22050"});
        recorder_.waitForStarted();
    }
    // The loudest tenth of a second recorded so far, 0..1 of full scale.
    double LoudestRecorded() {
        recorded_ += recorder_.readAllStandardOutput();
        double loudest = 0, sum = 0;
        int count = 0;
        for (qsizetype at = 0; at + 1 < recorded_.size(); at += 2) {
            std::int16_t sample;
            std::memcpy(&sample, recorded_.data() + at, 2);
            sum += double(sample) * sample;
            if (++count == 2205) {
                loudest = std::max(loudest, std::sqrt(sum / count) / 32768.0);
                sum = 0;
                count = 0;
            }
        }
        return loudest;
    }

  private:
    std::unique_ptr<QTemporaryDir> runtime_;
    QProcessEnvironment env_;
    QProcess server_;
    QProcess recorder_;
    QByteArray recorded_;
};

TEST(FluidMusic, OnASoundServerTheTuneIsHeardAndItsEndReported) {
    if (FindGmSoundFont().empty()) GTEST_SKIP() << "no GM SoundFont installed";
    NullSink sink;
    if (!sink.Start())
        GTEST_SKIP() << "pulseaudio or parecord is not installed, or would not start";
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", sink.Runtime().toLocal8Bit());
    sink.StartRecording();
    QTemporaryDir tunes;
    const QString shortTune = tunes.path() + "/short.mid";
    WriteShortTune(shortTune);
    {
        FluidMusic music;
        EndReport report;
        music.Play(shortTune.toStdString(), Recorder(report));
        ASSERT_TRUE(WaitUntil([&] { return report.code.has_value(); }));
        EXPECT_EQ(*report.code, kTuneDone);
        EXPECT_TRUE(report.onGameThread);

        EndReport tuneReport;
        music.Play(std::string(DISCORA_ASSETS_DIR) + "/" + kFirstTune, Recorder(tuneReport));
        EXPECT_TRUE(WaitUntil([&] { return sink.LoudestRecorded() > 0.01; }))
            << "nothing was heard on the null sink";
        music.Close();
        RunEventsFor(300);
        EXPECT_FALSE(tuneReport.code) << "a closed tune does not report its end";
    }
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
}

}  // namespace
}  // namespace discora::test
