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

}  // namespace

FirstCopyListener::FirstCopyListener(int folderFd, std::function<void()> onCall, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), onCall_(std::move(onCall)) {
    // Only the copy that holds the lock listens, so a socket already there was left behind.
    QLocalServer::removeServer(SocketName(folderFd));
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = server_->nextPendingConnection()) {
            caller->disconnectFromServer();
            caller->deleteLater();
            if (onCall_) onCall_();
        }
    });
    server_->listen(SocketName(folderFd));
}

bool FirstCopyListener::IsListening() const {
    return server_->isListening();
}

bool CallFirstCopy(int folderFd) {
    QLocalSocket socket;
    socket.connectToServer(SocketName(folderFd));
    return socket.waitForConnected(ClockMs(kCallTimeoutMs));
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
