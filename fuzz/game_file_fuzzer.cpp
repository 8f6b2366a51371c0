// Feeds arbitrary bytes to the saved-game reader. Besides crashes and undefined behaviour it
// checks that every text the reader accepts describes a game that writes and reads back the same,
// and that playing on from it keeps the state within its value sets.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/game_file.h"
#include "files/view_options.h"
#include "game/load_into_play.h"
#include "silent_window.h"

namespace {

using discora::SavedGame;

bool SameGame(const SavedGame& a, const SavedGame& b) {
    return a.Board.SameSquares(b.Board) && a.CurPlayer == b.CurPlayer && a.GameMode == b.GameMode &&
           a.CompPlayer == b.CompPlayer && a.SuggestCount == b.SuggestCount && a.Level == b.Level;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto game = discora::ParseGameFile(text);
    if (!game) return 0;

    const auto again = discora::ParseGameFile(discora::GameFileText(*game));
    if (!again || !SameGame(*game, *again)) std::abort();

    discora::GameState g;
    discora::fuzz::SilentWindow window;
    const std::int16_t resume = size % 2 == 0 ? discora::kTrue : discora::kFalse;
    discora::LoadSavedGame(g, window, window, *game, discora::LevelOfLoadedGame(g, *game), resume);
    const bool sane = g.Level >= 1 && g.Level <= 4 && (g.CurPlayer == 0 || g.CurPlayer == 1) &&
                      g.WhiteCount >= 0 && g.BlackCount >= 0 && g.WhiteCount + g.BlackCount <= 64;
    if (!sane) std::abort();
    return 0;
}
