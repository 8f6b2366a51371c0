#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QWidget;

namespace discora {

// Lets a second start of the game bring the running copy to the front. The running copy listens
// on a local socket in its private folder; a second start calls it there and ends. Both reach
// the socket through their own open handle on the folder, so the socket's name stays short
// whatever the folder's path, and a folder swapped after start-up is not reached.
class FirstCopyListener : public QObject {
  public:
    // Listens in the open folder `folderFd`; `onCall` runs on the event loop for each call, with
    // the saved game the caller passed on (empty when it passed none).
    FirstCopyListener(int folderFd, std::function<void(const QString& file)> onCall,
                      QObject* parent = nullptr);

    bool IsListening() const;

  private:
    QLocalServer* server_;
    std::function<void(const QString&)> onCall_;
};

// Calls the copy listening in the open folder `folderFd` and passes on `file` (an absolute path,
// or empty); false when none answers in time.
bool CallFirstCopy(int folderFd, const QString& file = QString());

// What the running copy shows when another start called it: `text` in a box titled "Discora"
// over `owner`, which does not wait for its answer. A call while it is open brings the same box
// forward.
void ShowAlreadyRunningNotice(QWidget* owner, const QString& text);

}  // namespace discora
