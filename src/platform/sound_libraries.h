#pragma once

#include <fluidsynth.h>
#include <pulse/pulseaudio.h>
#include <pulse/simple.h>

namespace discora {

// FluidSynth and the sound server's client library are opened when first needed, by the threads
// that probe for sound and play it: the game's thread does not wait for them, nor for the forty
// libraries under them, before the first window shows; and a machine without them plays on in
// silence.

#define DISCORA_FLUIDSYNTH_CALLS(CALL)       \
    CALL(new_fluid_settings)                 \
    CALL(delete_fluid_settings)              \
    CALL(fluid_settings_setstr)              \
    CALL(fluid_settings_setint)              \
    CALL(fluid_settings_setnum)              \
    CALL(fluid_set_log_function)             \
    CALL(new_fluid_synth)                    \
    CALL(delete_fluid_synth)                 \
    CALL(fluid_synth_sfload)                 \
    CALL(fluid_synth_set_gain)               \
    CALL(fluid_synth_process)                \
    CALL(fluid_synth_all_sounds_off)         \
    CALL(fluid_synth_system_reset)           \
    CALL(fluid_synth_get_active_voice_count) \
    CALL(new_fluid_audio_driver2)            \
    CALL(delete_fluid_audio_driver)          \
    CALL(new_fluid_player)                   \
    CALL(delete_fluid_player)                \
    CALL(fluid_player_add)                   \
    CALL(fluid_player_play)                  \
    CALL(fluid_player_stop)                  \
    CALL(fluid_player_get_status)            \
    CALL(fluid_player_get_current_tick)      \
    CALL(fluid_player_get_total_ticks)       \
    CALL(new_fluid_file_renderer)            \
    CALL(delete_fluid_file_renderer)         \
    CALL(fluid_file_renderer_process_block)  \
    CALL(fluid_is_soundfont)                 \
    CALL(fluid_is_midifile)

#define DISCORA_PULSE_SIMPLE_CALLS(CALL) \
    CALL(pa_simple_new)                  \
    CALL(pa_simple_free)                 \
    CALL(pa_simple_write)                \
    CALL(pa_simple_drain)                \
    CALL(pa_sample_spec_valid)

// The sound server's own client library, for a stream that the server asks for music.
#define DISCORA_PULSE_CALLS(CALL)       \
    CALL(pa_threaded_mainloop_new)      \
    CALL(pa_threaded_mainloop_free)     \
    CALL(pa_threaded_mainloop_start)    \
    CALL(pa_threaded_mainloop_stop)     \
    CALL(pa_threaded_mainloop_lock)     \
    CALL(pa_threaded_mainloop_unlock)   \
    CALL(pa_threaded_mainloop_wait)     \
    CALL(pa_threaded_mainloop_signal)   \
    CALL(pa_threaded_mainloop_get_api)  \
    CALL(pa_context_new)                \
    CALL(pa_context_unref)              \
    CALL(pa_context_connect)            \
    CALL(pa_context_disconnect)         \
    CALL(pa_context_get_state)          \
    CALL(pa_context_set_state_callback) \
    CALL(pa_stream_new)                 \
    CALL(pa_stream_unref)               \
    CALL(pa_stream_connect_playback)    \
    CALL(pa_stream_disconnect)          \
    CALL(pa_stream_get_state)           \
    CALL(pa_stream_set_state_callback)  \
    CALL(pa_stream_set_write_callback)  \
    CALL(pa_stream_begin_write)         \
    CALL(pa_stream_write)

#define DISCORA_LIBRARY_CALL_SLOT(name) decltype(&::name) name = nullptr;

// FluidSynth's calls, each under its own name: FluidSynth()->new_fluid_synth(settings).
struct FluidSynthCalls {
    DISCORA_FLUIDSYNTH_CALLS(DISCORA_LIBRARY_CALL_SLOT)
};

struct PulseSimpleCalls {
    DISCORA_PULSE_SIMPLE_CALLS(DISCORA_LIBRARY_CALL_SLOT)
};

struct PulseCalls {
    DISCORA_PULSE_CALLS(DISCORA_LIBRARY_CALL_SLOT)
};

// Null when the library does not open here. The first call opens it (any thread may ask); it
// stays open for the rest of the run. FluidSynth opens with its messages, and ALSA's under it,
// silenced: a machine without a sound card would otherwise see a page of complaints.
const FluidSynthCalls* FluidSynth();
const PulseSimpleCalls* PulseSimple();
const PulseCalls* Pulse();

// FluidSynth's calls for code that runs only once FluidSynth() has opened: it works on a
// synthesiser, a player or settings that were made through it.
inline const FluidSynthCalls& Fluid() {
    return *FluidSynth();
}

}  // namespace discora
