#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QIODevice>
#include <QTimer>
#include <functional>

class QAudioSink;

namespace discora {

// Plays sound effects through one audio stream, opened when an effect is asked for and closed
// after a quiet spell, so that no stream is held while the game waits (a laptop's sound card can
// then sleep). The placing sounds of a move and its reply come within the spell and share one
// stream. A fresh stream starts with a short stretch of silence: a sound server drops the start
// of a new stream, which would otherwise be the start of the effect.
class EffectStream : public QIODevice {
    Q_OBJECT
  public:
    explicit EffectStream(QObject* parent);
    ~EffectStream() override;

    // Plays samples in format; done runs once they have been heard, or at once when the stream
    // cannot be opened. An effect still playing is cut short and reported done.
    void Play(const QAudioFormat& format, QByteArray samples, std::function<void()> done);

    // Whether a stream is open now.
    bool IsOpen() const { return sink_ != nullptr; }

    // How long the stream stays open after the last effect ended, and the silence a fresh stream
    // starts with.
    static constexpr int kQuietSpellMs = 3000;
    static constexpr int kLeadInMs = 80;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    // Opens a stream in format unless one is open in it; false when none can be opened.
    bool Open(const QAudioFormat& format);
    void Close();
    void Finish();
    char Silence() const;

    QAudioSink* sink_ = nullptr;
    QAudioFormat format_;
    QByteArray samples_;
    qint64 position_ = 0;
    std::function<void()> done_;
    QTimer quiet_;  // closes the stream once the spell after the last effect has passed
};

}  // namespace discora
