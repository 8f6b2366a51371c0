#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game_dialogs.h"

namespace discora::test {

// Dialogs answered from a script: file dialogs take the next scripted path (cancelled when the
// script is empty); the new-game dialog writes "new game dialog" into the shared log and runs
// onNewGame, which plays the player's part.
class FakeDialogs : public GameDialogs {
  public:
    explicit FakeDialogs(std::vector<std::string>& log) : log_(log) {}

    std::deque<std::optional<std::string>> fileAnswers;
    std::vector<FileDialogRequest> fileRequests;
    std::function<void()> onNewGame;

    void RunNewGameDialog() override {
        log_.push_back("new game dialog");
        if (onNewGame) onNewGame();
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
};

}  // namespace discora::test
