/*
 * Keeps the display switches, the zoom, the engine level and the levels of saved games as
 * key=value lines in a private folder. One pair of functions converts between the game state and
 * the text, and loading and saving add only the folder around them. Saved games are known by a
 * fingerprint of their text: it is stored when a game is saved and looked up when one is loaded.
 * The settings must be read before these options, since a level line replaces nothing but Expert.
 */
#include "files/view_options.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <utility>

#include "core/zoom_steps.h"
#include "files/fingerprint.h"
#include "files/private_folder.h"

namespace discora {

namespace {

// A saved-game line takes at most 36 bytes, so 64 of them need 2304 and leave room for the other
// lines. Check this again when kMaxSavedGameLevels grows.
constexpr std::size_t kMaxViewOptionsBytes = 4096;

// The file's switches: key and member, read and written in this order, before the zoom.
constexpr std::pair<const char*, bool GameState::*> kRows[] = {
    {"ShowLastMove", &GameState::ShowLastMove},
    {"ShowLegalMoves", &GameState::ShowLegalMoves},
    {"MoveList", &GameState::MoveListShown},
};
constexpr const char* kZoomKey = "Zoom=";
constexpr const char* kLevelKey = "Level=";
constexpr const char* kSavedGameKey = "SavedGame=";

// Every level but kMaster comes out as "Advanced", so callers pass engine levels only.
const char* EngineLevelName(int level) {
    return level == kMaster ? "Master" : "Advanced";
}

std::optional<std::int16_t> EngineLevelNamed(const std::string& name) {
    if (name == "Advanced") return kAdvanced;
    if (name == "Master") return kMaster;
    return std::nullopt;
}

std::uint64_t FingerprintOf(const SavedGame& game) {
    // Hashes the text made from the game rather than a file's bytes, so the saving and the loading
    // side compute it in the same way.
    return Fingerprint(GameFileText(game));
}

std::string SavedGameLine(const SavedGameLevel& saved) {
    char hex[17];
    // Padding with zeros gives exactly 16 digits, which ReadSavedGameLine insists on; the 17th
    // byte is the terminator.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(saved.fingerprint));
    return std::string(kSavedGameKey) + hex + "," + EngineLevelName(saved.level) + "\n";
}

// "SavedGame=<16 hex digits>,<Advanced or Master>"
std::optional<SavedGameLevel> ReadSavedGameLine(const std::string& value) {
    const auto comma = value.find(',');
    // A missing comma gives npos, which is not 16 either, so one test covers both cases.
    if (comma != 16) return std::nullopt;
    const std::string hex = value.substr(0, 16);
    // With digits alone left, std::stoull below cannot throw: 16 hex digits fit in 64 bits, and
    // signs and blanks are already refused.
    if (hex.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    const auto level = EngineLevelNamed(value.substr(17));
    if (!level) return std::nullopt;
    return SavedGameLevel{std::stoull(hex, nullptr, 16), *level};
}

}  // namespace

std::string ViewOptionsText(const GameState& g) {
    std::string out = "[View]\n";
    for (const auto& [key, member] : kRows)
        out += std::string(key) + "=" + (g.*member ? "1" : "0") + "\n";
    out += kZoomKey + std::to_string(g.ZoomPercent) + "\n";
    if (IsEngineLevel(g.Level)) out += std::string(kLevelKey) + EngineLevelName(g.Level) + "\n";
    for (const SavedGameLevel& saved : g.SavedGameLevels) out += SavedGameLine(saved);
    return out;
}

void ReadViewOptionsText(GameState& g, const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Lines ending in CR LF read like those ending in LF alone.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (const auto& [key, member] : kRows) {
            const std::string prefix = std::string(key) + "=";
            if (line == prefix + "1") g.*member = true;
            if (line == prefix + "0") g.*member = false;
        }
        const auto valueOf = [&line](const char* key) -> std::optional<std::string> {
            // rfind from position 0 can match only at the start of the line, which makes it a
            // prefix test.
            if (line.rfind(key, 0) != 0) return std::nullopt;
            return line.substr(std::string(key).size());
        };
        if (const auto name = valueOf(kLevelKey)) {
            const auto level = EngineLevelNamed(*name);
            // Once a level line has replaced Expert, later level lines change nothing.
            if (level && g.Level == kExpert) g.Level = *level;
        }
        if (const auto value = valueOf(kSavedGameKey)) {
            const auto saved = ReadSavedGameLine(*value);
            // Appends in file order, which is newest first, to whatever g holds already; lines
            // beyond the limit are ignored.
            if (saved && g.SavedGameLevels.size() < kMaxSavedGameLevels)
                g.SavedGameLevels.push_back(*saved);
        }
        if (line.rfind(kZoomKey, 0) == 0) {
            const std::string value = line.substr(std::string(kZoomKey).size());
            // Compares as text, so a value with leading zeros or trailing characters matches no
            // step and the zoom stays as it was.
            for (int step : kZoomSteps)
                if (value == std::to_string(step)) g.ZoomPercent = static_cast<std::int16_t>(step);
        }
    }
}

void LoadViewOptions(GameState& g) {
    const PrivateFolder* folder = HeldPrivateFolder(g.TempDir);
    if (!folder) return;
    if (const auto text = folder->Read(kViewOptionsFileName, kMaxViewOptionsBytes))
        ReadViewOptionsText(g, *text);
}

bool SaveViewOptions(const GameState& g) {
    const PrivateFolder* folder = HeldPrivateFolder(g.TempDir);
    return folder && folder->Write(kViewOptionsFileName, ViewOptionsText(g));
}

void RememberSavedGameLevel(GameState& g, const SavedGame& game) {
    const std::uint64_t fingerprint = FingerprintOf(game);
    auto& saved = g.SavedGameLevels;
    // The old list is kept for the comparison at the end, so that the file is written only when
    // something changed.
    const auto before = saved;
    // Removing the old entry first moves a game saved again to the front instead of listing it
    // twice.
    saved.erase(
        std::remove_if(saved.begin(), saved.end(),
                       [&](const SavedGameLevel& s) { return s.fingerprint == fingerprint; }),
        saved.end());
    if (IsEngineLevel(g.Level)) {
        saved.insert(saved.begin(), SavedGameLevel{fingerprint, g.Level});
        // New entries go in at the front, so cutting the back drops the oldest: the 65th falls
        // off.
        if (saved.size() > kMaxSavedGameLevels) saved.resize(kMaxSavedGameLevels);
    }
    const auto same = [](const SavedGameLevel& a, const SavedGameLevel& b) {
        return a.fingerprint == b.fingerprint && a.level == b.level;
    };
    // The form of std::equal with four iterators compares lengths too, so an entry that was only
    // removed counts as a change.
    if (!std::equal(saved.begin(), saved.end(), before.begin(), before.end(), same))
        SaveViewOptions(g);
}

std::int16_t LevelOfLoadedGame(const GameState& g, const SavedGame& game) {
    const std::int16_t level = LevelAfterLoad(game.Level);
    // Only Expert can stand for an engine level in a game file; for other levels no fingerprint is
    // computed.
    if (level != kExpert) return level;
    const std::uint64_t fingerprint = FingerprintOf(game);
    for (const SavedGameLevel& saved : g.SavedGameLevels)
        if (saved.fingerprint == fingerprint) return saved.level;
    return level;
}

}  // namespace discora
