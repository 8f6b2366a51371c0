/*
 * Drives the music through tune endings, a failure and menu clicks on a fake device, then compares
 * the device's log with g.MusicOn, where 0 is silence, 1 the first tune and 2 the second. Pauses
 * take no real time: the fixture stores the callback that would follow, and EndPause runs it. That
 * lets a test put clicks between the end of one tune and the start of the next.
 */
#include "game/music.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "support/fake_music.h"
#include "support/recording_controls.h"

namespace discora::test {
namespace {

// The music with a fake device; the pause between tunes waits until the test ends it.
class MusicTest : public ::testing::Test {
  protected:
    MusicTest() { g.AppDir = "/game"; }
    // What the music's menu item was asked to show.
    std::vector<std::string> CheckMarks() const {
        std::vector<std::string> marks;
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a plain prefix test.
        for (const auto& line : controlsLog)
            if (line.rfind("music ", 0) == 0) marks.push_back(line);
        return marks;
    }
    // Ends the oldest pause still running.
    void EndPause() {
        ASSERT_FALSE(pauses.empty());
        // Taken out of the queue before it is called, so the callback may queue another pause
        // without disturbing the one being run.
        auto then = std::move(pauses.front());
        pauses.pop_front();
        then();
    }

    // The order of these members matters: `controls` needs its log, and `music` uses the game, the
    // controls, the device and both pause lists, so it is built last and destroyed first.
    GameState g;
    std::vector<std::string> controlsLog;
    RecordingControls controls{controlsLog};
    FakeMusic device;
    std::deque<std::function<void()>> pauses;
    std::vector<int> pauseLengths;
    Music music{g, controls, device, [this](int ms, std::function<void()> then) {
                    pauseLengths.push_back(ms);
                    pauses.push_back(std::move(then));
                }};
};

TEST_F(MusicTest, TunesAlternateWithAPauseBetweenThem) {
    g.MusicOn = 1;
    music.Start();
    std::vector<int> musicOn{g.MusicOn};
    for (int i = 0; i < 3; ++i) {
        device.End(kTuneDone);
        EXPECT_FALSE(device.Playing()) << "the next tune waits for the pause";
        EndPause();
        musicOn.push_back(g.MusicOn);
    }
    // The starting value, then one entry after each of the three pauses. The device log ends
    // without a "close" because the fourth tune is still playing.
    EXPECT_EQ(musicOn, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(device.log,
              (std::vector<std::string>{"play discora1.mid", "close", "play discora2.mid", "close",
                                        "play discora1.mid", "close", "play discora2.mid"}));
    EXPECT_EQ(pauseLengths, (std::vector<int>{2000, 2000, 2000}));
    EXPECT_TRUE(CheckMarks().empty()) << "the check mark stays";
}

TEST_F(MusicTest, StartPlaysNothingWhenTheSettingsHaveMusicOff) {
    g.MusicOn = 0;
    music.Start();
    EXPECT_TRUE(device.log.empty());
}

TEST_F(MusicTest, AFailureSwitchesTheMusicOffWithoutAPause) {
    g.MusicOn = 2;
    music.Start();
    device.End(kTuneFailed);
    EXPECT_EQ(g.MusicOn, 0);
    EXPECT_EQ(CheckMarks(), (std::vector<std::string>{"music unchecked"}));
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(device.log.back(), "close");
}

TEST_F(MusicTest, SwitchedOnFromTheMenuItStartsWithTheSecondTune) {
    g.MusicOn = 1;
    music.Start();
    device.End(kTuneDone);
    EndPause();  // the second tune now plays
    // The argument acts as the check mark before the click: true switches the music off, false
    // switches it on.
    music.MenuClick(true);
    EXPECT_EQ(g.MusicOn, 0);
    EXPECT_FALSE(device.Playing());
    music.MenuClick(false);
    EXPECT_EQ(g.MusicOn, 2);
    EXPECT_EQ(device.log.back(), "play discora2.mid");
    EXPECT_EQ(CheckMarks(), (std::vector<std::string>{"music unchecked", "music checked"}));
}

TEST_F(MusicTest, SwitchedOffDuringThePauseItStaysOffAndAgreesWithItsCheckMark) {
    g.MusicOn = 1;
    music.Start();
    device.End(kTuneDone);
    music.MenuClick(true);
    // The pause set before the click is still queued, so its callback must notice that the music
    // is now off.
    EndPause();
    EXPECT_FALSE(device.Playing());
    EXPECT_EQ(g.MusicOn, 0);
    EXPECT_EQ(CheckMarks().back(), "music unchecked");
}

TEST_F(MusicTest, SwitchedOffAndOnDuringThePauseOnlyTheNewSecondTunePlays) {
    g.MusicOn = 2;
    music.Start();
    device.End(kTuneDone);
    music.MenuClick(true);
    music.MenuClick(false);
    // Taken after the restart, so anything the old pause does to the device shows as a difference.
    // Had that pause still counted, MusicOn would have moved on from 2 to 1.
    const auto before = device.log;
    EndPause();
    EXPECT_EQ(device.log, before) << "the old pause must not start a tune over the new one";
    EXPECT_EQ(g.MusicOn, 2);
    EXPECT_TRUE(device.Playing());
}

}  // namespace
}  // namespace discora::test
