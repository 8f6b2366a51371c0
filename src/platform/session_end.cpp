/*
 * Carries end signals into the event loop through a socket pair: the handler writes a byte, the
 * notifier sees it arrive, and Ended() empties the pair and runs the callback. The session
 * manager's request reaches Ended() directly. The pair is shared by the whole process, so only one
 * watch may live at a time.
 */
#include "platform/session_end.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <array>
#include <cerrno>

namespace discora {

namespace {

constexpr std::array kEndSignals{SIGTERM, SIGHUP, SIGINT};

// The pair through which a signal handler wakes the event loop; [0] is written by the handler.
int wakePair[2] = {-1, -1};

void WakeOnSignal(int) {
    // write() may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = write(wakePair[0], &byte, 1);
    errno = saved;
}

}  // namespace

SessionEndWatch::SessionEndWatch(std::function<void()> onEnd, QObject* parent)
    : QObject(parent), onEnd_(std::move(onEnd)) {
    // Non-blocking ends keep the handler from stalling on a full buffer and let the read loop in
    // Ended() stop once the pair is empty.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakePair) != 0) return;
    notifier_ = new QSocketNotifier(wakePair[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEndWatch::Ended);
    struct sigaction action {};
    action.sa_handler = WakeOnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kEndSignals) sigaction(number, &action, nullptr);
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &SessionEndWatch::Ended);
}

SessionEndWatch::~SessionEndWatch() {
    if (!notifier_) return;
    // The handlers go before the descriptors close, so no signal writes to a closed one.
    for (int number : kEndSignals) signal(number, SIG_DFL);
    delete notifier_;
    close(wakePair[0]);
    close(wakePair[1]);
    wakePair[0] = wakePair[1] = -1;
}

void SessionEndWatch::Ended() {
    if (notifier_) {
        char bytes[16];
        while (read(wakePair[1], bytes, sizeof bytes) > 0) {
        }
    }
    if (onEnd_) onEnd_();
}

}  // namespace discora
