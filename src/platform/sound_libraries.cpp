/*
 * Opens each sound library on first request and fills a table of its functions, which callers then
 * use through the returned pointer. Each table is a static local, so concurrent first callers wait
 * for a single attempt, and its outcome, null included, holds for the rest of the run.
 */
#include "platform/sound_libraries.h"

#include <dlfcn.h>

#include "platform/library_calls.h"

namespace discora {

namespace {

// Makes one table entry, pairing a function's name with the address of its slot: for
// pa_simple_new, the text "pa_simple_new" and &calls.pa_simple_new.
#define DISCORA_LIBRARY_CALL_ENTRY(name) {#name, reinterpret_cast<void**>(&calls.name)},

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void SilenceFluidSynth(const FluidSynthCalls& calls) {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        calls.fluid_set_log_function(level, nullptr, nullptr);
    // ALSA comes only as FluidSynth's own dependency, so its handler is looked up by name there.
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // RTLD_NOLOAD yields a handle only if ALSA is already in memory, so nothing is loaded just to
    // be silenced. dlclose() gives back this extra reference alone.
    if (void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {
        if (void* symbol = dlsym(library, "snd_lib_error_set_handler"))
            reinterpret_cast<SetHandler>(symbol)(&IgnoreAlsaMessage);
        dlclose(library);
    }
}

}  // namespace

const FluidSynthCalls* FluidSynth() {
    static const FluidSynthCalls* const opened = []() -> const FluidSynthCalls* {
        static FluidSynthCalls calls;
        if (!OpenLibraryCalls("libfluidsynth.so.3",
                              {DISCORA_FLUIDSYNTH_CALLS(DISCORA_LIBRARY_CALL_ENTRY)}))
            return nullptr;
        // Silencing comes before the table is handed out, so no caller can use FluidSynth while it
        // still prints.
        SilenceFluidSynth(calls);
        return &calls;
    }();
    return opened;
}

const PulseSimpleCalls* PulseSimple() {
    static const PulseSimpleCalls* const opened = []() -> const PulseSimpleCalls* {
        static PulseSimpleCalls calls;
        if (!OpenLibraryCalls("libpulse-simple.so.0",
                              {DISCORA_PULSE_SIMPLE_CALLS(DISCORA_LIBRARY_CALL_ENTRY)}))
            return nullptr;
        return &calls;
    }();
    return opened;
}

const PulseCalls* Pulse() {
    static const PulseCalls* const opened = []() -> const PulseCalls* {
        static PulseCalls calls;
        if (!OpenLibraryCalls("libpulse.so.0", {DISCORA_PULSE_CALLS(DISCORA_LIBRARY_CALL_ENTRY)}))
            return nullptr;
        return &calls;
    }();
    return opened;
}

}  // namespace discora
