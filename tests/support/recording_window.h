/*
 * Turns calls on the game window into text lines, which the private Add appends to a public log.
 * That log can also be handed to RecordingControls, whose lines then fall between these in call
 * order. Besides the log it holds the queue of message box replies and the veil's last state,
 * which the code under test can ask for.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/game_window.h"
#include "support/icon_name.h"

namespace discora::test {

// A game window that writes down every call, one line each, and answers message boxes from a
// script (OK, or Yes for Yes/No boxes, when the script is empty).
class RecordingWindow : public GameWindow {
  public:
    std::vector<std::string> log;
    // Used from the front, one per box whatever its buttons. With {No} queued, two Yes/No boxes
    // get No, then Yes.
    std::deque<MsgResult> answers;
    bool veil = false;

    using GameWindow::DrawCell;
    // Column comes first, as in "draw 3,4 glowing"; any mark other than Glow leaves the plain
    // line.
    void DrawCell(int col, int row, SquareMark mark) override {
        Add("draw " + Square(col, row) + (mark == SquareMark::Glow ? " glowing" : ""));
    }
    void ShowFlipFrame(int col, int row, int frame) override {
        Add("frame " + Square(col, row) + " " + std::to_string(frame));
    }
    void ShowScores(int white, int black) override {
        Add("scores white " + std::to_string(white) + " black " + std::to_string(black));
    }
    void SetStatus(const std::string& text) override { Add("status " + text); }
    void ShowSideToMove(int side) override { Add(side == 0 ? "side black" : "side white"); }
    void ShowGameOverVeil(bool shown) override {
        veil = shown;
        Add(shown ? "veil shown" : "veil hidden");
    }
    bool GameOverVeilShown() const override { return veil; }
    void EnableSuggestMove(bool enabled) override { Add(enabled ? "sugmov on" : "sugmov off"); }
    MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                         const std::string& title) override {
        // Logged before the reply is chosen; the buttons are not part of the line.
        Add("message " + IconName(icon) + " [" + title + "] " + text);
        if (!answers.empty()) {
            const MsgResult r = answers.front();
            answers.pop_front();
            return r;
        }
        return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
    }
    void BusyPointer() override { Add("busy"); }
    void NormalPointer() override { Add("normal"); }
    void PlaySoundFile(const std::string& name) override { Add("sound " + name); }

    // The lines that start with prefix, in order.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& line : log)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    // Unused answers and the veil state survive this.
    void Clear() { log.clear(); }

  private:
    void Add(std::string line) { log.push_back(std::move(line)); }
    static std::string Square(int col, int row) {
        return std::to_string(col) + "," + std::to_string(row);
    }
};

}  // namespace discora::test
