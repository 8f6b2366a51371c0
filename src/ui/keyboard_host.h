/*
 * Adapts the game to the interface that the keyboard dialog works against. Each call from the
 * dialog is passed on to the game state, the game window, the controls, the services or the window
 * widget. The adapter keeps no copy of the settings, so CurrentKeys gives whatever the game state
 * holds at the moment of the call.
 */
#pragma once

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"
#include "dialogs/keyboard_dialog.h"
#include "platform/services.h"

class QWidget;

namespace discora {

// The keyboard settings dialog's view of the game: the keys in the game state, the game
// window's sound and boxes, the help.
class GameKeyboardHost : public KeyboardHost {
  public:
    GameKeyboardHost(GameState& g, GameWindow& window, GameControls& controls, Services& services,
                     QWidget* gameWindow)
        : g_(g),
          window_(window),
          controls_(controls),
          services_(services),
          gameWindow_(gameWindow) {}

    KeyboardKeys CurrentKeys() const override;
    void SetArrowKeys(bool on) override;
    void SetKeys(const std::string& click, const std::string& up, const std::string& down,
                 const std::string& left, const std::string& right) override;
    bool AnimateWindows() const override { return g_.AnimWindows == kTrue; }
    void PlayHoverSound() override { window_.PlaySoundFile(kHoverSound); }
    MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                         const std::string& title) override {
        return window_.MessageBox(text, icon, buttons, title);
    }
    void OpenHelp() override { services_.ShowHelp(0); }
    void HideGameWindow() override;
    void RestoreGameWindow() override { controls_.RestoreGameWindow(); }

  private:
    // Borrowed, not owned: all of them must outlive this host, which uses them without a check.
    GameState& g_;
    GameWindow& window_;
    GameControls& controls_;
    Services& services_;
    QWidget* gameWindow_;
};

}  // namespace discora
