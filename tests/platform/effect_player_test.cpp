// The effect thread against scripted outputs: one whose sound server does not answer (a call
// that blocks until the test lets it go), one that never reports an effect heard, one that
// cannot open a stream. The game's thread must go on serving its events, learn of every
// effect's end, and never let a late effect play.

#include "platform/effect_player.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "support/qt_wait.h"

namespace discora {
namespace {

constexpr int kRate = 8000;
constexpr int kEffectMs = 100;

AudioFormat Format() {
    return {.sampleRate = kRate, .channels = 1, .sample = AudioFormat::Sample::UInt8};
}

QByteArray Effect() {
    return QByteArray(kRate * kEffectMs / 1000, char(0x80));
}

// What the scripted output does, set by the test and seen on the effect thread.
struct Script {
    std::mutex mutex;
    std::condition_variable released;
    bool blocked = false;    // Open waits until the test lets it go
    bool opens = true;       // Open succeeds
    bool reportsEnd = true;  // Play reports the effect heard at once
    bool exists = true;      // Exists answers
    int opened = 0;          // Open calls begun
    int played = 0;          // Play calls
    bool outputDestroyed = false;

    void Block() {
        std::lock_guard lock(mutex);
        blocked = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex);
            blocked = false;
        }
        released.notify_all();
    }
    int Opened() {
        std::lock_guard lock(mutex);
        return opened;
    }
    int Played() {
        std::lock_guard lock(mutex);
        return played;
    }
};

class ScriptedOutput : public EffectOutput {
  public:
    explicit ScriptedOutput(std::shared_ptr<Script> script) : script_(std::move(script)) {}
    ~ScriptedOutput() override {
        std::lock_guard lock(script_->mutex);
        script_->outputDestroyed = true;
    }
    bool Exists() override {
        std::unique_lock lock(script_->mutex);
        script_->released.wait(lock, [&] { return !script_->blocked; });
        return script_->exists;
    }
    bool Open(const AudioFormat&) override {
        std::unique_lock lock(script_->mutex);
        ++script_->opened;
        script_->released.wait(lock, [&] { return !script_->blocked; });
        return script_->opens;
    }
    void Play(const AudioFormat&, QByteArray, std::function<void()> done) override {
        bool reportsEnd;
        {
            std::lock_guard lock(script_->mutex);
            ++script_->played;
            reportsEnd = script_->reportsEnd;
        }
        held_ = std::move(done);
        if (reportsEnd) std::exchange(held_, nullptr)();
    }

  private:
    std::shared_ptr<Script> script_;
    std::function<void()> held_;  // an effect that never ends
};

class EffectThread : public ::testing::Test {
  protected:
    std::unique_ptr<EffectPlayer> MakePlayer() {
        return std::make_unique<EffectPlayer>(
            [script = script_] { return std::make_unique<ScriptedOutput>(script); });
    }
    // Plays an effect; the flag turns true when its end is reported.
    void Play(EffectPlayer& player, bool& ended) {
        ended = false;
        player.Play(Format(), Effect(), [&ended] { ended = true; });
    }
    // Whether the game's thread serves an event posted now.
    static bool ServesEvents() {
        bool served = false;
        QTimer::singleShot(0, [&] { served = true; });
        return WaitUntil([&] { return served; }, 5000);
    }

    std::shared_ptr<Script> script_ = std::make_shared<Script>();
};

TEST_F(EffectThread, AnOutputThatReportsTheEndEndsTheEffectThroughTheQueue) {
    auto player = MakePlayer();
    EXPECT_TRUE(player->HasOutput());
    bool ended = false;
    Play(*player, ended);
    EXPECT_FALSE(ended) << "never from inside Play";
    ASSERT_TRUE(WaitUntil([&] { return ended; }, 5000));
    EXPECT_EQ(script_->Played(), 1);
}

