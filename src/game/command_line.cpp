/*
 * Sorts the program's arguments into one action with at most one file name, and supplies the texts
 * printed for help and version. Arguments are read twice: once for help and version, then in order
 * for options and the file. Options meant for Qt are stepped over, and the first word that does
 * not fit ends the reading with a refusal.
 */
#include "game/command_line.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <string_view>

namespace discora {

namespace {

// Options every Qt program takes; Qt reads them itself.
constexpr std::array<std::string_view, 12> kQtOptionsWithValue = {
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-session",
    "-style",           "-stylesheet",         "-display",       "-name"};
constexpr std::array<std::string_view, 4> kQtOptionsAlone = {"-reverse", "-widgetcount", "-nograb",
                                                             "-dograb"};

bool OneOf(std::string_view word, const auto& table) {
    return std::find(table.begin(), table.end(), word) != table.end();
}

// "-style=fusion" is the same option as "-style fusion".
std::string_view NameOf(std::string_view word) {
    // Without "=" find gives npos, and substr then returns the whole word.
    return word.substr(0, word.find('='));
}

CommandLine Refused(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.problem = "discora: " + problem + " (discora --help lists the options)";
    return line;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
    // Runs before anything can be refused, so "--wrong --help" still shows the help. Words after
    // "--" are not looked at, since they can only be files.
    for (const std::string& word : args) {
        if (word == "--") break;
        if (word == "--help" || word == "-h") return {CommandLine::Action::Help, {}, {}};
        if (word == "--version") return {CommandLine::Action::Version, {}, {}};
    }
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
            continue;
        }
        // A lone "-" and the empty word are too short to be options and count as file names.
        const bool option = !optionsEnded && word.size() > 1 && word[0] == '-';
        if (option) {
            const std::string_view name = NameOf(word);
            if (OneOf(name, kQtOptionsAlone)) continue;
            if (OneOf(name, kQtOptionsWithValue)) {
                // "-style" has the name's full length, so the next word is skipped;
                // "-style=fusion" is longer and carries its value. When the value is missing, i
                // passes the end and the loop simply stops.
                if (name.size() == word.size()) ++i;  // the value is the next word
                continue;
            }
            return Refused("unknown option '" + word + "'");
        }
        // Tests whether a file was given, not whether its name has text, so an empty name also
        // counts as the one file.
        if (line.file) return Refused("one saved game at a time, not also '" + word + "'");
        line.file = word;
    }
    return line;
}

std::string AbsoluteFileName(const std::string& given) {
    if (given.empty()) return given;
    // With an error_code, std::filesystem::absolute reports a failure here instead of throwing a
    // filesystem error.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(given, error);
    return error || absolute.empty() ? given : absolute.string();
}

std::string UsageText() {
    return "Usage: discora [FILE.dsc]\n"
           "Reversi against the computer or a friend.\n"
           "\n"
           "  FILE.dsc    start with this saved game loaded, as Game > Load Game would load it\n"
           "              (a running copy of Discora loads it and comes to the front)\n"
           "  --help      show this text and end\n"
           "  --version   show the version and end\n"
           "\n"
           "Qt's own options (-platform, -style, ...) are taken as in every Qt program.\n"
           "Settings and the safety copy live in $XDG_STATE_HOME/discora\n"
           "(~/.local/state/discora when it is not set). See discora(6).\n";
}

std::string VersionText(const std::string& version) {
    return "discora " + version + "\n";
}

}  // namespace discora
