/*
 * Carries out the load and save commands, from the file dialog to the closing message. The steps
 * share g.RestoreState: 0 leaves nothing to bring back, 1 means the game in progress went into the
 * automatic-save file, 2 means that writing it failed. A load writes that copy before it reads the
 * chosen file into the same GameState. RestoreLastGame then acts on the state and deletes the
 * copy, so it has to come last.
 */
#include "files/load_save.h"

#include <cstdio>

#include "core/rules.h"
#include "files/game_file.h"

namespace discora {

namespace {

constexpr const char* kRestoreTitle = "Discora - Restore previous game";

FileDialogRequest GameFileRequest(const GameState& g, const char* title) {
    return {title, "SavedGames (*.dsc)", "*.dsc", "dsc", g.AppDir};
}

// Without a temporary folder there is nowhere to write, and the kFalse makes Load ask the player
// just as a failed write does.
std::int16_t WriteSafetyCopy(const GameState& g) {
    const std::string path = AutoSavePath(g);
    return path.empty() ? kFalse : WriteGameFile(g, path);
}

void Load(LoadSaveHost& host) {
    GameState& g = host.g;
    GameWindow& window = host.window;
    g.RestoreState = 0;
    const auto path = host.services.OpenFileName(GameFileRequest(g, "Open Game"));
    if (path) {
        g.RestoreState = 1;
        if (WriteSafetyCopy(g) != kTrue) {
            g.RestoreState = 2;
            // Answering No returns without RestoreLastGame, which would start a new game on state
            // 2; the game in progress stays as it is.
            if (window.MessageBox("Discora was unable to save your current game. If the new game "
                                  "fails to load, your current game will be lost. Do you want to "
                                  "continue loading the game?",
                                  MsgIcon::Critical, MsgButtons::YesNo,
                                  "Discora") == MsgResult::No)
                return;
        }
        window.ShowGameOverVeil(false);
        const bool withSettings =
            window.MessageBox("Do you want to load player settings from the game file?",
                              MsgIcon::Question, MsgButtons::YesNo,
                              "Discora") == MsgResult::Yes;
        if (ReadGameFile(g, window, host.controls, *path, withSettings ? kTrue : kFalse) ==
            kTrue) {
            window.MessageBox("Load success.", MsgIcon::Information, MsgButtons::Ok,
                              "Discora - Load File");
            // The state is set aside while the setup board decides. At 0 RestoreLastGame keeps the
            // loaded game; putting back 1 makes it read the copy, and 2 makes it start a new game.
            const std::int16_t safetyCopy = g.RestoreState;
            g.RestoreState = 0;
            if (!withSettings) {
                g.SetupMode = kTrue;
                // A board without counters cannot be played: the setup board refuses it, and
                // then the game from before the load comes back as after a failed load.
                if (!host.setupBoardOk()) {
                    g.SetupMode = kFalse;
                    g.RestoreState = safetyCopy;
                }
            }
        } else {
            window.MessageBox("The game file could not be loaded.", MsgIcon::Critical,
                              MsgButtons::Ok, "Discora - Load File Error");
        }
    }
    // A cancelled dialog comes here too, with state 0, so that just the automatic-save file is
    // deleted.
    RestoreLastGame(host);
}

void Save(LoadSaveHost& host) {
    GameState& g = host.g;
    g.RestoreState = 0;
    if (const auto path = host.services.SaveFileName(GameFileRequest(g, "Save Game"))) {
        if (WriteGameFile(g, *path) == kTrue) {
            host.window.MessageBox("File saved sucessfully.", MsgIcon::Information,
                                   MsgButtons::Ok, "Discora - Save File");
        } else {
            host.window.MessageBox("The file could not be saved.", MsgIcon::Critical,
                                   MsgButtons::Ok, "Discora - Save File Error");
        }
    }
    RestoreLastGame(host);
}

}  // namespace

std::string AutoSavePath(const GameState& g) {
    return g.TempDir.empty() ? std::string() : g.TempDir + "/current.sav";
}

void LoadClick(LoadSaveHost& host) { GameFileDialog(host, kTrue); }

void SaveClick(LoadSaveHost& host) {
    CountCounters(host.g, &host.window, kTrue);
    // Both counts must be zero for a refusal: a board with 0 white and 3 black counters goes on to
    // the dialog.
    if (host.g.WhiteCount == 0 && host.g.BlackCount == 0) {
        host.window.MessageBox(
            "An empty game board cannot be saved. Place some counters on the board before "
            "saving.",
            MsgIcon::Critical, MsgButtons::Ok, "Discora - Save Game Error");
        return;
    }
    GameFileDialog(host, 0);
}

void GameFileDialog(LoadSaveHost& host, std::int16_t load) {
    if (load != 0) {
        Load(host);
    } else {
        Save(host);
    }
}

void RestoreLastGame(LoadSaveHost& host) {
    GameState& g = host.g;
    if (g.RestoreState == 1) {
        // The last kTrue asks for the player settings as well, whatever the player answered for
        // the chosen file.
        if (ReadGameFile(g, host.window, host.controls, AutoSavePath(g), kTrue) == kTrue) {
            host.window.MessageBox("Your previous game has been restored.", MsgIcon::Information,
                                   MsgButtons::Ok, kRestoreTitle);
        } else {
            host.window.MessageBox(
                "The previous game could not be ReLoaded. The previous game is lost. Click OK "
                "to begin a new game.",
                MsgIcon::Critical, MsgButtons::Ok, kRestoreTitle);
            host.resetGame();
        }
    }
    if (g.RestoreState == 2) host.resetGame();
    // The copy may go only after it has been read above. The result of remove is ignored, as there
    // may be no such file.
    if (const std::string path = AutoSavePath(g); !path.empty()) std::remove(path.c_str());
}

}  // namespace discora
