#include "platform/first_copy_call.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <QMessageBox>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/desk_frame.h"
#include "platform/game_clock.h"

namespace discora {

namespace {

constexpr const char* kSocketName = "discora.sock";

// The socket in the folder, named through this process's handle on the folder.
std::optional<sockaddr_un> SocketAddress(int folderFd) {
    const QByteArray path =
        QStringLiteral("/proc/self/fd/%1/%2").arg(folderFd).arg(kSocketName).toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

constexpr int kCallTimeoutMs = 2000;

// A caller has this long to pass on its file and hang up; a second start needs a fraction.
constexpr int kCallerPatienceMs = 3000;

// How soon the listener looks again when the process had no descriptor to spare.
constexpr int kRetryMs = 100;

// How long the notice of another start stays, unless a key or its OK puts it away first.
constexpr int kNoticeMs = 8000;

// A call carries at most one path; anything longer is not a call of ours.
constexpr qint64 kMaxCallBytes = 64 * 1024;

// Callers served at once: a few, and never more than a quarter of the descriptors the process
// may open, so that the game keeps enough for its own files.
constexpr std::size_t kMaxCallers = 16;

std::size_t CallersWithinLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kMaxCallers;
    return std::clamp<std::size_t>(limit.rlim_cur / 4, 1, kMaxCallers);
}

// A file's name ends with a zero byte, so that a call can pass on the empty name, which is not
// the same as no file. A call without one (as earlier versions made it) is the name alone.
QByteArray CallBytes(const FirstCopyListener::Call& file) {
    if (!file) return {};
    return file->toUtf8() + '\0';
}

// The call in the bytes a caller sent before it hung up; nothing when they are not a call.
std::optional<FirstCopyListener::Call> CallFrom(QByteArray bytes) {
    if (bytes.isEmpty()) return FirstCopyListener::Call();
    if (bytes.endsWith('\0')) bytes.chop(1);
    if (bytes.contains('\0')) return std::nullopt;
    return FirstCopyListener::Call(QString::fromUtf8(bytes));
}

UniqueFd ListenAt(int folderFd) {
    const std::optional<sockaddr_un> address = SocketAddress(folderFd);
    if (!address) return {};
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.IsOpen()) return {};
    // Only the copy that holds the lock listens, so a socket already there was left behind.
    ::unlinkat(folderFd, kSocketName, 0);
    if (::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return {};
    // The folder is the player's alone already; the socket is too.
    ::fchmodat(folderFd, kSocketName, 0600, 0);
    // A deep queue: calls beyond those served wait there without costing a descriptor.
    if (::listen(fd.Get(), SOMAXCONN) != 0) return {};
    return fd;
}

UniqueFd OpenSpare() {
    return UniqueFd(::open("/dev/null", O_RDONLY | O_CLOEXEC));
}

}  // namespace

struct FirstCopyListener::Caller {
    UniqueFd fd;
    QByteArray received;
    std::unique_ptr<QSocketNotifier> readable;
    std::unique_ptr<QTimer> patience;
};

FirstCopyListener::FirstCopyListener(int folderFd, std::function<void(const Call&)> onCall,
                                     QObject* parent)
    : QObject(parent),
      folderFd_(folderFd),
      listening_(ListenAt(folderFd)),
      spare_(OpenSpare()),
      maxCallers_(CallersWithinLimit()),
      onCall_(std::move(onCall)) {
    if (!listening_.IsOpen()) return;
    accepting_ = new QSocketNotifier(listening_.Get(), QSocketNotifier::Read, this);
    connect(accepting_, &QSocketNotifier::activated, this, [this] { AcceptWaitingCalls(); });
}

FirstCopyListener::~FirstCopyListener() {
    callers_.clear();
    if (listening_.IsOpen()) ::unlinkat(folderFd_, kSocketName, 0);
}

bool FirstCopyListener::IsListening() const {
    return listening_.IsOpen();
}

void FirstCopyListener::AcceptWaitingCalls() {
    while (callers_.size() < maxCallers_) {
        UniqueFd fd(::accept4(listening_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!fd.IsOpen()) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE) {
                if (DropWaitingCall()) continue;
                // Not even that: look again in a moment rather than spin.
                accepting_->setEnabled(false);
                QTimer::singleShot(ClockMs(kRetryMs), this, [this] { accepting_->setEnabled(true); });
            }
            // Nothing more waits, or nothing more can be done now.
            return;
        }
        auto caller = std::make_unique<Caller>();
        Caller& c = *caller;
        c.fd = std::move(fd);
        c.readable = std::make_unique<QSocketNotifier>(c.fd.Get(), QSocketNotifier::Read);
        connect(c.readable.get(), &QSocketNotifier::activated, this, [this, &c] { ReadFrom(c); });
        c.patience = std::make_unique<QTimer>();
        c.patience->setSingleShot(true);
        connect(c.patience.get(), &QTimer::timeout, this,
                [this, &c] { Finish(c, std::nullopt); });
        c.patience->start(ClockMs(kCallerPatienceMs));
        callers_.push_back(std::move(caller));
    }
    // Served to the limit: the rest wait in the queue until a caller is done.
    accepting_->setEnabled(false);
}

