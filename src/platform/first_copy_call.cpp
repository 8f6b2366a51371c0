#include "platform/first_copy_call.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPointer>

#include "platform/game_clock.h"

namespace discora {

namespace {

// The socket in the folder, named through this process's handle on the folder.
QString SocketName(int folderFd) {
    return QStringLiteral("/proc/self/fd/%1/discora.sock").arg(folderFd);
}

constexpr int kCallTimeoutMs = 2000;

// A call carries at most one path; anything longer is not a call of ours.
constexpr qint64 kMaxCallBytes = 64 * 1024;

}  // namespace

FirstCopyListener::FirstCopyListener(int folderFd, std::function<void(const QString&)> onCall,
                                     QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), onCall_(std::move(onCall)) {
    // Only the copy that holds the lock listens, so a socket already there was left behind.
    QLocalServer::removeServer(SocketName(folderFd));
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = server_->nextPendingConnection()) {
            // The caller writes the file's path, if any, and hangs up: the call is complete when
            // it has gone.
            auto* received = new QByteArray;
            connect(caller, &QLocalSocket::readyRead, caller, [caller, received] {
                received->append(caller->readAll());
                if (received->size() > kMaxCallBytes) caller->abort();
            });
            connect(caller, &QLocalSocket::disconnected, this, [this, caller, received] {
                received->append(caller->readAll());
                const QString file =
                    received->size() > kMaxCallBytes ? QString() : QString::fromUtf8(*received);
                delete received;
                caller->deleteLater();
                if (onCall_) onCall_(file);
            });
        }
    });
    server_->listen(SocketName(folderFd));
}

bool FirstCopyListener::IsListening() const {
    return server_->isListening();
}

bool CallFirstCopy(int folderFd, const QString& file) {
    QLocalSocket socket;
    socket.connectToServer(SocketName(folderFd));
    if (!socket.waitForConnected(ClockMs(kCallTimeoutMs))) return false;
    socket.write(file.toUtf8());
    if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(ClockMs(kCallTimeoutMs)))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(ClockMs(kCallTimeoutMs));
    return true;
}

void ShowAlreadyRunningNotice(QWidget* owner, const QString& text) {
    static QPointer<QMessageBox> open;
    if (!open) {
        open = new QMessageBox(QMessageBox::Information, "Discora", text, QMessageBox::Ok, owner);
        open->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint);
        open->setAttribute(Qt::WA_DeleteOnClose);
        // Modeless: whatever the game was doing goes on underneath.
        open->setWindowModality(Qt::NonModal);
    }
    open->show();
    open->raise();
    open->activateWindow();
}

}  // namespace discora
