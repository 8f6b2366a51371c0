#pragma once

namespace discora {

// Drops the warnings Qt's audio backend writes when no sound server is running: the game then
// simply plays no effects, which is not worth a line on stderr. Other messages pass as before.
void QuietAudioMessages();

}  // namespace discora
