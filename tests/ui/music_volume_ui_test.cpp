/*
 * Triggers the Options menu's actions on a running game and checks what follows in game, in the
 * test services and in the windows that open. The music tests read game.MusicOn together with the
 * log of played tunes, the volume test follows the two routes behind one menu entry, and the
 * keyboard test checks that keys typed in the dialog reach game. services.midiOutput is set before
 * StartGame, because the music starts with the game.
 */
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>

#include "dialogs/keyboard_dialog.h"
#include "dialogs/volume_window.h"
#include "ui/game_fixture.h"

namespace discora::test {
namespace {

// The Options menu's music, volume and keyboard entries through the real game window.
class OptionsMenuTest : public GameWindowTest {};

TEST_F(OptionsMenuTest, MusicStartsWithTheFirstTuneOnlyWhereMidiCanPlay) {
    for (bool midi : {false, true}) {
        SCOPED_TRACE(midi ? "MIDI output" : "no MIDI output");
        // GoogleTest calls SetUp once per test, so each pass rebuilds the window by hand to start
        // from a fresh one.
        TearDown();
        SetUp();
        services.music.log.clear();  // the closed window's music stopped
        services.midiOutput = midi;
        StartGame();
        EXPECT_EQ(game.MusicOn, midi ? 1 : 0);
        EXPECT_EQ(form->action(Menu::Music)->isChecked(), midi);
        EXPECT_EQ(services.music.log, midi ? std::vector<std::string>{"play discora1.mid"}
                                           : std::vector<std::string>{});
    }
}

TEST_F(OptionsMenuTest, TheMenuSwitchesTheMusicAndTunesFollowEachOther) {
    services.midiOutput = true;
    StartGame();
    // MusicOn carries the tune's number, with 0 for silence: when tune 1 is done, discora2.mid
    // plays and MusicOn goes from 1 to 2.
    services.music.End(kTuneDone);
    ASSERT_TRUE(WaitUntil([&] { return services.music.Playing(); }));
    EXPECT_EQ(services.music.log.back(), "play discora2.mid");
    EXPECT_EQ(game.MusicOn, 2);

    form->action(Menu::Music)->trigger();
    EXPECT_FALSE(form->action(Menu::Music)->isChecked());
    EXPECT_EQ(game.MusicOn, 0);
    EXPECT_FALSE(services.music.Playing());

    form->action(Menu::Music)->trigger();
    EXPECT_TRUE(form->action(Menu::Music)->isChecked());
    EXPECT_EQ(services.music.log.back(), "play discora2.mid");
    // Unlike kTuneDone, a failed tune starts no successor: the music goes off and the menu's check
    // mark with it.
    services.music.End(kTuneFailed);
    EXPECT_FALSE(form->action(Menu::Music)->isChecked());
    EXPECT_EQ(game.MusicOn, 0);
}

TEST_F(OptionsMenuTest, AdjustVolumeOpensTheDesktopMixerOrOurOwnWindow) {
    StartGame();
    services.desktopMixer = true;
    form->action(Menu::Volume)->trigger();
    EXPECT_EQ(Count("desktop mixer"), 1);
    EXPECT_EQ(OpenWindow<VolumeWindow>(), nullptr);

    services.desktopMixer = false;
    form->action(Menu::Volume)->trigger();
    VolumeWindow* volume = OpenWindow<VolumeWindow>();
    ASSERT_NE(volume, nullptr);
    // Moving a slider takes effect at once; the volumes are read with no OK step in between.
    volume->music->setValue(40);
    volume->effects->setValue(70);
    EXPECT_EQ(services.volumes.music, 40);
    EXPECT_EQ(services.volumes.effects, 70);
    QTest::keyClick(volume->music, Qt::Key_F1);
    EXPECT_EQ(Count("help 0"), 1) << "F1 in the volume window opens the help's contents";
    QTest::keyClick(volume->music, Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([&] { return OpenWindow<VolumeWindow>() == nullptr; }))
        << "Escape closes the volume window";
}

TEST_F(OptionsMenuTest, CustomizeKeyboardHidesTheGameWindowUntilItsOkAppliesTheKeys) {
    StartGame();
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    form->action(Menu::Keyboard)->trigger();
    form->action(Menu::KeyboardCustom)->trigger();
    KeyCustom* dialog = OpenWindow<KeyCustom>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(form->isVisible());
    // Typed in lower case to show that the key is stored in upper case: i becomes I.
    dialog->TextUp->setText("i");
    dialog->Check1->setChecked(false);
    dialog->OkClick();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(game.UpKey, "I");
    EXPECT_EQ(game.ArrowKeysOn, kFalse);
}

}  // namespace
}  // namespace discora::test
