/*
 * Reads a saved game and copies it field by field into the running game state, then draws it. The
 * file is read in full and the level to play at is chosen before the first assignment; the resume
 * flag then decides whether play goes on from there.
 */
#include "game/load_into_play.h"

#include "core/player_text.h"
#include "core/rules.h"
#include "files/view_options.h"
#include "game/announcements.h"
#include "game/transitions.h"

namespace discora {

std::int16_t LoadSavedGame(GameState& g, GameWindow& window, GameControls& controls,
                           const SavedGame& game, std::int16_t level, std::int16_t resume) {
    for (int col = 1; col <= kBoardSize; ++col)
        for (int row = 1; row <= kBoardSize; ++row) g.Board(col, row) = game.Board(col, row);
    g.CurPlayer = game.CurPlayer;
    g.GameMode = game.GameMode;
    g.CompPlayer = game.CompPlayer;
    g.SuggestCount = game.SuggestCount;
    g.Level = game.Level;

    controls.DrawBoard();
    // Replaces the file's own level, assigned above, before ShowLevel shows it.
    g.Level = level;
    ShowLevel(g, controls);

    // Without resume, pending work has not been dropped and the history has not been restarted at
    // this point.
    if (resume != kTrue) return kTrue;

    CountCounters(g, &window, kTrue);
    EndPendingMove(g, controls);
    g.SetupMode = kFalse;
    controls.CloseSetupBoard();
    MenusForPlay(controls);
    window.SetStatus(Tr("Game", "An ancient game of strategy from the mysterious east."));
    ShowGameMode(g, controls);
    window.ShowSideToMove(g.CurPlayer != 0 ? 1 : 0);
    controls.RestoreGameWindow();
    StartHistory(g);
    ResumePlay(g, window);
    return kTrue;
}

std::int16_t ReadGameFile(GameState& g, GameWindow& window, GameControls& controls,
                          const std::string& path, std::int16_t resume) {
    const auto game = ReadSavedGame(path);
    if (!game) return kFalse;
    // Compares levels in their file form, and must run before LoadSavedGame overwrites g.Level.
    const bool sameLevelKept =
        path == AutoSavePath(g) && LevelAfterLoad(game->Level) == FileLevel(g.Level);
    const std::int16_t level = sameLevelKept ? g.Level : LevelOfLoadedGame(g, *game);
    return LoadSavedGame(g, window, controls, *game, level, resume);
}

}  // namespace discora
