#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "game/music.h"
#include "platform/fluid_audio.h"
#include "platform/fluid_music.h"
#include "platform/music_stream.h"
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

// An organ chord note held for a second, to the very end of the tune: it sounds at one level
// until the tune's last tick.
void WriteHeldTune(const QString& path) {
    const unsigned char bytes[] = {
        'M',  'T',  'h',  'd', 0, 0, 0, 6,  0, 0, 0, 1, 0, 96,  // header
        'M',  'T',  'r',  'k', 0, 0, 0, 16,                     // the track
        0x00, 0xC0, 19,                                         // church organ
        0x00, 0x90, 60,   100,                                  // the note...
        0x81, 0x40, 0x80, 60,  0,                               // ...for 192 ticks
        0x00, 0xFF, 0x2F, 0x00                                  // the end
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

// The level of a recording (mono, 16 bits, 44100 Hz: the null sink's own rate, not resampled),
// hundredth of a second by hundredth, 0..1 of full scale.
constexpr qsizetype kBytesPerHundredth = 2 * 44100 / 100;

std::vector<double> Hundredths(const QByteArray& recorded) {
    std::vector<double> levels;
    for (qsizetype at = 0; at + kBytesPerHundredth <= recorded.size(); at += kBytesPerHundredth) {
        double sum = 0;
        for (qsizetype i = at; i < at + kBytesPerHundredth; i += 2) {
            std::int16_t sample;
            std::memcpy(&sample, recorded.data() + i, 2);
            sum += double(sample) * sample;
        }
        levels.push_back(std::sqrt(sum / (kBytesPerHundredth / 2)) / 32768.0);
    }
    return levels;
}

// The last hundredth at or above level, or -1.
long LastAtLeast(const std::vector<double>& levels, double level) {
    for (long at = static_cast<long>(levels.size()) - 1; at >= 0; --at)
        if (levels[at] >= level) return at;
    return -1;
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
                                     "--channels=1", "--rate=44100", "--latency-msec=10"});
        recorder_.waitForStarted();
    }
    // Everything recorded so far.
    const QByteArray& Recorded() {
        recorded_ += recorder_.readAllStandardOutput();
        return recorded_;
    }
    // The loudest tenth of a second recorded so far, 0..1 of full scale.
    double LoudestRecorded() {
        const std::vector<double> levels = Hundredths(Recorded());
        double loudest = 0;
        for (std::size_t at = 0; at + 10 <= levels.size(); at += 10) {
            double sum = 0;
            for (std::size_t i = at; i < at + 10; ++i) sum += levels[i] * levels[i];
            loudest = std::max(loudest, std::sqrt(sum / 10));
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

// Points the sound libraries at the null sink's server for the life of the scope.
class UsingServer {
  public:
    explicit UsingServer(const NullSink& sink) : old_(qgetenv("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", sink.Runtime().toLocal8Bit());
    }
    ~UsingServer() { qputenv("XDG_RUNTIME_DIR", old_); }

  private:
    QByteArray old_;
};

// Sound played into a null sink of a private sound server, and recorded from its monitor.
class OnNullSink : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!sink.Start())
            GTEST_SKIP() << "pulseaudio or parecord is not installed, or would not start";
        server_.emplace(sink);
        sink.StartRecording();
    }

    NullSink sink;

  private:
    std::optional<UsingServer> server_;
};

// The music, through the GM SoundFont.
class MusicOnNullSink : public OnNullSink {
  protected:
    void SetUp() override {
        if (FindGmSoundFont().empty()) GTEST_SKIP() << "no GM SoundFont installed";
        OnNullSink::SetUp();
    }
    QString TunePath(const char* name) const { return tunes_.path() + "/" + name; }

  private:
    QTemporaryDir tunes_;
};

// The music's stream is given floats and hands the server 16-bit samples: a level is heard as it
// was rendered, and one beyond full scale is heard at full scale, never wrapped round.
TEST_F(OnNullSink, TheMusicStreamIsHeardAtTheLevelRenderedAndClipsAtFullScale) {
    struct Level {
        float rendered;
        double heard;
    };
    for (const Level level : {Level{0.25f, 0.25}, Level{1.5f, 1.0}}) {
        SCOPED_TRACE(level.rendered);
        // A square wave of 441 Hz: its level is its height.
        struct Square {
            float height;
            long frame = 0;
        };
        const auto render = [](void* data, int len, int, float*[], int nout, float* out[]) {
            auto& square = *static_cast<Square*>(data);
            for (int i = 0; i < len; ++i, ++square.frame) {
                const float sample = (square.frame / 50) % 2 ? -square.height : square.height;
                for (int channel = 0; channel < nout; ++channel) out[channel][i] = sample;
            }
            return 0;
        };
        Square square{level.rendered};
        auto stream = MusicStream::Open(render, &square, kMusicSampleRate);
        ASSERT_TRUE(stream) << "the stream did not open on the null sink";
        // The last tenth of a second recorded, once the stream plays.
        const auto recent = [&] {
            const std::vector<double> levels = Hundredths(sink.Recorded());
            if (levels.size() < 10) return 0.0;
            return *std::min_element(levels.end() - 10, levels.end());
        };
        EXPECT_TRUE(WaitUntil([&] { return std::abs(recent() - level.heard) < 0.03; }, 5000))
            << "heard at " << recent();
    }
}

