#pragma once

#include <functional>
#include <optional>
#include <string>

namespace discora {

// What a file dialog is asked to show.
struct FileDialogRequest {
    std::string title;             // "Open Game" or "Save Game"
    std::string filterName;        // "SavedGames (*.dsc)"
    std::string pattern;           // "*.dsc"
    std::string defaultExtension;  // "dsc"
    std::string folder;            // the program folder; the dialog opens there where the
                                   // player may write to it (SavedGamesFolder)
};

// The dialogs the game flow opens.
class GameDialogs {
  public:
    virtual ~GameDialogs() = default;

    // Opens the new-game dialog and returns at once. Its Begin runs BeginGame; begun runs once
    // the dialog has gone, and then the match takes up a job Begin posted.
    virtual void OpenNewGameDialog(std::function<void()> begun) = 0;
    // The file dialogs are modal: each returns once the player has answered it.
    // The chosen file's full path, or nothing when cancelled.
    virtual std::optional<std::string> OpenFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFileName(const FileDialogRequest& request) = 0;
};

}  // namespace discora
