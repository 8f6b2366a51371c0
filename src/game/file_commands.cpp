#include "game/file_commands.h"

#include "core/player_text.h"
#include "core/rules.h"
#include "files/game_file.h"
#include "files/view_options.h"
#include "game/load_into_play.h"
#include "game/new_game.h"
#include "game/setup_ok.h"
#include "game/transitions.h"

namespace discora {

namespace {

std::string RestoreTitle() {
    return Tr("Game", "Discora - Restore previous game");
}

FileDialogRequest GameFileRequest(const GameState& g, const std::string& title) {
    return {title, Tr("Game", "SavedGames (*.dsc)"), "*.dsc", "dsc", g.AppDir};
}

// Steps of Load after the file has been chosen and the game in progress kept: the question about
// the player's settings, the read and its message; then done (a game read without the settings
// goes through the new-game dialog first, as the setup board's OK does).
void ReadChosenFile(GameFlow& flow, const std::string& path, FlowDone done) {
    GameState& g = flow.g;
    GameWindow& window = flow.window;
    window.ShowGameOverVeil(false);
    const bool withSettings =
        window.MessageBox(Tr("Game", "Do you want to load player settings from the game file?"),
                          MsgIcon::Question, MsgButtons::YesNo, "Discora") == MsgResult::Yes;
    if (ReadGameFile(g, window, flow.controls, path, withSettings ? kTrue : kFalse) == kTrue) {
        // Read with the settings, the game is in play already; without them only its board is
        // in, and the computer's pending move, which belonged to the board replaced, ends now.
        if (!withSettings) EndPendingMove(g, flow.controls);
        window.MessageBox(Tr("Game", "Load success."), MsgIcon::Information, MsgButtons::Ok,
                          Tr("Game", "Discora - Load File"));
        const SafetyCopy safetyCopy = g.RestoreState;
        g.RestoreState = SafetyCopy::None;
        if (!withSettings) {
            g.SetupMode = kTrue;
            if (SetupBoardOk(flow, done)) return;
            // A board without counters cannot be played: the setup board refuses it, and
            // then the game from before the load comes back as after a failed load.
            g.SetupMode = kFalse;
            g.RestoreState = safetyCopy;
        }
    } else {
        window.MessageBox(Tr("Game", "The game file could not be loaded."), MsgIcon::Critical,
                          MsgButtons::Ok, Tr("Game", "Discora - Load File Error"));
    }
    Finish(done);
}

// The file read, then the game before it brought back where the read failed; then done.
void ReadChosenFileAndRestore(GameFlow& flow, const std::string& path, FlowDone done) {
    ReadChosenFile(flow, path,
                   [flow, done = std::move(done)]() mutable { RestoreLastGame(flow, done); });
}

}  // namespace

void LoadChosenFile(GameFlow& flow, const std::string& path, FlowDone done) {
    GameState& g = flow.g;
    g.RestoreState = SafetyCopy::Written;
    if (WriteSafetyCopy(g) != kTrue) {
        g.RestoreState = SafetyCopy::Failed;
        if (flow.window.MessageBox(
                Tr("Game",
                   "Discora was unable to save your current game. If the new game "
                   "fails to load, your current game will be lost. Do you want to "
                   "continue loading the game?"),
                MsgIcon::Critical, MsgButtons::YesNo, "Discora") == MsgResult::No) {
            Finish(done);
            return;
        }
    }
    ReadChosenFileAndRestore(flow, path, std::move(done));
}

namespace {

void Load(GameFlow& flow) {
    flow.g.RestoreState = SafetyCopy::None;
    const auto path = flow.dialogs.OpenFileName(GameFileRequest(flow.g, Tr("Game", "Open Game")));
    if (path) {
        LoadChosenFile(flow, *path);
        return;
    }
    RestoreLastGame(flow);
}

// Saves the game to path and remembers the level it was saved at (see view.ini).
std::int16_t WriteGame(GameState& g, const std::string& path) {
    const std::int16_t written = WriteGameFile(g, path);
    if (written == kTrue) RememberSavedGameLevel(g, SavedGameOf(g));
    return written;
}

void Save(GameFlow& flow) {
    GameState& g = flow.g;
    g.RestoreState = SafetyCopy::None;
    if (const auto path = flow.dialogs.SaveFileName(GameFileRequest(g, Tr("Game", "Save Game")))) {
        if (WriteGame(g, *path) == kTrue) {
            flow.window.MessageBox(Tr("Game", "File saved sucessfully."), MsgIcon::Information,
                                   MsgButtons::Ok, Tr("Game", "Discora - Save File"));
        } else {
            flow.window.MessageBox(Tr("Game", "The file could not be saved."), MsgIcon::Critical,
                                   MsgButtons::Ok, Tr("Game", "Discora - Save File Error"));
        }
    }
    RestoreLastGame(flow);
}

}  // namespace

std::int16_t WriteSafetyCopy(const GameState& g) {
    const std::string path = AutoSavePath(g);
    return path.empty() ? kFalse : WriteGameFile(g, path);
}

void LoadClick(GameFlow& flow) {
    GameFileDialog(flow, kTrue);
}

void SaveClick(GameFlow& flow) {
    CountCounters(flow.g, &flow.window, kTrue);
    if (flow.g.WhiteCount == 0 && flow.g.BlackCount == 0) {
        flow.window.MessageBox(
            Tr("Game",
               "An empty game board cannot be saved. Place some counters on the board before "
               "saving."),
            MsgIcon::Critical, MsgButtons::Ok, Tr("Game", "Discora - Save Game Error"));
        return;
    }
    GameFileDialog(flow, 0);
}

void GameFileDialog(GameFlow& flow, std::int16_t load) {
    if (load != 0) {
        Load(flow);
    } else {
        Save(flow);
    }
}

void LoadFileAtStartUp(GameFlow& flow, const std::string& path, FlowDone done) {
    // No game is in progress yet, so there is nothing to keep: a file that cannot be played
    // leads to the new-game dialog, as a failed load without a safety copy does.
    flow.g.RestoreState = SafetyCopy::Failed;
    ReadChosenFileAndRestore(flow, path, std::move(done));
}

void RestoreLastGame(GameFlow& flow, FlowDone done) {
    GameState& g = flow.g;
    FlowDone finish = [flow, done = std::move(done)] {
        DeleteSafetyCopy(flow.g);
        Finish(done);
    };
    if (g.RestoreState == SafetyCopy::Written) {
        // The game that comes back keeps its history: Undo goes on where it was.
        const GameHistory kept = g.History;
        if (ReadGameFile(g, flow.window, flow.controls, AutoSavePath(g), kTrue) == kTrue) {
            if (kept.Started() && SamePosition(kept.CurrentPosition(), g.History.PositionAt(0)))
                g.History = kept;
            flow.window.MessageBox(Tr("Game", "Your previous game has been restored."),
                                   MsgIcon::Information, MsgButtons::Ok, RestoreTitle());
        } else {
            flow.window.MessageBox(
                Tr("Game",
                   "The previous game could not be ReLoaded. The previous game is lost. Click OK "
                   "to begin a new game."),
                MsgIcon::Critical, MsgButtons::Ok, RestoreTitle());
            ResetGame(flow, std::move(finish));
            return;
        }
    }
    if (g.RestoreState == SafetyCopy::Failed) {
        ResetGame(flow, std::move(finish));
        return;
    }
    finish();
}

}  // namespace discora
