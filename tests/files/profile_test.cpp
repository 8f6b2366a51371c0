/*
 * Checks the handling of INI texts without touching a file: strings go in, and found values or
 * changed texts come out as strings. Lookup runs through a table of small texts that are all asked
 * for the same key. Quoting is checked as a round trip, in which a value is put into its written
 * form, placed in a text by ProfileWithValue and read back by Find. The editing test compares
 * whole texts, so it also fixes which lines must stay as they were.
 */
#include "files/profile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace discora {
namespace {

TEST(Profile, ReadsAsTheWindowsProfileFunctions) {
    struct Case {
        const char* what;
        std::string text;
        // nullopt means that the key was not found, while an empty string means that it was found
        // with nothing behind the equals sign.
        std::optional<std::string> expected;  // value of [Sound] Music
    };
    // Blanks are trimmed before one matching pair of quotes comes off, so blanks inside the quotes
    // survive. A first [Sound] without the key does not end the search: in the case with several
    // sections the second [Sound] gives 2 and the third is not reached.
    const Case cases[] = {
        {"plain", "[Sound]\r\nMusic=2\r\n", "2"},
        {"names in any case", "[sOUND]\r\nmUSIC=2\r\n", "2"},
        {"blanks around names and value", "  [ Sound ]  \r\n \t Music \t=  2 5  \r\n", "2 5"},
        {"double quotes dropped", "[Sound]\r\nMusic=\" 2 \"\r\n", " 2 "},
        {"single quotes dropped", "[Sound]\r\nMusic='2'\r\n", "2"},
        {"unbalanced quote kept", "[Sound]\r\nMusic=\"2\r\n", "\"2"},
        {"lone quote kept", "[Sound]\r\nMusic=\"\r\n", "\""},
        {"empty value", "[Sound]\r\nMusic=\r\n", ""},
        {"value holding =", "[Sound]\r\nMusic=a=b\r\n", "a=b"},
        {"first occurrence wins", "[Sound]\r\nMusic=1\r\nMusic=2\r\n", "1"},
        {"first of two sections",
         "[Sound]\r\nx=1\r\n[Other]\r\nMusic=7\r\n[Sound]\r\nMusic=2\r\n"
         "[Sound]\r\nMusic=3\r\n",
         "2"},
        {"LF line ends", "[Sound]\nMusic=2\n", "2"},
        {"CR line ends", "[Sound]\rMusic=2\r", "2"},
        {"no line end at the end", "[Sound]\r\nMusic=2", "2"},
        {"byte-order mark", "\xEF\xBB\xBF[Sound]\r\nMusic=2\r\n", "2"},
        {"text after the bracket", "[Sound] ; music\r\nMusic=2\r\n", "2"},
        {"blank lines and lines without =", "\r\n[Sound]\r\n\r\nMusic\r\n; note\r\nMusic=2\r\n",
         "2"},
        {"key before any section", "Music=2\r\n[Sound]\r\n", std::nullopt},
        {"key in another section", "[Sounds]\r\nMusic=2\r\n[Sound]\r\n", std::nullopt},
        {"unclosed section header", "[Sound\r\nMusic=2\r\n", std::nullopt},
        {"key with a different name", "[Sound]\r\nMusic 2=2\r\n", std::nullopt},
        {"empty text", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Profile(c.text).Find("Sound", "Music"), c.expected) << c.what;
    }
}

TEST(Profile, GetCutsToNineCharactersAndFallsBack) {
    const Profile profile("[KeyBoard]\r\nUp=ABCDEFGHIJK\r\nDown=abcdefgh ij\r\nLeft=\"\"\r\n");
    EXPECT_EQ(profile.Get("KeyBoard", "Up", "W"), "ABCDEFGHI");
    // The cut can leave a blank at the end; it stays, as the Windows reader leaves it.
    EXPECT_EQ(profile.Get("KeyBoard", "Down", "S"), "abcdefgh ");
    // An empty value that is present is returned as it is; the fallback is for a missing key, as
    // with Right below.
    EXPECT_EQ(profile.Get("KeyBoard", "Left", "A"), "");
    EXPECT_EQ(profile.Get("KeyBoard", "Right", "D"), "D");
    // The fallback is cut as well: ten digits go in and nine come out.
    EXPECT_EQ(profile.Get("KeyBoard", "Right", "0123456789"), "012345678");
}

TEST(ProfileValueText, EveryValueComesBackAsItWasAndOnlyTheLostOnesAreQuoted) {
    struct Case {
        std::string value;
        std::string written;
    };
    // Quotes are added where reading would lose something: blanks at either end, or an outer pair
    // of quotes. Written plainly, "x" in quotes would come back as x; with a second pair around
    // it, reading takes off just the outer one. A single quote mark or an inner blank survives
    // without help.
    const Case cases[] = {
        {"A", "A"},
        {"", ""},
        {"=", "="},
        {";", ";"},
        {"\"", "\""},
        {"'", "'"},
        {"a b", "a b"},
        {"\"2", "\"2"},
        {" ", "\" \""},
        {"\t", "\"\t\""},
        {" A", "\" A\""},
        {"A ", "\"A \""},
        {"\"x\"", "\"\"x\"\""},
        {"'y'", "\"'y'\""},
        {"\"\"", "\"\"\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.value + "]");
        EXPECT_EQ(ProfileValueText(c.value), c.written);
        const std::string text = ProfileWithValue("", "KeyBoard", "LeftClick", c.written);
        EXPECT_EQ(Profile(text).Find("KeyBoard", "LeftClick"), c.value);
    }
}

TEST(ProfileWithValue, ChangesAddsAndAppends) {
    const std::string text =
        "head line\r\n"
        "[Level]\r\n"
        "lastlevel = 3\r\n"
        "Other=x\r\n"
        "\r\n"
        "[Sound]\r\n"
        "Music=1\r\n";

    // The section is found in any case and its header keeps its spelling, but the key's line is
    // written anew: "lastlevel = 3" becomes "LastLevel=2", with the caller's spelling and no
    // blanks.
    EXPECT_EQ(ProfileWithValue(text, "LEVEL", "LastLevel", "2"),
              "head line\r\n[Level]\r\nLastLevel=2\r\nOther=x\r\n\r\n[Sound]\r\nMusic=1\r\n")
        << "an existing key is changed in its place";
    // Extra goes in front of the blank line that ends the section, not behind it.
    EXPECT_EQ(ProfileWithValue(text, "Level", "Extra", "5"),
              "head line\r\n[Level]\r\nlastlevel = 3\r\nOther=x\r\nExtra=5\r\n\r\n[Sound]\r\n"
              "Music=1\r\n")
        << "a new key goes behind the last setting of its section";
    EXPECT_EQ(ProfileWithValue(text, "KeyBoard", "Up", "W"), text + "[KeyBoard]\r\nUp=W\r\n")
        << "a new section goes at the end";
    // A text without a final line end gets one first; otherwise the new line would run on from the
    // last one.
    EXPECT_EQ(ProfileWithValue("[Sound]", "Sound", "Music", "1"), "[Sound]\r\nMusic=1\r\n");
    EXPECT_EQ(ProfileWithValue("x", "Sound", "Music", "1"), "x\r\n[Sound]\r\nMusic=1\r\n");
    EXPECT_EQ(ProfileWithValue("", "Sound", "Music", "1"), "[Sound]\r\nMusic=1\r\n");
}

}  // namespace
}  // namespace discora
