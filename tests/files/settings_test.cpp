/*
 * Checks how the options of a GameState travel to and from discora.ini. Most tests write a file,
 * load it through the fixture and compare three things: the options as one line of text, the bytes
 * of the file afterwards, and the messages the recording window logged. The bytes show whether
 * loading rewrote the file, which it does for a missing or damaged one but not for a value that is
 * merely out of range or too long. The remaining tests save first, or make saving fail, and check
 * that the old file survives and that one message appears.
 */
#include "files/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/recording_window.h"
#include "support/scratch_folder.h"

namespace discora {
namespace {

using test::ReadBytes;
using test::RecordingWindow;
using test::ScratchFolder;
using test::WriteBytes;

// Spelled out here because the tests compare files byte for byte. Even the blank before the line
// end of item 3 counts.
const std::string kHeader =
    "This is the settings file for Discora.\r\n"
    "Do not modify this file directly.\r\n" +
    std::string(70, '-') +
    "\r\n"
    "This file contains settings used by Discora.\r\n"
    "This file can be automatically recreated by Discora.\r\n"
    "You may delete this file if:\r\n"
    "  1. You want to restore the settings used by Discora to their defaults.\r\n"
    "  2. Discora is unable to load or save your settings properly.\r\n"
    "  3. Discora gives you an error message involving this file. \r\n"
    "  4. You have UNINSTALLED Discora and this file has remained behind.\r\n" +
    std::string(70, '=') + "\r\n";

const std::string kDefaultFile = kHeader +
                                 "[Sound]\r\n"
                                 "Music=1\r\n"
                                 "[Level]\r\n"
                                 "LastLevel=1\r\n"
                                 "[Animations]\r\n"
                                 "Windows=True\r\n"
                                 "Counters=True\r\n"
                                 "[KeyBoard]\r\n"
                                 "UseKeyBoard=False\r\n"
                                 "UseArrowKeys=True\r\n"
                                 "LeftClick=Enter\r\n"
                                 "Up=W\r\n"
                                 "Down=S\r\n"
                                 "Left=A\r\n"
                                 "Right=D\r\n";

// A good file in which every value differs from its default; `music` and `windows` replace the
// values of those two keys.
std::string SettingsFile(const std::string& music = "2", const std::string& windows = "False") {
    // The sections and keys stand in the order in which SaveSettings writes them, so this is also
    // the file expected after saving these values. The two arguments go in unchecked, which lets
    // tests pass damaged ones.
    return kHeader + "[Sound]\r\nMusic=" + music +
           "\r\n[Level]\r\nLastLevel=3\r\n[Animations]\r\nWindows=" + windows +
           "\r\nCounters=False\r\n[KeyBoard]\r\nUseKeyBoard=True\r\nUseArrowKeys=False\r\n"
           "LeftClick=Q\r\nUp=I\r\nDown=K\r\nLeft=J\r\nRight=L\r\n";
}

// One entry as RecordingWindow logs it: the kind of message, the title in brackets, then the text.
const std::string kSaveError =
    "message critical [Discora - Save Settings Error] Discora could not save your settings. The "
    "file 'settings.ini' located in your Discora directory may be corrupted or may be locked by "
    "another utility. You may delete this file and try to re-run Discora.";

// The eleven options in one line, for comparing whole sets.
std::string Options(const GameState& g) {
    // Flags appear as their stored numbers, -1 for true and 0 for false, so a flag holding some
    // other non-zero value shows up as different.
    return "music " + std::to_string(g.MusicOn) + ", level " + std::to_string(g.Level) +
           ", windows " + std::to_string(g.AnimWindows) + ", counters " +
           std::to_string(g.AnimCounters) + ", keyboard " + std::to_string(g.KeyboardOn) +
           ", arrows " + std::to_string(g.ArrowKeysOn) + ", keys [" + g.ClickKey + "|" + g.UpKey +
           "|" + g.DownKey + "|" + g.LeftKey + "|" + g.RightKey + "]";
}

const std::string kDefaults =
    "music 1, level 1, windows -1, counters -1, keyboard 0, arrows -1, keys [Enter|W|S|A|D]";
// What SettingsFile() gives when read with its default arguments.
const std::string kFileValues =
    "music 2, level 3, windows 0, counters 0, keyboard -1, arrows 0, keys [Q|I|K|J|L]";

class Settings : public ::testing::Test {
  protected:
    Settings() {
        // Values unlike both the defaults and the test file, so that every option must be set.
        g.TempDir = folder.Path();
        g.MusicOn = 7;
        g.Level = 9;
        g.AnimWindows = 5;
        g.AnimCounters = 5;
        g.KeyboardOn = 5;
        g.ArrowKeysOn = 5;
        g.ClickKey = g.UpKey = g.DownKey = g.LeftKey = g.RightKey = "?";
    }

