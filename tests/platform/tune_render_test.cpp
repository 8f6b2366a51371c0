#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/music.h"
#include "platform/fluid_music.h"
#include "platform/soundfont.h"
#include "platform/wav_info.h"

namespace discora::test {
namespace {

// The loudness of a rendered tune, second by second.
struct Rendering {
    double seconds = 0;
    std::vector<double> rmsPerSecond;  // 0..1 of full scale
};

Rendering Measure(const std::string& wav) {
    Rendering r;
    const auto info = ReadWavInfo(wav);
    if (!info || info->bitsPerSample != 16) return r;
    QFile file(QString::fromStdString(wav));
    if (!file.open(QIODevice::ReadOnly) || !file.seek(static_cast<qint64>(info->dataOffset)))
        return r;
    const QByteArray data = file.read(static_cast<qint64>(info->dataBytes));
    const qsizetype frames = data.size() / (2 * info->channels);
    r.seconds = double(frames) / info->sampleRate;
    double sum = 0;
    qsizetype inSecond = 0;
    for (qsizetype at = 0; at + 1 < data.size(); at += 2) {
        std::int16_t sample;
        std::memcpy(&sample, data.data() + at, 2);
        sum += double(sample) * sample;
        if (++inSecond == qsizetype(info->sampleRate) * info->channels) {
            r.rmsPerSecond.push_back(std::sqrt(sum / inSecond) / 32768.0);
            sum = 0;
            inSecond = 0;
        }
    }
    return r;
}

struct RenderedTune {
    Rendering loudness;
    int peakVoices = 0;
};

std::optional<RenderedTune> Render(const char* tune, SynthSetup setup) {
    const std::string path = std::string(DISCORA_ASSETS_DIR) + "/" + tune;
    const std::string wav = (std::filesystem::temp_directory_path() /
                             ("discora-tune-" + std::to_string(getpid()) + ".wav"))
                                .string();
    const auto rendered = FluidMusic::RenderToFile(path, wav, setup);
    if (!rendered) return std::nullopt;
    RenderedTune r{Measure(wav), rendered->peakVoices};
    std::filesystem::remove(wav);
    return r;
}

double Decibels(double rms) {
    return 20 * std::log10(std::max(rms, 1e-9));
}

// Below this a second counts as silent.
constexpr double kQuiet = 0.01;  // -40 dB of full scale

// Each tune, rendered offline through the GM SoundFont, lasts one to two minutes and never
// falls silent for long.
TEST(TuneRendering, EachTuneIsOneToTwoMinutesOfMusicWithoutLongSilences) {
    if (FindGmSoundFont().empty()) GTEST_SKIP() << "no GM SoundFont installed";
    for (const char* tune : {kFirstTune, kSecondTune}) {
        SCOPED_TRACE(tune);
        const auto rendered = Render(tune, SynthSetup::Music);
        ASSERT_TRUE(rendered);
        const Rendering& r = rendered->loudness;
        EXPECT_GE(r.seconds, 60.0);
        EXPECT_LE(r.seconds, 120.0);
        // Quiet stretches: seconds below -40 dB of full scale, counted in a row.
        int longestQuiet = 0, quiet = 0;
        for (double rms : r.rmsPerSecond) {
            quiet = rms < kQuiet ? quiet + 1 : 0;
            longestQuiet = std::max(longestQuiet, quiet);
        }
        EXPECT_LE(longestQuiet, 2) << "seconds of silence in a row";
        const double loudest = *std::max_element(r.rmsPerSecond.begin(), r.rmsPerSecond.end());
        EXPECT_GT(loudest, 0.03);
        EXPECT_LT(loudest, 0.9) << "clipping";
        std::printf("%s: %.1f s, loudest second %.3f, quietest %.3f\n", tune, r.seconds, loudest,
                    *std::min_element(r.rmsPerSecond.begin(), r.rmsPerSecond.end()));
    }
}

// The synthesiser set up for cheap background music plays each tune as FluidSynth's own
// defaults do: every second within half a decibel, no second silent that was not, and never
// more voices at once than it has, so that no note is cut to make room for another.
TEST(TuneRendering, TheMusicSetupSoundsLikeFluidSynthsDefaults) {
    if (FindGmSoundFont().empty()) GTEST_SKIP() << "no GM SoundFont installed";
    for (const char* tune : {kFirstTune, kSecondTune}) {
        SCOPED_TRACE(tune);
        const auto yardstick = Render(tune, SynthSetup::Defaults);
        const auto music = Render(tune, SynthSetup::Music);
        ASSERT_TRUE(yardstick && music);
        EXPECT_LT(yardstick->peakVoices, kMusicPolyphony);
        const auto& before = yardstick->loudness.rmsPerSecond;
        const auto& after = music->loudness.rmsPerSecond;
        EXPECT_NEAR(music->loudness.seconds, yardstick->loudness.seconds, 0.5);
        double widest = 0;
        for (std::size_t second = 0; second < std::min(before.size(), after.size()); ++second) {
            SCOPED_TRACE("second " + std::to_string(second));
            if (before[second] >= kQuiet) EXPECT_GE(after[second], kQuiet) << "new silence";
            // The fading tail after the last note is below hearing in both.
            if (before[second] < kQuiet / 10) continue;
            const double change = Decibels(after[second]) - Decibels(before[second]);
            EXPECT_LE(std::abs(change), 0.5);
            widest = std::max(widest, std::abs(change));
        }
        std::printf("%s: peak %d voices, widest change of a second's level %.2f dB\n", tune,
                    yardstick->peakVoices, widest);
    }
}

}  // namespace
}  // namespace discora::test
