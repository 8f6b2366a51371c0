// The game's sound against a real sound server that freezes (SIGSTOP), and one that is killed
// and started again: the game's thread must go on serving events and hearing of every effect's
// end, and the sound must come back by itself. Each case has a server of its own; the effects
// go through the game's services, as the game window plays them.

#include <gtest/gtest.h>

#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "game/music.h"
#include "platform/fluid_music.h"
#include "platform/game_clock.h"
#include "platform/qt_services.h"
#include "platform/soundfont.h"
#include "support/private_sound_server.h"
#include "support/qt_wait.h"

namespace discora::test {
namespace {

const std::string kEffect = std::string(DISCORA_ASSETS_DIR) + "/sounds/place.trb";
const std::string kTune = std::string(DISCORA_ASSETS_DIR) + "/" + kFirstTune;

// Whether the game's thread serves an event posted now.
bool ServesEvents() {
    bool served = false;
    QTimer::singleShot(0, [&] { served = true; });
    return WaitUntil([&] { return served; }, 5000);
}

class SoundServer : public ::testing::Test {
  protected:
    void SetUp() override {
        const QString missing = PrivateSoundServer::Missing();
        if (!missing.isEmpty()) GTEST_SKIP() << missing.toStdString();
        ASSERT_TRUE(server_.Start()) << "the private sound server did not start";
        // The stream closes 0.6 s after an effect instead of 3 s.
        SetClockScale(0.2);
    }
    void TearDown() override { SetClockScale(1); }

    // Plays the effect; true once its end has been reported.
    bool PlayEffect(QtServices& services) {
        bool ended = false;
        services.PlayEffect(kEffect, [&] { ended = true; });
        return WaitUntil([&] { return ended; }, 15000);
    }

    PrivateSoundServer server_;
};

TEST_F(SoundServer, AFrozenServerHoldsUpNeitherTheGameNorTheEndOfAnEffect) {
    QtServices services;
    ASSERT_TRUE(services.HasAudioOutput());
    ASSERT_TRUE(PlayEffect(services));
    // The stream has closed: the next effect opens a new one, which a frozen server never
    // answers.
    ASSERT_TRUE(WaitUntil([] { return PrivateSoundServer::Streams() == 0; }, 10000));
    server_.Stop();

    bool ended = false;
    services.PlayEffect(kEffect, [&] { ended = true; });
    EXPECT_TRUE(ServesEvents()) << "the game's thread waits on the frozen server";
    EXPECT_TRUE(WaitUntil([&] { return ended; }, 15000)) << "the effect never ended";
    EXPECT_TRUE(ServesEvents());
    EXPECT_TRUE(PlayEffect(services)) << "a later effect never ended";
    EXPECT_TRUE(services.HasAudioOutput()) << "the last answer, while the server is frozen";

    // The server goes on: the stream the frozen server held up closes unused, and the next
    // effect is heard.
    server_.Continue();
    ASSERT_TRUE(WaitUntil([] { return PrivateSoundServer::Streams() == 0; }, 10000));
    bool heard = false;
    services.PlayEffect(kEffect, [&] { heard = PrivateSoundServer::Streams() > 0; });
    EXPECT_TRUE(WaitUntil([&] { return heard; }, 15000))
        << "no stream of the game after the server went on";
}

TEST_F(SoundServer, AfterARestartTheEffectsComeBackByThemselves) {
    QtServices services;
    ASSERT_TRUE(services.HasAudioOutput());
    // Killed while an effect plays.
    bool ended = false;
    services.PlayEffect(kEffect, [&] { ended = true; });
    ASSERT_TRUE(WaitUntil([] { return PrivateSoundServer::Streams() > 0; }, 10000));
    server_.Kill();
    EXPECT_TRUE(WaitUntil([&] { return ended; }, 15000)) << "the effect never ended";
    EXPECT_TRUE(PlayEffect(services)) << "an effect without a server never ended";

    // Away for longer than a reconnection attempt on a timer would wait.
    RunEventsFor(5000);
    EXPECT_TRUE(PlayEffect(services)) << "an effect long after the server went away never ended";
    ASSERT_TRUE(server_.Restart());
    // The first effect after the server is back opens a stream on it.
    bool heard = false;
    services.PlayEffect(kEffect, [&] { heard = PrivateSoundServer::Streams() > 0; });
    ASSERT_TRUE(WaitUntil([&] { return heard; }, 15000))
        << "the effects stayed silent after the server came back";
}

// What a tune's end reported.
struct TuneEnd {
    std::optional<int> code;
};

class MusicOnSoundServer : public SoundServer {
  protected:
    void SetUp() override {
        if (FindGmSoundFont().empty()) GTEST_SKIP() << "no GM SoundFont installed";
        SoundServer::SetUp();
    }
    void PlayTune(FluidMusic& music, TuneEnd& end) {
        end.code.reset();
        music.Play(kTune, [&end](int code) { end.code = code; });
    }
};

TEST_F(MusicOnSoundServer, AKilledServerEndsTheTuneAndTheNextPlaysOnceItIsBack) {
    FluidMusic music;
    TuneEnd end;
    PlayTune(music, end);
    ASSERT_TRUE(WaitUntil([] { return PrivateSoundServer::Streams() > 0; }, 10000));
    server_.Kill();
    // Not silent for ever with the music on: the tune ends, and the game moves on (to the next
    // tune, or the music off when that cannot play).
    ASSERT_TRUE(WaitUntil([&] { return end.code.has_value(); }, 15000))
        << "the tune never ended after the server went away";
    ASSERT_TRUE(server_.Restart());
    music.Close();
    PlayTune(music, end);
    EXPECT_TRUE(WaitUntil([] { return PrivateSoundServer::Streams() > 0; }, 10000))
        << "the next tune did not play on the server that came back";
    EXPECT_FALSE(end.code) << "the next tune ended at once";
}

TEST_F(MusicOnSoundServer, AFrozenServerHoldsUpNeitherTheGameNorItsEnd) {
    auto music = std::make_unique<FluidMusic>();
    TuneEnd end;
    PlayTune(*music, end);
    ASSERT_TRUE(WaitUntil([] { return PrivateSoundServer::Streams() > 0; }, 10000));
    server_.Stop();
    // The tune counts as played out once the output has stopped asking for it; switching the
    // music off and on, and going away, do not wait for the server.
    ASSERT_TRUE(WaitUntil([&] { return end.code.has_value(); }, 15000));
    music->Close();
    PlayTune(*music, end);
    EXPECT_TRUE(ServesEvents());
    music.reset();
    EXPECT_TRUE(ServesEvents());
    server_.Continue();
}

}  // namespace
}  // namespace discora::test