// Between requests the stream's thread sleeps through the server's messages until the next
// request is due: the server never runs short meanwhile, and a steady tone is heard without a
// gap for seconds, over many requests.
TEST_F(OnNullSink, TheMusicStreamPlaysOnWithoutAGap) {
    const auto render = [](void* data, int len, int, float*[], int nout, float* out[]) {
        auto& frame = *static_cast<long*>(data);
        for (int i = 0; i < len; ++i, ++frame) {
            const float sample = (frame / 50) % 2 ? -0.25f : 0.25f;
            for (int channel = 0; channel < nout; ++channel) out[channel][i] = sample;
        }
        return 0;
    };
    long frame = 0;
    auto stream = MusicStream::Open(render, &frame, kMusicSampleRate);
    ASSERT_TRUE(stream) << "the stream did not open on the null sink";
    constexpr long kHeldHundredths = 400;
    const auto firstHeard = [&](const std::vector<double>& levels) {
        return std::find_if(levels.begin(), levels.end(), [](double l) { return l > 0.2; }) -
               levels.begin();
    };
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::vector<double> levels = Hundredths(sink.Recorded());
            return long(levels.size()) - firstHeard(levels) > kHeldHundredths + 2;
        },
        15000));
    const std::vector<double> levels = Hundredths(sink.Recorded());
    const long from = firstHeard(levels) + 1;  // the first may be heard in part
    for (long at = from; at < from + kHeldHundredths; ++at)
        ASSERT_NEAR(levels[std::size_t(at)], 0.25, 0.03)
            << "a gap " << (at - from) * 10 << " ms into the tone";
}

TEST_F(MusicOnNullSink, TheTuneIsHeardAndItsEndReported) {
    const QString shortTune = TunePath("short.mid");
    WriteShortTune(shortTune);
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
    // Switched off, the music falls silent at once and its end is not reported.
    const long closedAt = static_cast<long>(sink.Recorded().size() / kBytesPerHundredth);
    music.Close();
    RunEventsFor(1500);
    EXPECT_FALSE(tuneReport.code) << "a closed tune does not report its end";
    const long lastHeard = LastAtLeast(Hundredths(sink.Recorded()), 0.005);
    std::printf("the music fell silent %ld ms after it was switched off\n",
                (lastHeard - closedAt) * 10);
    EXPECT_LT(lastHeard, closedAt + 100) << "still heard a second after it was switched off";
}

// The output holds a stretch of rendered music: the end of a tune is reported once its last note
// has been heard, not while the output still holds it, and no later than a second after.
TEST_F(MusicOnNullSink, TheEndOfATuneIsReportedOnceItsLastNoteHasBeenHeard) {
    const QString heldTune = TunePath("held.mid");
    WriteHeldTune(heldTune);
    FluidMusic music;
    long reportedAt = -1;
    music.Play(heldTune.toStdString(), [&](int) {
        reportedAt = static_cast<long>(sink.Recorded().size() / kBytesPerHundredth);
    });
    ASSERT_TRUE(WaitUntil([&] { return reportedAt >= 0; }));
    RunEventsFor(1000);
    const std::vector<double> levels = Hundredths(sink.Recorded());
    const double held = *std::max_element(levels.begin(), levels.end());
    ASSERT_GT(held, 0.01) << "the note was not heard";
    // The note's end: its last hundredth within 12 dB of its held level.
    const long noteEnd = LastAtLeast(levels, held / 4);
    std::printf("the end was reported %ld ms after the note was last heard\n",
                (reportedAt - noteEnd) * 10);
    // The recorder hears a little late: a tenth of a second is allowed for it.
    EXPECT_GE(reportedAt, noteEnd - 10) << "reported while the note still sounded";
    EXPECT_LE(reportedAt, noteEnd + 100) << "reported more than a second after the note";
}

}  // namespace
}  // namespace discora::test