    // The callback reads midi through this when it is called, so a test can change midi between
    // two loads. It also counts the calls, for the test that wants one question per load.
    void Load() {
        LoadSettings(g, window, [this] {
            ++midiQueries;
            return midi;
        });
    }

    ScratchFolder folder;
    const std::string ini = folder / "discora.ini";
    GameState g;
    RecordingWindow window;
    bool midi = true;
    int midiQueries = 0;
};

TEST_F(Settings, NoFileGivesDefaultsAndWritesThem) {
    Load();
    EXPECT_EQ(Options(g), kDefaults);
    // A missing file is no error: the defaults are written out without a message.
    EXPECT_EQ(ReadBytes(ini), kDefaultFile);
    EXPECT_TRUE(window.log.empty());
}

TEST_F(Settings, GoodFileIsReadWithoutRewrite) {
    WriteBytes(ini, SettingsFile());
    Load();
    EXPECT_EQ(Options(g), kFileValues);
    EXPECT_EQ(ReadBytes(ini), SettingsFile());
}

TEST_F(Settings, DamagedValueResetsEverythingAndRewrites) {
    // Neither text is a number. An empty value counts as damage too, unlike a missing key, which
    // quietly gives its default.
    for (const std::string music : {"abc", ""}) {
        WriteBytes(ini, SettingsFile(music));
        Load();
        EXPECT_EQ(Options(g), kDefaults) << "Music=" << music;
        EXPECT_EQ(ReadBytes(ini), kDefaultFile) << "Music=" << music;
    }
    EXPECT_TRUE(window.log.empty());
}

TEST_F(Settings, DamagedValueInAFileThatCannotBeRewritten) {
    // The rows before the failing one and the failing one itself keep their defaults; the rows
    // after it come from the old file.
    struct Case {
        std::string file;
        std::string options;
    };
    // In the second case Windows=yes is the damaged row. Music=2 and LastLevel=3 are good but come
    // before it, so they fall back to 1 and 1, and Windows itself stays at -1. Counters and
    // everything behind it are taken from the file.
    const Case cases[] = {
        {SettingsFile("abc"),
         "music 1, level 3, windows 0, counters 0, keyboard -1, arrows 0, keys [Q|I|K|J|L]"},
        {SettingsFile("2", "yes"),
         "music 1, level 1, windows -1, counters 0, keyboard -1, arrows 0, keys [Q|I|K|J|L]"},
    };
    for (const Case& c : cases) {
        WriteBytes(ini, c.file);
        // The window is shared by both cases, so the first message has to go before the second
        // load.
        window.Clear();
        {
            test::NoFileGrowth full;
            Load();
        }
        EXPECT_EQ(window.log, std::vector<std::string>{kSaveError});
        EXPECT_EQ(Options(g), c.options);
        EXPECT_EQ(ReadBytes(ini), c.file);
        // The failed rewrite must not leave a temporary file beside the old one.
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"discora.ini"});
    }
}

TEST_F(Settings, FolderInTheFilesPlace) {
    // A folder with this name can be neither read as settings nor replaced by a file, so loading
    // ends with the defaults and the message about saving.
    ASSERT_EQ(::mkdir(ini.c_str(), 0700), 0);
    Load();
    EXPECT_EQ(Options(g), kDefaults);
    EXPECT_EQ(window.log, std::vector<std::string>{kSaveError});
}

