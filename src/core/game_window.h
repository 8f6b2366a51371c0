#pragma once

#include <string>

namespace discora {

enum class MsgIcon { Information, Exclamation, Question, Critical };
enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgResult { Ok, Cancel, Yes, No };
// A glowing square is one the tutor points at.
enum class SquareMark { None, Glow };

// The game window as the rules see it. The Qt window implements it; tests record the calls.
class GameWindow {
  public:
    virtual ~GameWindow() = default;

    // Shows the square's current cell code, with the keyboard cursor when it is there.
    virtual void DrawCell(int col, int row, SquareMark mark) = 0;
    void DrawCell(int col, int row) { DrawCell(col, row, SquareMark::None); }
    // Shows frame 1..4 of a white counter turning black on the square.
    virtual void ShowFlipFrame(int col, int row, int frame) = 0;
    virtual void ShowScores(int white, int black) = 0;
    virtual void SetStatus(const std::string& text) = 0;
    // Side 0 shows the black counter, side 1 the white one.
    virtual void ShowSideToMove(int side) = 0;
    virtual void ShowGameOverVeil(bool shown) = 0;
    virtual bool GameOverVeilShown() const = 0;
    virtual void EnableSuggestMove(bool enabled) = 0;
    // Modal: returns only once the box has been closed.
    virtual MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                                 const std::string& title) = 0;
    virtual void BusyPointer() = 0;
    virtual void NormalPointer() = 0;
    // name is relative to the program folder, e.g. "sounds/place.trb"; may play nothing.
    virtual void PlaySoundFile(const std::string& name) = 0;
};

inline constexpr const char* kPlaceSound = "sounds/place.trb";
inline constexpr const char* kErrorSound = "sounds/err.trb";
inline constexpr const char* kNoWaySound = "sounds/noway.trb";
inline constexpr const char* kHoverSound = "sounds/hover.trb";

}  // namespace discora
