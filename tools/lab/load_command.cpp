/*
 * Loads a saved game in two steps, a plain read that tells an unreadable file from an invalid one
 * and then the game's own reader, and prints the state as text.
 */
#include "load_command.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "core/cell.h"
#include "files/game_file.h"
#include "files/safe_file.h"
#include "usage_error.h"

namespace discora::lab {

namespace {

// Bigger than any saved game; the reader itself looks no further either.
constexpr std::size_t kReadLimit = 1 << 20;

}  // namespace

void PrintLoad(const std::string& path, std::ostream& out) {
    // Cleared so that a failure which sets no errno is not reported with a stale error from an
    // earlier call.
    errno = 0;
    if (!ReadSmallFile(path, Symlinks::Follow, kReadLimit)) {
        // Saved at once, since building the message could change errno.
        const int error = errno;
        throw LoadError("cannot read '" + path +
                        "': " + (error ? std::strerror(error) : "not a regular file"));
    }
    const auto game = ReadSavedGame(path);
    if (!game) throw LoadError("'" + path + "' is not a valid saved game");

    std::string cells;
    for (int row = 1; row <= kBoardSize; ++row)
        for (int col = 1; col <= kBoardSize; ++col) cells += CellCode(game->Board(col, row));
    out << cells << ' ' << (game->CurPlayer == 0 ? 'B' : 'W') << '\n'
        << "mode=" << game->GameMode << '\n'
        << "computer=" << game->CompPlayer << '\n'
        << "suggestions=" << game->SuggestCount << '\n'
        << "level=" << LevelAfterLoad(game->Level) << '\n';
}

}  // namespace discora::lab