TEST_F(Settings, Flags) {
    struct Case {
        std::string value;
        // 1 can serve as the mark for damage because a flag that is read comes out as either -1 or
        // 0.
        std::int16_t windows;  // 1: the file is damaged, every option resets
    };
    // A number is true unless it is zero, with no rounding first: 0.4 is true and -0.0 is false.
    // Words count in any case and with blanks around them, but must match as a whole, so "Tru" and
    // "True False" are damage.
    const Case cases[] = {
        {"0", kFalse}, {"-1", kTrue},  {"True", kTrue},   {"TRUE", kTrue},   {"fAlSe", kFalse},
        {"7", kTrue},  {"0.4", kTrue}, {"-0.0", kFalse},  {" True ", kTrue}, {"yes", 1},
        {"", 1},       {"Tru", 1},     {"True False", 1},
    };
    for (const Case& c : cases) {
        WriteBytes(ini, SettingsFile("2", c.value));
        Load();
        if (c.windows == 1) {
            EXPECT_EQ(Options(g), kDefaults) << "Windows=" << c.value;
            EXPECT_EQ(ReadBytes(ini), kDefaultFile) << "Windows=" << c.value;
        } else {
            EXPECT_EQ(g.AnimWindows, c.windows) << "Windows=" << c.value;
            // The default for Windows is true as well, so a true flag alone would not tell a file
            // that was read from one that was reset. Level 3 does, as the default is 1.
            EXPECT_EQ(g.Level, 3) << "Windows=" << c.value;
        }
    }
}