bool FirstCopyListener::DropWaitingCall() {
    // No descriptor for the call: take it with the spare one and hang up on it.
    spare_.Close();
    UniqueFd dropped(::accept4(listening_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
    const bool taken = dropped.IsOpen();
    dropped.Close();
    spare_ = OpenSpare();
    return taken && spare_.IsOpen();
}

void FirstCopyListener::ReadFrom(Caller& caller) {
    char buffer[4096];
    while (true) {
        const ssize_t n = ::read(caller.fd.Get(), buffer, sizeof buffer);
        if (n > 0) {
            caller.received.append(buffer, n);
            if (caller.received.size() > kMaxCallBytes) return Finish(caller, std::nullopt);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        // The caller hung up: the call is complete (a read error drops it).
        return Finish(caller, n == 0 ? CallFrom(caller.received) : std::nullopt);
    }
}

void FirstCopyListener::Finish(Caller& caller, std::optional<Call> call) {
    // Its notifier and timer may be the ones running this: they go once the event loop is back.
    caller.readable->setEnabled(false);
    caller.patience->stop();
    caller.readable.release()->deleteLater();
    caller.patience.release()->deleteLater();
    callers_.remove_if([&](const auto& held) { return held.get() == &caller; });
    accepting_->setEnabled(true);
    // The call runs from the event loop, not from inside the listener: it may open a box.
    if (call && onCall_) QTimer::singleShot(0, this, [this, file = *call] { onCall_(file); });
}

bool CallFirstCopy(int folderFd, const FirstCopyListener::Call& file) {
    const std::optional<sockaddr_un> address = SocketAddress(folderFd);
    UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!address || !socket.IsOpen()) return false;
    // Each step waits this long at most: connecting while the listener's queue is full, and
    // each write the listener does not read.
    const int patienceMs = ClockMs(kCallTimeoutMs);
    const timeval patience{.tv_sec = patienceMs / 1000, .tv_usec = (patienceMs % 1000) * 1000};
    if (::setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience) != 0)
        return false;
    int connected;
    do {
        connected =
            ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    } while (connected != 0 && errno == EINTR);
    if (connected != 0) return false;
    const QByteArray bytes = CallBytes(file);
    for (qsizetype sent = 0; sent < bytes.size();) {
        // A listener that has gone is a failed call, not a signal that ends this process.
        const ssize_t n = ::send(socket.Get(), bytes.constData() + sent,
                                 size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += n;
    }
    // Hanging up, as the socket closes, completes the call.
    return true;
}

void ShowAlreadyRunningNotice(QWidget* desk, const QString& text) {
    static QPointer<DeskFrame> open;
    // A call while one is shown: the new notice takes its place.
    if (open) open->content()->close();
    auto* box = new QMessageBox(QMessageBox::Information, "Discora", text, QMessageBox::Ok);
    open = new DeskFrame(desk, box);
    ShowNoticeOnDesk(open, kNoticeMs);
}

}  // namespace discora
