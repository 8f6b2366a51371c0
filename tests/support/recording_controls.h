/*
 * Turns calls to the game's menus and window controls into short text lines, appended to a log
 * that belongs to someone else, so a test can check them as plain strings. Two calls leave no line
 * and run a callback instead, which lets a test connect them to a real match. No menu or window
 * state is kept, so the log is the only record of what was asked for.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game_controls.h"

namespace discora::test {

// Game controls that write every call into a log, which may be shared with a RecordingWindow so
// that the order of both kinds of calls shows.
class RecordingControls : public GameControls {
  public:
    // Only a reference to the log is kept, so its owner must outlive this object. GameInProgress
    // declares the window before the controls for that reason.
    explicit RecordingControls(std::vector<std::string>& log) : log_(log) {}

    // Set after construction, since a match is itself built from these controls and does not exist
    // yet.
    std::function<void()> onSettle;
    std::function<void()> onDrop;

    void SetMenuEnabled(Menu item, bool enabled) override {
        log_.push_back(Name(item) + (enabled ? " enabled" : " disabled"));
    }
    void SetMenuChecked(Menu item, bool checked) override {
        log_.push_back(Name(item) + (checked ? " checked" : " unchecked"));
    }
    void SetLevelCaption(int level) override {
        log_.push_back("level caption " + std::to_string(level));
    }
    void ShowLevelDisplay(bool shown) override {
        log_.push_back(shown ? "level display shown" : "level display hidden");
    }
    void RestoreGameWindow() override { log_.push_back("window restored"); }
    // Handed on to the match under test, when there is one; nothing to show.
    void SettleMatch() override {
        // Calling an empty std::function throws, so the check lets tests without a match use these
        // controls.
        if (onSettle) onSettle();
    }
    void DropPendingMove() override {
        if (onDrop) onDrop();
    }
    void ShowBoardBusy(bool busy) override { log_.push_back(busy ? "board busy" : "board free"); }
    void DrawBoard() override { log_.push_back("board drawn"); }
    void CloseSetupBoard() override { log_.push_back("setup board closed"); }
    void CloseTutor() override { log_.push_back("tutor closed"); }

  private:
    // The name opens the log line: disabling Menu::Options gives "op disabled".
    static std::string Name(Menu item) {
        switch (item) {
            case Menu::New:
                return "New";
            case Menu::Load:
                return "Load";
            case Menu::Save:
                return "Save";
            case Menu::Game:
                return "Game";
            case Menu::Options:
                return "op";
            case Menu::Help:
                return "help";
            case Menu::SuggestMove:
                return "sugmov";
            case Menu::SetupBoard:
                return "stupbrd";
            case Menu::Levels:
                return "lev";
            case Menu::Level1:
                return "level1";
            case Menu::Level2:
                return "level2";
            case Menu::Level3:
                return "level3";
            case Menu::LevelAdvanced:
                return "levelAdvanced";
            case Menu::LevelMaster:
                return "levelMaster";
            case Menu::Music:
                return "music";
            case Menu::Keyboard:
                return "Kbrd";
            case Menu::KeyboardCustom:
                return "KbrdCustom";
            // Items without a case, such as Menu::About, are logged by their enum value.
            default:
                return "menu " + std::to_string(static_cast<int>(item));
        }
    }

    std::vector<std::string>& log_;
};

}  // namespace discora::test
