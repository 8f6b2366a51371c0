#pragma once

#include <iosfwd>
#include <string>

namespace discora::lab {

// Reads the saved game at path through the game's own reader and prints what the game would
// hold after loading it: the position (64 cells row by row from the top left, a space and the
// side to move, as the other commands take it), then "mode=", "computer=", "suggestions=" and
// "level=" lines. Throws LoadError when the file cannot be read or is not a saved game.
void PrintLoad(const std::string& path, std::ostream& out);

}  // namespace discora::lab
