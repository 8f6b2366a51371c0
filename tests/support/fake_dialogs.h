#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/game_dialogs.h"

namespace discora::test {

// Dialogs answered from a script: file dialogs take the next scripted path (cancelled when the
// script is empty); the new-game dialog writes "new game dialog" into the shared log and stays
// open until the test begins a game with Begin.
class FakeDialogs : public GameDialogs {
  public:
    explicit FakeDialogs(std::vector<std::string>& log) : log_(log) {}

    std::deque<std::optional<std::string>> fileAnswers;
    std::vector<FileDialogRequest> fileRequests;

    void OpenNewGameDialog(std::function<void()> begun) override {
        log_.push_back("new game dialog");
        newGameOpen_ = true;
        begun_ = std::move(begun);
    }
    bool NewGameDialogOpen() const { return newGameOpen_; }
    // The player's Begin: beginGame plays the dialog's part (BeginGame with the choices), then
    // the dialog goes and what waited for it runs.
    void Begin(const std::function<void()>& beginGame) {
        ASSERT_TRUE(newGameOpen_) << "no new-game dialog is open";
        newGameOpen_ = false;
        if (beginGame) beginGame();
        if (auto begun = std::exchange(begun_, {})) begun();
    }
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override {
        return NextFile(request);
    }
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override {
        return NextFile(request);
    }

  private:
    std::optional<std::string> NextFile(const FileDialogRequest& request) {
        fileRequests.push_back(request);
        if (fileAnswers.empty()) return std::nullopt;
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }

    std::vector<std::string>& log_;
    bool newGameOpen_ = false;
    std::function<void()> begun_;
};

}  // namespace discora::test
