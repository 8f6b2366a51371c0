/*
 * Reads and writes the player's options through one table, kRows, which ties a section and key to
 * a GameState member, a default and a kind. LoadSettings fills GameState from the file and, when a
 * row does not convert or no file can be read, sets defaults, saves them and reads the remaining
 * rows again. SaveSettings and WriteSettingsFile both build the text with SettingsFileText.
 * Reading and writing share the row order, and a row's index is what ReadSettingRows returns and
 * takes as its starting point.
 */
#include "files/settings.h"

#include <optional>
#include <string_view>

#include "core/player_text.h"
#include "files/decimal_text.h"
#include "files/private_folder.h"

namespace discora {

namespace {

enum class Kind { Integer, Flag, Text };

struct SettingRow {
    const char* section;
    const char* key;
    const char* fallback;
    Kind kind;
    // Only the pointer that fits the kind is set: number for Integer and Flag, text for Text. The
    // other is null, so Apply and Written must look at kind before using either.
    std::int16_t GameState::*number;
    std::string GameState::*text;
};

// A new row needs kSettingRows raised with it; a count larger than the list would leave rows of
// null pointers at the end.
constexpr SettingRow kRows[kSettingRows] = {
    {"Sound", "Music", "1", Kind::Integer, &GameState::MusicOn, nullptr},
    {"Level", "LastLevel", "1", Kind::Integer, &GameState::Level, nullptr},
    {"Animations", "Windows", "True", Kind::Flag, &GameState::AnimWindows, nullptr},
    {"Animations", "Counters", "True", Kind::Flag, &GameState::AnimCounters, nullptr},
    {"KeyBoard", "UseKeyBoard", "False", Kind::Flag, &GameState::KeyboardOn, nullptr},
    {"KeyBoard", "UseArrowKeys", "True", Kind::Flag, &GameState::ArrowKeysOn, nullptr},
    {"KeyBoard", "LeftClick", "Enter", Kind::Text, nullptr, &GameState::ClickKey},
    {"KeyBoard", "Up", "W", Kind::Text, nullptr, &GameState::UpKey},
    {"KeyBoard", "Down", "S", Kind::Text, nullptr, &GameState::DownKey},
    {"KeyBoard", "Left", "A", Kind::Text, nullptr, &GameState::LeftKey},
    {"KeyBoard", "Right", "D", Kind::Text, nullptr, &GameState::RightKey},
};

constexpr std::string_view kHeader =
    "This is the settings file for Discora.\r\n"
    "Do not modify this file directly.\r\n"
    "----------------------------------------------------------------------\r\n"
    "This file contains settings used by Discora.\r\n"
    "This file can be automatically recreated by Discora.\r\n"
    "You may delete this file if:\r\n"
    "  1. You want to restore the settings used by Discora to their defaults.\r\n"
    "  2. Discora is unable to load or save your settings properly.\r\n"
    "  3. Discora gives you an error message involving this file. \r\n"
    "  4. You have UNINSTALLED Discora and this file has remained behind.\r\n"
    "======================================================================\r\n";

constexpr const char* kSaveError = DISCORA_TEXT(
    "Files",
    "Discora could not save your settings. The file 'settings.ini' located in your Discora "
    "directory may be corrupted or may be locked by another utility. You may delete this file "
    "and try to re-run Discora.");

// The settings file as the player left it; a file that is not the player's own counts as absent.
std::optional<std::string> ReadSettingsFile(const GameState& g) {
    const PrivateFolder* folder = HeldPrivateFolder(g.TempDir);
    if (!folder) return std::nullopt;
    return folder->Read(kSettingsFileName, kMaxSettingsBytes);
}

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Only text is folded to lower case, so word must be given in lower case. Folding is limited to A
// to Z and does not depend on the locale.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (c != word[i]) return false;
    }
    return true;
}

// The words are tried first, then a number, where non-zero means on: " TRUE " gives kTrue, and
// text that is neither gives nothing.
std::optional<std::int16_t> FlagValue(std::string_view text) {
    text = TrimSpaces(text);
    if (EqualsIgnoringCase(text, "true")) return kTrue;
    if (EqualsIgnoringCase(text, "false")) return kFalse;
    const auto nonZero = DecimalIsNonZero(text);
    if (!nonZero) return std::nullopt;
    return *nonZero ? kTrue : kFalse;
}

std::optional<std::int16_t> IntegerValue(std::string_view text) {
    const auto rounded = RoundedDecimal(TrimSpaces(text));
    if (!rounded) return std::nullopt;
    return ToInt16(*rounded);
}

