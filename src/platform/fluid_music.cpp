#include "platform/fluid_music.h"

#include <fluidsynth.h>

#include <QMetaObject>
#include <algorithm>
#include <cstring>

#include "platform/fluid_audio.h"
#include "platform/soundfont.h"

namespace discora {

namespace {

// FluidSynth's own gain (0.2) is quiet beside the effects.
constexpr double kFullGain = 0.7;

double GainFor(int percent) {
    return kFullGain * std::clamp(percent, 0, 100) / 100.0;
}

bool TunePlayedOut(fluid_player_t* player) {
    // The total is known once the player has read the file, at its first step.
    const int total = fluid_player_get_total_ticks(player);
    return fluid_player_get_status(player) == FLUID_PLAYER_DONE ||
           (total > 0 && fluid_player_get_current_tick(player) >= total);
}

// Once a tune has played out, the output still holds what was rendered before its end: the end is
// reported once that has been heard, two of the output's periods later.
constexpr long kDrainFrames = 2L * kMusicPeriodFrames;

}  // namespace

struct FluidMusic::Engine {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    bool fontFailed = false;  // no synthesiser or no SoundFont: every tune fails at once

    std::mutex playerMutex;  // the player, between the music thread and the audio thread
    fluid_player_t* player = nullptr;
    unsigned playerSerial = 0;
    bool reported = false;
    long framesSinceEnd = -1;  // rendered since the tune played out; -1 while it plays

    ~Engine() {
        if (driver) delete_fluid_audio_driver(driver);
        if (player) delete_fluid_player(player);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }

    // Stops and forgets the tune; the caller holds playerMutex.
    void DropPlayer() {
        if (!player) return;
        fluid_player_stop(player);
        delete_fluid_player(player);
        player = nullptr;
        fluid_synth_all_sounds_off(synth, -1);
        fluid_synth_system_reset(synth);
    }
};

FluidMusic::FluidMusic(QObject* parent) : QObject(parent), engine_(std::make_unique<Engine>()) {}

FluidMusic::~FluidMusic() {
    if (worker_.joinable()) {
        {
            std::lock_guard lock(jobsMutex_);
            stopping_ = true;
        }
        jobsReady_.notify_one();
        worker_.join();
    }
    engine_.reset();
}

void FluidMusic::Post(std::function<void()> job) {
    {
        std::lock_guard lock(jobsMutex_);
        jobs_.push_back(std::move(job));
        if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
    }
    jobsReady_.notify_one();
}

void FluidMusic::WorkerLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(jobsMutex_);
            jobsReady_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

void FluidMusic::Report(unsigned serial, int code) {
    QMetaObject::invokeMethod(
        this,
        [this, serial, code] {
            if (serial != serial_ || !ended_) return;
            auto ended = std::move(ended_);
            ended_ = nullptr;
            ended(code);
        },
        Qt::QueuedConnection);
}

void FluidMusic::Play(const std::string& path, std::function<void(int)> ended) {
    const unsigned serial = ++serial_;
    ended_ = std::move(ended);
    Post([this, path, serial] {
        Engine& e = *engine_;
        if (!e.synth && !e.fontFailed) {
            SilenceSoundLibraries();
            e.settings = NewSynthSettings(SynthSetup::Music);
            e.synth = e.settings ? new_fluid_synth(e.settings) : nullptr;
            const std::string font = FindGmSoundFont();
            e.fontFailed = !e.synth || font.empty() ||
                           fluid_synth_sfload(e.synth, font.c_str(), 1) == FLUID_FAILED;
            if (e.synth) fluid_synth_set_gain(e.synth, static_cast<float>(GainFor(volume_)));
        }
        if (!e.fontFailed && !e.driver) e.driver = OpenFluidAudio(e.settings, &Render, this);
        std::lock_guard lock(e.playerMutex);
        e.DropPlayer();
        if (serial != serial_) return;  // closed or replaced before it could start
        if (e.fontFailed || !e.driver || !fluid_is_midifile(path.c_str())) {
            Report(serial, kTuneFailed);
            return;
        }
        e.player = new_fluid_player(e.synth);
        if (!e.player || fluid_player_add(e.player, path.c_str()) != FLUID_OK ||
            fluid_player_play(e.player) != FLUID_OK) {
            e.DropPlayer();
            Report(serial, kTuneFailed);
            return;
        }
        e.playerSerial = serial;
        e.reported = false;
        e.framesSinceEnd = -1;
    });
}

int FluidMusic::Render(void* data, int len, int nfx, float* fx[], int nout, float* out[]) {
    auto* self = static_cast<FluidMusic*>(data);
    Engine& e = *self->engine_;
    // The synthesiser adds to the buffers it is given.
    for (int i = 0; i < nout; ++i) std::memset(out[i], 0, len * sizeof(float));
    for (int i = 0; i < nfx; ++i) std::memset(fx[i], 0, len * sizeof(float));
    std::lock_guard lock(e.playerMutex);
    const int result = fluid_synth_process(e.synth, len, nfx, fx, nout, out);
    if (e.player && !e.reported) {
        if (e.framesSinceEnd >= 0) {
            e.framesSinceEnd += len;
        } else if (TunePlayedOut(e.player)) {
            e.framesSinceEnd = 0;
        }
        if (e.framesSinceEnd >= kDrainFrames) {
            e.reported = true;
            self->Report(e.playerSerial, kTuneDone);
        }
    }
    return result;
}

void FluidMusic::Close() {
    ++serial_;
    ended_ = nullptr;
    if (!worker_.joinable()) return;  // nothing has played
    Post([this] {
        Engine& e = *engine_;
        {
            std::lock_guard lock(e.playerMutex);
            e.DropPlayer();
        }
        // The output closes with the tune, so that no stream of silence is held while the
        // music is off; it is outside the lock, which the output's thread may be waiting for.
        if (e.driver) delete_fluid_audio_driver(e.driver);
        e.driver = nullptr;
    });
}

void FluidMusic::SetVolume(int percent) {
    volume_ = percent;
    if (!worker_.joinable()) return;  // the synthesiser starts at this volume
    Post([this, percent] {
        if (engine_->synth)
            fluid_synth_set_gain(engine_->synth, static_cast<float>(GainFor(percent)));
    });
}

std::optional<FluidMusic::Rendered> FluidMusic::RenderToFile(const std::string& tune,
                                                             const std::string& wavPath,
                                                             SynthSetup setup) {
    SilenceSoundLibraries();
    const std::string font = FindGmSoundFont();
    if (font.empty() || !fluid_is_midifile(tune.c_str())) return std::nullopt;
    fluid_settings_t* settings = NewSynthSettings(setup);
    fluid_settings_setstr(settings, "audio.file.name", wavPath.c_str());
    fluid_settings_setstr(settings, "audio.file.type", "wav");
    fluid_synth_t* synth = new_fluid_synth(settings);
    bool ok = fluid_synth_sfload(synth, font.c_str(), 1) != FLUID_FAILED;
    fluid_synth_set_gain(synth, static_cast<float>(kFullGain));
    fluid_player_t* player = new_fluid_player(synth);
    fluid_file_renderer_t* renderer = ok ? new_fluid_file_renderer(synth) : nullptr;
    ok = ok && renderer && fluid_player_add(player, tune.c_str()) == FLUID_OK &&
         fluid_player_play(player) == FLUID_OK;
    Rendered rendered;
    while (ok && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING &&
           !TunePlayedOut(player)) {
        if (fluid_file_renderer_process_block(renderer) != FLUID_OK) break;
        rendered.peakVoices =
            std::max(rendered.peakVoices, fluid_synth_get_active_voice_count(synth));
    }
    if (renderer) delete_fluid_file_renderer(renderer);
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    if (!ok) return std::nullopt;
    return rendered;
}

}  // namespace discora