TEST_F(Settings, IntegersRoundHalvesToEven) {
    struct Case {
        std::string value;
        std::optional<std::int16_t> music;  // nothing: the file is damaged, every option resets
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is checked after
    // rounding, so 32767.4 fits as 32767 and -32768.5 as -32768, while 32767.5 becomes 32768 and
    // is damage. Signs, leading zeros, outer blanks and a point at either end are accepted;
    // exponents, hex, commas and a blank behind the sign are not.
    const Case cases[] = {
        {"2.5", 2},       {"3.5", 4},         {"-2.5", -2},       {"-3.5", -4},
        {"0.5", 0},       {"2.51", 3},        {"2.49", 2},        {"+6", 6},
        {" 12 ", 12},     {"007", 7},         {".5", 0},          {"7.", 7},
        {"32767", 32767}, {"-32768", -32768}, {"32767.4", 32767}, {"-32768.5", -32768},
        {"32768", {}},    {"32767.5", {}},    {"-32769", {}},     {"123456789", {}},
        {"1e3", {}},      {"0x10", {}},       {"1,5", {}},        {"- 1", {}},
        {".", {}},        {"-", {}},          {"1.2.3", {}},
    };
    for (const Case& c : cases) {
        WriteBytes(ini, SettingsFile(c.value));
        Load();
        if (c.music) {
            EXPECT_EQ(g.MusicOn, *c.music) << "Music=" << c.value;
            // A readable value is left as the player wrote it: "007" is not tidied to "7" by
            // loading.
            EXPECT_EQ(ReadBytes(ini), SettingsFile(c.value)) << "Music=" << c.value;
        } else {
            EXPECT_EQ(Options(g), kDefaults) << "Music=" << c.value;
        }
    }
}

TEST_F(Settings, LevelOutsideOneToFourBecomesOneWithoutRewrite) {
    const std::pair<const char*, std::int16_t> cases[] = {{"0", 1}, {"1", 1}, {"4", 4},
                                                          {"5", 1}, {"7", 1}, {"-2", 1}};
    for (const auto& [value, level] : cases) {
        // The file holds this one key, so the bytes checked below also show that missing keys do
        // not count as damage.
        const std::string file = kHeader + "[Level]\r\nLastLevel=" + value + "\r\n";
        WriteBytes(ini, file);
        Load();
        EXPECT_EQ(g.Level, level) << "LastLevel=" << value;
        EXPECT_EQ(ReadBytes(ini), file) << "LastLevel=" << value;
    }
}

TEST_F(Settings, TextKeysAreCutToNineCharacters) {
    struct Case {
        std::string line;
        std::string up;
    };
    // An empty value stays empty, while the case without an Up line falls back to W. The quotes
    // come off before the cut: "ABCDEFGHIJ" in quotes gives nine letters, not a quote mark and
    // eight letters.
    const Case cases[] = {
        {"Up=ABCDEFGHIJK\r\n", "ABCDEFGHI"},
        {"Up=\r\n", ""},
        {"", "W"},
        {"Up=\"ABCDEFGHIJ\"\r\n", "ABCDEFGHI"},
        {"Up=abcdefgh ij\r\n", "abcdefgh "},
    };
    for (const Case& c : cases) {
        const std::string file = kHeader + "[KeyBoard]\r\n" + c.line + "Down=K\r\n";
        WriteBytes(ini, file);
        Load();
        EXPECT_EQ(g.UpKey, c.up) << c.line;
        // The default is S, so K shows that the line behind the long or missing one was still
        // read.
        EXPECT_EQ(g.DownKey, "K") << c.line;
        EXPECT_EQ(ReadBytes(ini), file) << "not rewritten: " << c.line;
    }
}

TEST_F(Settings, HandEditedLayoutReadsTheSameAndIsTidiedBySaving) {
    // Differs from a saved file in line ends, order, case, blanks, quotes and the form of the
    // flags. Music=5 is in a section that is not read, and of the two values under [Sound] the
    // first one, 2, wins.
    WriteBytes(ini,
               "; my settings\n"
               "\n"
               "[keyboard]\n"
               "  right = L\n"
               "LEFT=J\n"
               "down = \"K\"\n"
               "up=I\n"
               "leftclick=Q\n"
               "usearrowkeys=0\n"
               "usekeyboard=-1\n"
               "\n"
               "[Extra]\n"
               "Music=5\n"
               "\n"
               "[ANIMATIONS]\n"
               "Counters=false\n"
               "Windows=FALSE\n"
               "[level]\n"
               "LastLevel=3\n"
               "[Sound]\n"
               "Music=2\n"
               "Music=4\n");
    Load();
    EXPECT_EQ(Options(g), kFileValues);

    SaveSettings(g, window);
    // Saving gives the fixed layout again: the note, the [Extra] section and the second Music line
    // are gone.
    EXPECT_EQ(ReadBytes(ini), SettingsFile());
    EXPECT_TRUE(window.log.empty());
}

TEST_F(Settings, SaveWritesTheCurrentValues) {
    g.MusicOn = -3;
    g.Level = 4;
    g.AnimWindows = 5;  // any value but 0 is true
    g.AnimCounters = kFalse;
    g.KeyboardOn = kTrue;
    g.ArrowKeysOn = kFalse;
    g.ClickKey = "Enter";
    g.UpKey = "";
    g.DownKey = "2";
    // Written as "Left==": the reader splits at the first equals sign, so the second one is the
    // value.
    g.LeftKey = "=";
    g.RightKey = ";";
    SaveSettings(g, window);
    EXPECT_EQ(
        ReadBytes(ini),
        kHeader +
            "[Sound]\r\nMusic=-3\r\n[Level]\r\nLastLevel=4\r\n[Animations]\r\nWindows=True\r\n"
            "Counters=False\r\n[KeyBoard]\r\nUseKeyBoard=True\r\nUseArrowKeys=False\r\n"
            "LeftClick=Enter\r\nUp=\r\nDown=2\r\nLeft==\r\nRight=;\r\n");

    GameState back;
    back.TempDir = folder.Path();
    LoadSettings(back, window, [] { return true; });
    // The one difference after the round trip is the flag 5, which is written as True and read
    // back as -1. The 9 is the length of "windows 5".
    EXPECT_EQ(Options(back), Options(g).replace(Options(g).find("windows 5"), 9, "windows -1"));
    EXPECT_TRUE(window.log.empty());
}

TEST_F(Settings, ABlankKeyIsWrittenQuotedAndReadBackWhileTheOtherLinesKeepTheirBytes) {
    // Starts from the defaults a GameState has by itself, so the file differs from kDefaultFile in
    // just the two keys set here.
    GameState blank;
    blank.TempDir = folder.Path();
    blank.ClickKey = " ";
    blank.LeftKey = " ";
    SaveSettings(blank, window);
    std::string expected = kDefaultFile;
    // 15 and 6 are the lengths of the texts searched for. "Left=A" cannot match inside the
    // LeftClick line, because there "Left" is not followed by an equals sign.
    expected.replace(expected.find("LeftClick=Enter"), 15, "LeftClick=\" \"");
    expected.replace(expected.find("Left=A"), 6, "Left=\" \"");
    EXPECT_EQ(ReadBytes(ini), expected);

    Load();
    EXPECT_EQ(g.ClickKey, " ");
    EXPECT_EQ(g.LeftKey, " ");
    EXPECT_EQ(Options(g), Options(blank));
    EXPECT_EQ(ReadBytes(ini), expected) << "read without a rewrite";
    EXPECT_TRUE(window.log.empty());
}

// Advanced and Master reach the settings file as Expert (view.ini tells them apart): a file read
// and written again with one of them chosen keeps its bytes.
TEST_F(Settings, EngineLevelsAreWrittenAsExpertAndTheFileKeepsItsBytes) {
    g.Level = kExpert;
    SaveSettings(g, window);
    const std::string atExpert = ReadBytes(ini);
    ASSERT_NE(atExpert.find("LastLevel=3\r\n"), std::string::npos);
    for (std::int16_t level : {kAdvanced, kMaster}) {
        // Loading sets the level to 3 from the file, so the engine level has to be chosen after it
        // and before the save.
        Load();
        g.Level = level;
        SaveSettings(g, window);
        EXPECT_EQ(ReadBytes(ini), atExpert) << "level " << level;
    }
    EXPECT_TRUE(window.log.empty());
}

TEST_F(Settings, NoMidiTurnsMusicOffWithoutRewrite) {
    midi = false;
    WriteBytes(ini, SettingsFile());
    Load();
    // Without MIDI output the music is off in memory, but the file keeps the player's Music=2 for
    // a later start.
    EXPECT_EQ(g.MusicOn, 0);
    EXPECT_EQ(g.Level, 3);
    EXPECT_EQ(ReadBytes(ini), SettingsFile());

    ::unlink(ini.c_str());
    Load();
    EXPECT_EQ(g.MusicOn, 0);
    // The 18 skips "[Sound]" and "Music=1" with their line ends, 9 bytes each, so that the Music=0
    // lines can take their place.
    EXPECT_EQ(ReadBytes(ini), kDefaultFile.substr(0, kHeader.size()) + "[Sound]\r\nMusic=0\r\n" +
                                  kDefaultFile.substr(kHeader.size() + 18))
        << "the rewrite after a missing file already has the music off";
    EXPECT_EQ(midiQueries, 2) << "one question about the MIDI output per load";
}

TEST_F(Settings, PlantedLinkIsNeitherReadNorWrittenThrough) {
    const std::string target = folder / "victim";
    // The target is a good file, so a load that followed the link would give kFileValues instead
    // of the defaults.
    WriteBytes(target, SettingsFile());
    ASSERT_EQ(::symlink(target.c_str(), ini.c_str()), 0);

    Load();
    EXPECT_EQ(Options(g), kDefaults) << "the link's target was read";
    EXPECT_EQ(ReadBytes(target), SettingsFile());
    struct stat st {};
    ASSERT_EQ(::lstat(ini.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << "the link has been replaced by a settings file";

    ::unlink(ini.c_str());
    ASSERT_EQ(::symlink(target.c_str(), ini.c_str()), 0);
    // The second half saves without loading first, so the link is still there when the write
    // begins. g holds the defaults from the load above, which is why the new file equals
    // kDefaultFile.
    SaveSettings(g, window);
    EXPECT_EQ(ReadBytes(target), SettingsFile());
    EXPECT_EQ(ReadBytes(ini), kDefaultFile);
    EXPECT_TRUE(window.log.empty());
}

TEST_F(Settings, WithoutTempFolderDefaultsAndNothingIsWrittenOrShown) {
    // An empty TempDir stands for a start without a private folder. Loading must still set every
    // option, as the fixture's odd values would otherwise remain.
    g.TempDir.clear();
    Load();
    EXPECT_EQ(Options(g), kDefaults);
    EXPECT_TRUE(window.log.empty());
    EXPECT_TRUE(folder.Names().empty());

    // Start-up has told the player that the settings will not be kept: Quit says nothing more.
    SaveSettings(g, window);
    EXPECT_TRUE(window.log.empty());
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(Settings, FailedSaveShowsOneMessageAndKeepsTheOldFile) {
    WriteBytes(ini, SettingsFile());
    {
        // Lets the save fail while writing. The fixture's values differ from those in the file, so
        // even a partly written file would show in the comparison below.
        test::NoFileGrowth full;
        SaveSettings(g, window);
    }
    EXPECT_EQ(window.log, std::vector<std::string>{kSaveError});
    EXPECT_EQ(ReadBytes(ini), SettingsFile());
}

}  // namespace
}  // namespace discora
