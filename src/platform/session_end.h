#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace discora {

// The end of the player's session: SIGTERM and SIGHUP (a logout, a shutdown, a closed
// terminal), SIGINT, and the session manager's request to save before it ends the session.
// `onEnd` runs on the event loop (the signal itself only wakes the loop), so it may write files
// and end the program. While the watch lives it owns those signals; it gives them back to their
// default handling when it goes.
class SessionEndWatch : public QObject {
  public:
    explicit SessionEndWatch(std::function<void()> onEnd, QObject* parent = nullptr);
    ~SessionEndWatch() override;

  private:
    void Ended();

    std::function<void()> onEnd_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace discora