TEST_F(EffectThread, AStuckServerHoldsNeitherTheGameNorTheEffectsEnd) {
    auto player = MakePlayer();
    ASSERT_TRUE(player->HasOutput());
    script_->Block();
    bool first = false;
    Play(*player, first);
    ASSERT_TRUE(WaitUntil([&] { return script_->Opened() == 1; }, 5000));
    EXPECT_TRUE(ServesEvents()) << "the game's thread waits on the stuck output";
    // The effect's own length and the margin: then it counts as ended.
    ASSERT_TRUE(WaitUntil([&] { return first; }, 10000));

    // Further effects, and the question whether there is an output, do not queue up behind the
    // stuck call: they end on the game's own clock, and the output never sees them.
    bool second = false;
    Play(*player, second);
    EXPECT_TRUE(player->HasOutput()) << "the last answer, while the output is stuck";
    ASSERT_TRUE(WaitUntil([&] { return second; }, 10000));
    EXPECT_EQ(script_->Opened(), 1);

    // The server answers again: the effect that waited for it is past its time and is not
    // played late; the next one plays.
    script_->Release();
    ASSERT_TRUE(WaitUntil([&] { return !player->Busy(); }, 5000));
    EXPECT_EQ(script_->Played(), 0) << "an effect played after its time";
    bool third = false;
    Play(*player, third);
    ASSERT_TRUE(WaitUntil([&] { return third; }, 5000));
    EXPECT_EQ(script_->Played(), 1);
}

TEST_F(EffectThread, AStreamThatNeverReportsTheEndStillEndsTheEffect) {
    script_->reportsEnd = false;
    auto player = MakePlayer();
    bool first = false, second = false;
    Play(*player, first);
    ASSERT_TRUE(WaitUntil([&] { return first; }, 10000));
    // The output is not stuck, only silent: the next effect reaches it.
    Play(*player, second);
    ASSERT_TRUE(WaitUntil([&] { return second; }, 10000));
    EXPECT_EQ(script_->Played(), 2);
}

TEST_F(EffectThread, AnOutputThatCannotOpenEndsEachEffectAndIsTriedAgainAtTheNext) {
    script_->opens = false;
    auto player = MakePlayer();
    bool first = false, second = false;
    Play(*player, first);
    ASSERT_TRUE(WaitUntil([&] { return first; }, 5000));
    EXPECT_EQ(script_->Played(), 0);
    {
        std::lock_guard lock(script_->mutex);
        script_->opens = true;  // the server is back
    }
    Play(*player, second);
    ASSERT_TRUE(WaitUntil([&] { return second; }, 5000));
    EXPECT_EQ(script_->Opened(), 2);
    EXPECT_EQ(script_->Played(), 1);
}

TEST_F(EffectThread, AnEffectStillPlayingIsCutShortAndReportedOnce) {
    script_->reportsEnd = false;
    auto player = MakePlayer();
    int firstEnds = 0;
    bool second = false;
    player->Play(Format(), Effect(), [&] { ++firstEnds; });
    Play(*player, second);
    EXPECT_EQ(firstEnds, 1);
    ASSERT_TRUE(WaitUntil([&] { return second; }, 10000));
    RunEventsFor(200);
    EXPECT_EQ(firstEnds, 1);
}

TEST_F(EffectThread, GoingAwayDoesNotWaitForAStuckOutput) {
    auto player = MakePlayer();
    ASSERT_TRUE(player->HasOutput());
    script_->Block();
    bool ended = false;
    Play(*player, ended);
    ASSERT_TRUE(WaitUntil([&] { return script_->Opened() == 1; }, 5000));
    player.reset();  // would hang here if it joined the stuck thread
    // The thread ends once the server answers, with the output it owns; the player's end report
    // goes nowhere.
    script_->Release();
    EXPECT_TRUE(WaitUntil(
        [&] {
            std::lock_guard lock(script_->mutex);
            return script_->outputDestroyed;
        },
        5000));
    RunEventsFor(100);
    EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace discora
