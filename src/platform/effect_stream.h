#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QIODevice>
#include <functional>

class QAudioSink;

namespace discora {

// Plays sound effects through one audio stream that stays open and carries silence between
// effects. A sound server drops the start of every new stream, which would be all of a short
// effect; an open stream also starts an effect without delay.
class EffectStream : public QIODevice {
    Q_OBJECT
  public:
    explicit EffectStream(QObject* parent);
    ~EffectStream() override;

    // Plays samples in format; done runs once they have been heard, or at once when the stream
    // cannot be opened. An effect still playing is cut short and reported done.
    void Play(const QAudioFormat& format, QByteArray samples, std::function<void()> done);

    // Opens the stream ahead of the first effect. False when no stream can be opened.
    bool Open(const QAudioFormat& format);
    // The format of the game's own effects.
    static QAudioFormat UsualFormat();

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    void Finish();

    QAudioSink* sink_ = nullptr;
    QAudioFormat format_;
    QByteArray samples_;
    qint64 position_ = 0;
    std::function<void()> done_;
};

}  // namespace discora
