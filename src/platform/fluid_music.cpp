#include "platform/fluid_music.h"

#include <QMetaObject>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/fluid_audio.h"
#include "platform/music_stream.h"
#include "platform/sound_libraries.h"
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
    const int total = Fluid().fluid_player_get_total_ticks(player);
    return Fluid().fluid_player_get_status(player) == FLUID_PLAYER_DONE ||
           (total > 0 && Fluid().fluid_player_get_current_tick(player) >= total);
}

// Once a tune has played out, the output still holds what was rendered before its end: the end is
// reported once that has been heard, the output's periods later.
constexpr long kDrainFrames = kMusicLatencyFrames;

using Clock = std::chrono::steady_clock;

// Loading a SoundFont leaves megabytes freed in the loading thread's own heap, which the C
// library keeps for that thread (2.7 MB with the small GM SoundFont): they go back to the system.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

struct FluidMusic::Core {
    // --- The music thread and the output's thread.
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    std::unique_ptr<MusicOutput> output;
    bool fontFailed = false;  // no synthesiser or no SoundFont: every tune fails at once

    std::mutex playerMutex;  // the player, between the music thread and the output's thread
    fluid_player_t* player = nullptr;
    unsigned playerSerial = 0;
    bool reported = false;
    long framesSinceEnd = -1;  // rendered since the tune played out; -1 while it plays
    // When the output last asked for music, and whether a tune waits for it to.
    std::atomic<Clock::rep> lastRender{0};
    std::atomic<bool> watching{false};

    // --- Every thread.
    // Each Play and Close starts a new serial; an end reported for an older one is stale.
    std::atomic<unsigned> serial{0};
    std::atomic<int> volume{100};

    std::mutex jobsMutex;
    std::condition_variable jobsChanged;  // a job, the stop, or the thread's end
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    bool finished = false;

    std::mutex ownerMutex;
    FluidMusic* owner = nullptr;  // null once the device is gone

    ~Core() { TearDown(); }

    // Closes the output and frees the synthesiser; the output may wait on the sound server.
    void TearDown() {
        output.reset();
        if (player) Fluid().delete_fluid_player(player);
        if (synth) Fluid().delete_fluid_synth(synth);
        if (settings) Fluid().delete_fluid_settings(settings);
        player = nullptr;
        synth = nullptr;
        settings = nullptr;
    }

    // Stops and forgets the tune; the caller holds playerMutex.
    void DropPlayer() {
        watching = false;
        if (!player) return;
        Fluid().fluid_player_stop(player);
        Fluid().delete_fluid_player(player);
        player = nullptr;
        Fluid().fluid_synth_all_sounds_off(synth, -1);
        Fluid().fluid_synth_system_reset(synth);
    }

    // Closes the output, waiting while the sound server does not answer.
    void CloseOutput() { output.reset(); }

    // Runs job on the music thread, after the jobs posted before it.
    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(jobsMutex);
            jobs.push_back(std::move(job));
        }
        jobsChanged.notify_all();
    }

    // Reports the end of the tune with serial to the game's thread; any thread.
    void Report(unsigned tuneSerial, int code) {
        std::lock_guard lock(ownerMutex);
        if (!owner) return;
        FluidMusic* device = owner;
        QMetaObject::invokeMethod(
            device,
            [device, tuneSerial, code] {
                if (tuneSerial != device->core_->serial || !device->ended_) return;
                auto ended = std::move(device->ended_);
                device->ended_ = nullptr;
                ended(code);
            },
            Qt::QueuedConnection);
    }

    void MarkRendered() { lastRender = Clock::now().time_since_epoch().count(); }
    Clock::time_point StallAt() const {
        return Clock::time_point(Clock::duration(lastRender.load())) +
               std::chrono::milliseconds(kStallMs);
    }

    // The output has not asked for music for kStallMs while a tune played: its sound server is
    // gone or does not answer. The tune ends there, and the output is closed for the next tune
    // to open a fresh one.
    void EndStalledTune() {
        {
            std::lock_guard lock(playerMutex);
            if (player && !reported) {
                reported = true;
                Report(playerSerial, kTuneDone);
            }
            DropPlayer();
        }
        CloseOutput();
    }

    void WorkerLoop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(jobsMutex);
                const auto ready = [this] { return stopping || !jobs.empty(); };
                if (watching) {
                    if (!jobsChanged.wait_until(lock, StallAt(), ready)) {
                        lock.unlock();
                        if (watching && Clock::now() >= StallAt()) EndStalledTune();
                        continue;
                    }
                } else {
                    jobsChanged.wait(lock, ready);
                }
                if (stopping) break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
        TearDown();
        {
            std::lock_guard lock(jobsMutex);
            finished = true;
        }
        jobsChanged.notify_all();
    }

    // The output's callback: renders the synthesiser and notices the end of the tune.
    static int Render(void* data, int len, int nfx, float* fx[], int nout, float* out[]) {
        Core& e = *static_cast<Core*>(data);
        e.MarkRendered();
        // The synthesiser adds to the buffers it is given.
        for (int i = 0; i < nout; ++i) std::memset(out[i], 0, len * sizeof(float));
        for (int i = 0; i < nfx; ++i) std::memset(fx[i], 0, len * sizeof(float));
        std::lock_guard lock(e.playerMutex);
        const int result = Fluid().fluid_synth_process(e.synth, len, nfx, fx, nout, out);
        if (e.player && !e.reported) {
            if (e.framesSinceEnd >= 0) {
                e.framesSinceEnd += len;
            } else if (TunePlayedOut(e.player)) {
                e.framesSinceEnd = 0;
            }
            if (e.framesSinceEnd >= kDrainFrames) {
                e.reported = true;
                e.watching = false;
                e.Report(e.playerSerial, kTuneDone);
            }
        }
        return result;
    }

    // Starts the tune at path unless a later Play or Close came first.
    void StartTune(const std::string& path, unsigned tuneSerial) {
        if (!synth && !fontFailed) {
            settings = NewSynthSettings(SynthSetup::Music);
            synth = settings ? Fluid().new_fluid_synth(settings) : nullptr;
            const std::string font = FindGmSoundFont();
            fontFailed = !synth || font.empty() ||
                         Fluid().fluid_synth_sfload(synth, font.c_str(), 1) == FLUID_FAILED;
            if (synth) Fluid().fluid_synth_set_gain(synth, static_cast<float>(GainFor(volume)));
            GiveBackFreedMemory();
        }
        if (!fontFailed && !output) output = OpenMusicOutput(settings, &Render, this);
        std::lock_guard lock(playerMutex);
        DropPlayer();
        if (tuneSerial != serial) return;  // closed or replaced before it could start
        if (fontFailed || !output || !Fluid().fluid_is_midifile(path.c_str())) {
            Report(tuneSerial, kTuneFailed);
            return;
        }
        player = Fluid().new_fluid_player(synth);
        if (!player || Fluid().fluid_player_add(player, path.c_str()) != FLUID_OK ||
            Fluid().fluid_player_play(player) != FLUID_OK) {
            DropPlayer();
            Report(tuneSerial, kTuneFailed);
            return;
        }
        playerSerial = tuneSerial;
        reported = false;
        framesSinceEnd = -1;
        MarkRendered();
        watching = true;
    }
};

