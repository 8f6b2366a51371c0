#pragma once

#include <string>
#include <vector>

namespace discora::monkey {

// The saved games the monkey's file dialogs choose from: good ones (a game under way against
// the computer and between two players, a game one move from its end, a finished game, an empty
// board, a side that must pass) and damaged ones (cut off, a cell that is no cell, a highlighted
// square, a side of 7, a level past 16 bits, bytes that are no text, a folder, a missing file).
// Writes them into `folder` and returns every path to offer, missing ones included.
std::vector<std::string> WriteSavedGames(const std::string& folder, unsigned seed);

// Where Save may write: the set above, a new file, and a path in a folder that does not exist.
std::vector<std::string> SaveTargets(const std::string& folder);

}  // namespace discora::monkey
