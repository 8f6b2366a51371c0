#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <functional>

#include "platform/effect_output.h"

struct pa_simple;

namespace discora {

// Plays sound effects through one stream of the sound server, opened when an effect is asked for
// and closed after a quiet spell, so that no stream is held while the game waits (a laptop's
// sound card can then sleep). The placing sounds of a move and its reply come within the spell
// and share one stream. Each effect starts with a short stretch of silence: a sound server drops
// the start of a stream that starts, or starts again after running dry between effects, which
// would otherwise be the start of the effect.
// Each stream has a connection of its own, so a server that was restarted is found at the next
// stream. Its calls may wait on the sound server: the game uses it only on the effect thread
// (EffectPlayer).
class EffectStream : public QObject, public EffectOutput {
  public:
    explicit EffectStream(QObject* parent = nullptr);
    ~EffectStream() override;

    bool Exists() override;
    bool Open(const AudioFormat& format) override;
    // Opens the stream if needed and plays samples in format, returning once they have been
    // heard; done runs then (from a timer, never from inside this call), or at once when the
    // stream cannot be opened or written.
    void Play(const AudioFormat& format, QByteArray samples, std::function<void()> done) override;

    // Whether a stream is open now.
    bool IsOpen() const { return stream_ != nullptr; }

    // How long the stream stays open after the last effect ended, and the silence each effect
    // starts with.
    static constexpr int kQuietSpellMs = 3000;
    static constexpr int kLeadInMs = 80;
    // The stream's buffer: longer than any effect, so that writing one does not wait.
    static constexpr int kBufferMs = 1000;

  private:
    void Close();
    // Reports the playing effect done.
    void Finish();

    pa_simple* stream_ = nullptr;
    AudioFormat format_;
    std::function<void()> done_;
    QTimer heard_;  // reports the effect heard once Play has returned
    QTimer quiet_;  // closes the stream once the spell after the last effect has passed
};

}  // namespace discora
