#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/effect_output.h"

class QThread;

namespace discora {

// Plays the sound effects on a thread of its own, which owns the audio output: opening,
// writing and closing a stream may wait on the sound server, and a stopped server would
// otherwise hold up the game's thread. The game's thread never waits for that thread longer
// than a bound, and learns of an effect's end by a queued event, or from its own clock when the
// output does not report it: an effect counts as ended at the latest kEndMarginMs after its
// length.
class EffectPlayer : public QObject {
  public:
    // Makes the output; called on the effect thread.
    using MakeOutput = std::function<std::unique_ptr<EffectOutput>()>;

    explicit EffectPlayer(MakeOutput makeOutput, QObject* parent = nullptr);
    // Does not wait for an output that is stuck in the sound server: the thread is then left to
    // end on its own, with everything it uses.
    ~EffectPlayer() override;

    // Whether an audio output exists, as the effect thread finds it. Waits at most kAskBoundMs;
    // while the thread is stuck, the last answer it gave (none yet: false).
    bool HasOutput();

    // Plays samples in format. done runs once on this thread, never from inside this call: when
    // the output reports the effect heard or unplayable, or kEndMarginMs after the effect's
    // length (and the lead-in), whichever comes first. While the output is stuck in an earlier
    // call, the effect is not played and done runs at that time. An effect still playing is cut
    // short and reported done.
    void Play(const AudioFormat& format, QByteArray samples, std::function<void()> done);

    // Whether the effect thread is inside a call to the output, or has one queued: while the
    // sound server does not answer, this stays true.
    bool Busy() const;

    static constexpr int kEndMarginMs = 1000;
    static constexpr int kAskBoundMs = 3000;
    // How long destruction waits for the thread to end.
    static constexpr int kQuitBoundMs = 1000;

    // What the game's thread and the effect thread share (defined with the player).
    struct Shared;

  private:
    // The end of the effect with serial, reported by the output or by the deadline.
    void Ended(unsigned serial);

    std::shared_ptr<Shared> shared_;
    QThread* thread_ = nullptr;
    unsigned serial_ = 0;
    std::function<void()> done_;
    QTimer deadline_;  // the latest time the playing effect's end is waited for
    bool hasOutput_ = false;
};

}  // namespace discora