// Stores the row's value in g; false when the text does not convert.
bool Apply(GameState& g, const SettingRow& row, const std::string& text) {
    std::optional<std::int16_t> number;
    switch (row.kind) {
        case Kind::Text:
            g.*row.text = text;
            return true;
        case Kind::Integer:
            number = IntegerValue(text);
            break;
        case Kind::Flag:
            number = FlagValue(text);
            break;
    }
    // g is touched only after a successful conversion, so a failed row keeps the value it had; the
    // KeepGoing pass relies on this to retain defaults.
    if (!number) return false;
    g.*row.number = *number;
    return true;
}

std::string Written(const GameState& g, const SettingRow& row) {
    switch (row.kind) {
        case Kind::Integer:
            // Advanced and Master are kept as Expert here; view.ini tells them apart.
            return std::to_string(row.number == &GameState::Level ? FileLevel(g.Level)
                                                                  : g.*row.number);
        case Kind::Flag:
            return g.*row.number == kFalse ? "False" : "True";
        case Kind::Text:
            break;
    }
    return ProfileValueText(g.*row.text);
}

}  // namespace

std::string SettingsPath(const GameState& g) {
    return g.TempDir + "/" + kSettingsFileName;
}

// A first equal to kSettingRows skips the loop and gives kAllRowsRead, which is -1 and so cannot
// be mistaken for the index of row 0.
int ReadSettingRows(GameState& g, const Profile& profile, int first, OnBadValue onBadValue) {
    for (int i = first; i < kSettingRows; ++i) {
        const SettingRow& row = kRows[i];
        if (!Apply(g, row, profile.Get(row.section, row.key, row.fallback)) &&
            onBadValue == OnBadValue::Stop)
            return i;
    }
    return kAllRowsRead;
}

void SetDefaultSettings(GameState& g) {
    for (const SettingRow& row : kRows) Apply(g, row, row.fallback);
}

void LoadSettings(GameState& g, GameWindow& window,
                  const std::function<bool()>& midiOutputAvailable) {
    // Asking for a MIDI output opens an audio device: ask once.
    std::optional<bool> midiMissing;
    const auto noMidi = [&] {
        if (!midiMissing) midiMissing = midiOutputAvailable && !midiOutputAvailable();
        return *midiMissing;
    };

    if (g.TempDir.empty()) {
        SetDefaultSettings(g);
        if (noMidi()) g.MusicOn = 0;
        return;
    }

    std::optional<int> resumeAt;  // the row to go on with after the file has been rewritten
    if (const auto text = ReadSettingsFile(g)) {
        // A bad Counters value is row 3: the reading stops with 3 and resumeAt becomes 4, so the
        // second pass does not try that row again.
        const int failed = ReadSettingRows(g, Profile(*text), 0, OnBadValue::Stop);
        if (failed != kAllRowsRead) resumeAt = failed + 1;
    } else {
        resumeAt = 0;
    }

    if (resumeAt) {
        // Rows read before the bad one are reset too. Defaults and the music choice must be in g
        // before the save, because SaveSettings writes what g holds.
        SetDefaultSettings(g);
        if (noMidi()) g.MusicOn = 0;
        SaveSettings(g, window);
        // The file as it is now: the defaults just written, or the old file if the rewrite
        // failed. A row that fails again keeps its default.
        const std::string now = ReadSettingsFile(g).value_or(std::string());
        ReadSettingRows(g, Profile(now), *resumeAt, OnBadValue::KeepGoing);
    }

    // Checked after both passes, since either can load a level from the file. The corrected value
    // stays in g and is not saved here.
    if (g.Level < 1 || g.Level > 4) g.Level = 1;
    // The last reading may have turned music on again; the answer about MIDI is reused if it was
    // already asked for.
    if (noMidi()) g.MusicOn = 0;
}

std::string SettingsFileText(const GameState& g) {
    // The text starts from the header and not from the file on disk, so keys outside the table are
    // dropped by a save.
    std::string text(kHeader);
    for (const SettingRow& row : kRows)
        text = ProfileWithValue(text, row.section, row.key, Written(g, row));
    return text;
}

bool WriteSettingsFile(const GameState& g) {
    const PrivateFolder* folder = HeldPrivateFolder(g.TempDir);
    return folder && folder->Write(kSettingsFileName, SettingsFileText(g));
}

void SaveSettings(const GameState& g, GameWindow& window) {
    // Without a private folder there is no file to write: start-up has said so already.
    if (g.TempDir.empty()) return;
    if (!WriteSettingsFile(g))
        window.MessageBox(Tr("Files", kSaveError), MsgIcon::Critical, MsgButtons::Ok,
                          Tr("Files", "Discora - Save Settings Error"));
}

}  // namespace discora