FluidMusic::FluidMusic(QObject* parent) : QObject(parent), core_(std::make_shared<Core>()) {
    core_->owner = this;
}

FluidMusic::~FluidMusic() {
    {
        std::lock_guard lock(core_->ownerMutex);
        core_->owner = nullptr;
    }
    if (!started_) return;
    std::unique_lock lock(core_->jobsMutex);
    core_->stopping = true;
    core_->jobsChanged.notify_all();
    // The thread holds the core: stuck in the sound server, it keeps it until it ends.
    core_->jobsChanged.wait_for(lock, std::chrono::milliseconds(kQuitBoundMs),
                                [this] { return core_->finished; });
}

void FluidMusic::Play(const std::string& path, std::function<void(int)> ended) {
    const unsigned serial = ++core_->serial;
    ended_ = std::move(ended);
    if (!started_) {
        started_ = true;
        std::thread([core = core_] { core->WorkerLoop(); }).detach();
    }
    core_->Post([core = core_.get(), path, serial] { core->StartTune(path, serial); });
}

void FluidMusic::Close() {
    ++core_->serial;
    ended_ = nullptr;
    if (!started_) return;  // nothing has played
    core_->Post([core = core_.get()] {
        {
            std::lock_guard lock(core->playerMutex);
            core->DropPlayer();
        }
        // The output closes with the tune, so that no stream of silence is held while the
        // music is off; it is outside the lock, which the output's thread may be waiting for.
        core->CloseOutput();
    });
}

void FluidMusic::SetVolume(int percent) {
    core_->volume = percent;
    if (!started_) return;  // the synthesiser starts at this volume
    core_->Post([core = core_.get(), percent] {
        if (core->synth)
            Fluid().fluid_synth_set_gain(core->synth, static_cast<float>(GainFor(percent)));
    });
}

std::optional<FluidMusic::Rendered> FluidMusic::RenderToFile(const std::string& tune,
                                                             const std::string& wavPath,
                                                             SynthSetup setup) {
    const std::string font = FindGmSoundFont();
    if (font.empty() || !Fluid().fluid_is_midifile(tune.c_str())) return std::nullopt;
    fluid_settings_t* settings = NewSynthSettings(setup);
    Fluid().fluid_settings_setstr(settings, "audio.file.name", wavPath.c_str());
    Fluid().fluid_settings_setstr(settings, "audio.file.type", "wav");
    fluid_synth_t* synth = Fluid().new_fluid_synth(settings);
    bool ok = Fluid().fluid_synth_sfload(synth, font.c_str(), 1) != FLUID_FAILED;
    Fluid().fluid_synth_set_gain(synth, static_cast<float>(kFullGain));
    fluid_player_t* player = Fluid().new_fluid_player(synth);
    fluid_file_renderer_t* renderer = ok ? Fluid().new_fluid_file_renderer(synth) : nullptr;
    ok = ok && renderer && Fluid().fluid_player_add(player, tune.c_str()) == FLUID_OK &&
         Fluid().fluid_player_play(player) == FLUID_OK;
    Rendered rendered;
    while (ok && Fluid().fluid_player_get_status(player) == FLUID_PLAYER_PLAYING &&
           !TunePlayedOut(player)) {
        if (Fluid().fluid_file_renderer_process_block(renderer) != FLUID_OK) break;
        rendered.peakVoices =
            std::max(rendered.peakVoices, Fluid().fluid_synth_get_active_voice_count(synth));
    }
    if (renderer) Fluid().delete_fluid_file_renderer(renderer);
    Fluid().delete_fluid_player(player);
    Fluid().delete_fluid_synth(synth);
    Fluid().delete_fluid_settings(settings);
    if (!ok) return std::nullopt;
    return rendered;
}

}  // namespace discora
