#pragma once

#include "core/game_controls.h"
#include "core/game_window.h"

namespace discora::fuzz {

// A game window and controls that do nothing: the fuzz targets only watch the game state.
class SilentWindow : public GameWindow, public GameControls {
  public:
    void DrawCell(int, int) override {}
    void ShowFlipFrame(int, int, int) override {}
    void Delay(int) override {}
    void ShowScores(int, int) override {}
    void SetStatus(const std::string&) override {}
    void ShowSideToMove(int) override {}
    void ShowGameOverVeil(bool) override {}
    bool GameOverVeilShown() const override { return false; }
    void EnableSuggestMove(bool) override {}
    MsgResult MessageBox(const std::string&, MsgIcon, MsgButtons buttons,
                         const std::string&) override {
        return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
    }
    void BusyPointer() override {}
    void NormalPointer() override {}
    void PlaySoundFile(const std::string&) override {}

    void SetMenuEnabled(Menu, bool) override {}
    void SetMenuChecked(Menu, bool) override {}
    void SetLevelCaption(int) override {}
    void ShowLevelDisplay(bool) override {}
    void RestoreGameWindow() override {}
    void SetTurnTimerEnabled(bool) override {}
    void ShowBoardBusy(bool) override {}
    void DrawBoard() override {}
    void CloseSetupBoard() override {}
};

}  // namespace discora::fuzz
