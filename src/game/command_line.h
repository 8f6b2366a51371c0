#pragma once

#include <optional>
#include <string>
#include <vector>

namespace discora {

// What the command line asks of the program.
struct CommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    std::optional<std::string> file;  // the saved game to open, as given
    std::string problem;              // with Refuse: the one line to print
};

// Reads the arguments after the program's name. Qt's own options (-platform NAME, -style NAME,
// -reverse, ...) are let through for Qt; --help and --version win over everything else; any
// other word that starts with "-" is refused, and so is a second file. "--" ends the options.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

// The saved game's name as any folder reads it: a relative name is taken from the folder the
// program was started in. A name that cannot be made absolute (the empty name, or a relative
// one when that folder has been deleted) is kept as given, and opening it fails as opening a
// bad file does. Never throws.
std::string AbsoluteFileName(const std::string& given);

// The text of --help and of --version.
std::string UsageText();
std::string VersionText(const std::string& version);

// The exit status of a refused command line, as for other command-line programs' usage errors.
inline constexpr int kUsageExitCode = 2;

}  // namespace discora
