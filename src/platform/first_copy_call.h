#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <list>
#include <memory>
#include <optional>

#include "files/safe_file.h"

class QSocketNotifier;
class QWidget;

namespace discora {

// Lets a second start of the game bring the running copy to the front. The running copy listens
// on a local socket in its private folder; a second start calls it there and ends. Both reach
// the socket through their own open handle on the folder, so the socket's name stays short
// whatever the folder's path, and a folder swapped after start-up is not reached.
//
// Whoever calls, the running copy keeps listening: it serves a few calls at once and leaves the
// others waiting in the system's queue, drops a caller that has not finished its call in a
// couple of seconds, and drops a call it has no descriptor for instead of closing the socket.
class FirstCopyListener : public QObject {
  public:
    // What a call passes on: nothing, or the name of the saved game the second start was given
    // (absolute, unless the second start could not make it so).
    using Call = std::optional<QString>;

    // Listens in the open folder `folderFd`; `onCall` runs on the event loop for each call.
    FirstCopyListener(int folderFd, std::function<void(const Call& file)> onCall,
                      QObject* parent = nullptr);
    ~FirstCopyListener() override;

    bool IsListening() const;

  private:
    struct Caller;

    void AcceptWaitingCalls();
    bool DropWaitingCall();
    void ReadFrom(Caller& caller);
    void Finish(Caller& caller, std::optional<Call> call);

    int folderFd_;
    UniqueFd listening_;
    // Kept open to be let go when the process runs out of descriptors, so that the call then
    // waiting can be taken and dropped rather than left to wake the listener again and again.
    UniqueFd spare_;
    QSocketNotifier* accepting_ = nullptr;
    std::list<std::unique_ptr<Caller>> callers_;
    std::size_t maxCallers_;
    std::function<void(const Call&)> onCall_;
};

// Calls the copy listening in the open folder `folderFd` and passes on `file`; false when none
// answers in time.
bool CallFirstCopy(int folderFd, const FirstCopyListener::Call& file = std::nullopt);

// What the running copy shows when another start called it: `text` in a notice titled "Discora"
// on `desk`, above its boxes and without taking the keys from them; it goes by itself after a
// few seconds, at the next key or by its OK. A call while it is shown replaces it.
void ShowAlreadyRunningNotice(QWidget* desk, const QString& text);

}  // namespace discora
