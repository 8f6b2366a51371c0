// The effect stream on a real sound server: a private PulseAudio with a null sink, whose monitor
// is recorded to prove what was heard. Skipped, with the reason, where pulseaudio is missing.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/effect_stream.h"
#include "platform/game_clock.h"
#include "support/qt_wait.h"

namespace discora {
namespace {

constexpr int kRate = 44100;
constexpr int kToneMs = 200;
constexpr qint16 kLevel = 20000;
constexpr qint16 kLoud = 15000;  // a sample at or above this is the tone at full level

AudioFormat MonoFormat() {
    return {.sampleRate = kRate, .channels = 1, .sample = AudioFormat::Sample::Int16};
}

// A square tone at full level from its very first sample: a lost start shows at once.
QByteArray Tone() {
    std::vector<qint16> samples(kRate * kToneMs / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 22) % 2 == 0 ? kLevel : static_cast<qint16>(-kLevel);
    return QByteArray(reinterpret_cast<const char*>(samples.data()),
                      static_cast<qsizetype>(samples.size() * sizeof(qint16)));
}

// A stretch of the recording where the tone sounds at full level, in milliseconds.
struct Heard {
    double startMs;
    double lengthMs;
};

// The loud stretches of a recording; gaps shorter than 2 ms (the tone's zero crossings never
// leave full level, but a square wave's edges may pass through lower values) do not split one.
std::vector<Heard> LoudStretches(const QByteArray& raw) {
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    const qsizetype count = raw.size() / 2;
    const qsizetype maxGap = kRate * 2 / 1000;
    std::vector<Heard> out;
    qsizetype start = -1, last = -1;
    for (qsizetype i = 0; i < count; ++i) {
        if (std::abs(samples[i]) < kLoud) continue;
        if (start >= 0 && i - last > maxGap) {
            out.push_back({start * 1000.0 / kRate, (last + 1 - start) * 1000.0 / kRate});
            start = -1;
        }
        if (start < 0) start = i;
        last = i;
    }
    if (start >= 0) out.push_back({start * 1000.0 / kRate, (last + 1 - start) * 1000.0 / kRate});
    return out;
}

// One private sound server for all the cases, started once for the suite.
class EffectDevice : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const QString pulseaudio = QStandardPaths::findExecutable("pulseaudio");
        if (pulseaudio.isEmpty() || QStandardPaths::findExecutable("parec").isEmpty() ||
            QStandardPaths::findExecutable("pactl").isEmpty())
            return;
        runtime_ = new QTemporaryDir;
        qputenv("XDG_RUNTIME_DIR", runtime_->path().toUtf8());
        qputenv("PULSE_RUNTIME_PATH", (runtime_->path() + "/pulse").toUtf8());
        qputenv("PULSE_SERVER", ("unix:" + runtime_->path() + "/pulse/native").toUtf8());
        server_ = new QProcess;
        server_->start(pulseaudio, {"--daemonize=no", "--exit-idle-time=-1", "-n",
                                    "--log-target=stderr", "--load=module-native-protocol-unix",
                                    "--load=module-null-sink sink_name=nullsink"});
        serverUp_ = WaitUntil([] { return Pactl({"info"}).has_value(); }, 10000);
    }
    static void TearDownTestSuite() {
        if (server_) {
            server_->kill();
            server_->waitForFinished();
        }
        delete server_;
        delete runtime_;
        server_ = nullptr;
        runtime_ = nullptr;
    }
    void SetUp() override {
        if (!server_)
            GTEST_SKIP() << "pulseaudio, parec or pactl is not installed "
                            "(apt-get install pulseaudio pulseaudio-utils)";
        ASSERT_TRUE(serverUp_) << "the private sound server did not start";
    }
    void TearDown() override {
        recorder_.kill();
        recorder_.waitForFinished();
    }

    static std::optional<QString> Pactl(const QStringList& args) {
        QProcess pactl;
        pactl.start("pactl", args);
        if (!pactl.waitForFinished(3000) || pactl.exitCode() != 0) return std::nullopt;
        return QString::fromUtf8(pactl.readAllStandardOutput());
    }
    static bool StreamOpen() {
        const auto inputs = Pactl({"list", "short", "sink-inputs"});
        return inputs && !inputs->trimmed().isEmpty();
    }

    void StartRecording() {
        recorder_.start("parec", {"-d", "nullsink.monitor", "--rate=44100", "--channels=1",
                                  "--format=s16le", "--latency-msec=10"});
        ASSERT_TRUE(recorder_.waitForStarted());
        RunEventsFor(300);
    }
    QByteArray StopRecording() {
        RunEventsFor(300);
        recorder_.terminate();
        recorder_.waitForFinished(3000);
        return recorder_.readAllStandardOutput();
    }
    void PlayAndWait(EffectStream& stream) {
        bool done = false;
        stream.Play(MonoFormat(), Tone(), [&] { done = true; });
        ASSERT_TRUE(WaitUntil([&] { return done; }, 5000));
    }

    static inline QTemporaryDir* runtime_ = nullptr;
    static inline QProcess* server_ = nullptr;
    static inline bool serverUp_ = false;
    QProcess recorder_;
};

TEST_F(EffectDevice, NoStreamOnceTheQuietSpellHasPassed) {
    SetClockScale(0.2);
    EffectStream stream(nullptr);
    EXPECT_FALSE(StreamOpen());
    PlayAndWait(stream);
    EXPECT_TRUE(StreamOpen()) << "the stream stays for the reply's sound";
    EXPECT_TRUE(WaitUntil([&] { return !stream.IsOpen(); }, 5000));
    EXPECT_TRUE(WaitUntil([] { return !StreamOpen(); }, 5000))
        << "the sound server still holds a stream of the game";
    SetClockScale(1);
}

TEST_F(EffectDevice, EffectOnAFreshStreamIsHeardWholeFromItsFirstSample) {
    StartRecording();
    EffectStream stream(nullptr);
    PlayAndWait(stream);
    const auto heard = LoudStretches(StopRecording());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].lengthMs, kToneMs, 3) << "the recording starts the tone late";
}

TEST_F(EffectDevice, TwoEffectsASecondApartAreBothHeard) {
    StartRecording();
    EffectStream stream(nullptr);
    PlayAndWait(stream);
    RunEventsFor(1000);
    PlayAndWait(stream);
    const auto heard = LoudStretches(StopRecording());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0].lengthMs, kToneMs, 3);
    EXPECT_NEAR(heard[1].lengthMs, kToneMs, 3);
}

}  // namespace
}  // namespace discora
