/*
 * Filters Qt's messages: a warning that starts with "PulseAudioService:" is dropped, and
 * everything else goes on to the handler that was installed before this one.
 */
#include "platform/quiet_audio_messages.h"

#include <QString>
#include <QtGlobal>

namespace discora {

namespace {

QtMessageHandler previous = nullptr;

void DropAudioBackendWarnings(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (type == QtWarningMsg && message.startsWith("PulseAudioService:")) return;
    if (previous) previous(type, context, message);
}

}  // namespace

void QuietAudioMessages() {
    previous = qInstallMessageHandler(DropAudioBackendWarnings);
}

}  // namespace discora
