// Feeds arbitrary bytes to the settings reader as the text of the settings file. Besides crashes
// and undefined behaviour it checks that what was read writes and reads back the same, and that
// the profile writer's value is what the reader then finds, whatever the file held before.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/profile.h"
#include "files/settings.h"

namespace {

using discora::GameState;

// The reader drops one pair of quotation marks around a value and the blanks around it, so a
// text that has them cannot come back. (Cutting a value to nine characters can leave a blank at
// its end.)
bool Survives(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (!text.empty() && (blank(text.front()) || blank(text.back()))) return false;
    return !(text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
             text.back() == text.front());
}

bool SameText(const std::string& read, const std::string& back) {
    return !Survives(read) || read == back;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const discora::Profile profile(text);

    GameState stopped;
    discora::ReadSettingRows(stopped, profile, 0, discora::OnBadValue::Stop);

    GameState read;
    discora::ReadSettingRows(read, profile, 0, discora::OnBadValue::KeepGoing);
    for (const std::string* key :
         {&read.ClickKey, &read.UpKey, &read.DownKey, &read.LeftKey, &read.RightKey})
        if (key->size() > discora::Profile::kValueLimit) std::abort();

    GameState back;
    const discora::Profile written(discora::SettingsFileText(read));
    if (discora::ReadSettingRows(back, written, 0, discora::OnBadValue::Stop) !=
        discora::kAllRowsRead)
        std::abort();
    const bool same =
        read.MusicOn == back.MusicOn && read.Level == back.Level &&
        read.AnimWindows == back.AnimWindows && read.AnimCounters == back.AnimCounters &&
        read.KeyboardOn == back.KeyboardOn && read.ArrowKeysOn == back.ArrowKeysOn &&
        SameText(read.ClickKey, back.ClickKey) && SameText(read.UpKey, back.UpKey) &&
        SameText(read.DownKey, back.DownKey) && SameText(read.LeftKey, back.LeftKey) &&
        SameText(read.RightKey, back.RightKey);
    if (!same) std::abort();

    const std::string updated = discora::ProfileWithValue(text, "KeyBoard", "Up", "Q");
    if (discora::Profile(updated).Find("keyboard", "UP") != "Q") std::abort();
    return 0;
}
