#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/game_state.h"
#include "core/game_window.h"
#include "files/profile.h"

namespace discora {

// The settings file's name in the private folder.
inline constexpr const char* kSettingsFileName = "discora.ini";

// Bigger than any settings file the program writes or a person edits.
inline constexpr std::size_t kMaxSettingsBytes = 1 << 20;

// The settings file, TempDir + "/discora.ini".
std::string SettingsPath(const GameState& g);

// Reads the eleven options from the settings file. A missing, unreadable or damaged file gives
// every option its default and is rewritten (showing SaveSettings' message if that fails). A
// level outside 1..4 becomes 1, and music is off when there is no MIDI output. Without a
// temporary folder every option takes its default and nothing is written.
void LoadSettings(GameState& g, GameWindow& window,
                  const std::function<bool()>& midiOutputAvailable);

// Writes the header and the eleven options, replacing whatever the file held. A failure shows
// one message. Without a private folder (TempDir empty, reported at start-up) nothing is
// written and nothing shown.
void SaveSettings(const GameState& g, GameWindow& window);

// SaveSettings without a message: true when the file was written. For the end of a session,
// when no box can be answered any more.
bool WriteSettingsFile(const GameState& g);

// The whole file as SaveSettings writes it.
std::string SettingsFileText(const GameState& g);

// The eleven rows of the settings table, in the order they are read and written.
constexpr int kSettingRows = 11;
constexpr int kAllRowsRead = -1;

enum class OnBadValue { Stop, KeepGoing };

// Reads the rows from `first` on out of the profile into g. With Stop, the first row whose value
// cannot be converted ends the reading and its index is returned; with KeepGoing such a row keeps
// the value g held. Returns kAllRowsRead when no row stopped the reading.
int ReadSettingRows(GameState& g, const Profile& profile, int first, OnBadValue onBadValue);

// Every option at its default.
void SetDefaultSettings(GameState& g);

}  // namespace discora
