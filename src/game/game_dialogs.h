#pragma once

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

// The modal windows the game flow opens. Each returns only once the window has closed.
class GameDialogs {
  public:
    virtual ~GameDialogs() = default;

    // The new-game dialog; its Begin runs BeginGame.
    virtual void RunNewGameDialog() = 0;
    // The chosen file's full path, or nothing when cancelled.
    virtual std::optional<std::string> OpenFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFileName(const FileDialogRequest& request) = 0;
};

}  // namespace discora
