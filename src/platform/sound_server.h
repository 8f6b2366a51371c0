#pragma once

namespace discora {

// Whether a sound server (PulseAudio, or PipeWire's) is there to be asked: its socket exists, or
// PULSE_SERVER names one. A server is only asked when this holds, since asking the client library
// for a server that is not running may start one.
bool SoundServerRunning();

}  // namespace discora
