/*
 * Checks how the program's arguments become one decision: play with or without a file, show help,
 * show the version, or refuse with a message. A table of argument lists goes through
 * ReadCommandLine, and the action, the file and the problem text are compared. The last test
 * follows AbsoluteFileName through changes of the working folder, which the whole process shares,
 * so the order of its steps matters.
 */
#include "game/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/scratch_folder.h"

namespace discora {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, EachLineReadsAsOneAction) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::optional<std::string> file;
    };
    // Help and version win over an unknown word or a file name beside them, and after "--" a word
    // that starts with a dash is a file name. "offscreen" is taken as the value of -platform, so
    // game.dsc is still the one file and not a second.
    const Case cases[] = {
        {{}, Action::Play, std::nullopt},
        {{"game.dsc"}, Action::Play, "game.dsc"},
        {{"--help"}, Action::Help, std::nullopt},
        {{"-h"}, Action::Help, std::nullopt},
        {{"--version"}, Action::Version, std::nullopt},
        {{"--bogus", "--help"}, Action::Help, std::nullopt},
        {{"game.dsc", "--version"}, Action::Version, std::nullopt},
        {{"--", "--help"}, Action::Play, "--help"},
        {{"--", "-odd name.dsc"}, Action::Play, "-odd name.dsc"},
        {{"-platform", "offscreen", "game.dsc"}, Action::Play, "game.dsc"},
        {{"-style=fusion", "-reverse", "game.dsc"}, Action::Play, "game.dsc"},
        {{"-"}, Action::Play, "-"},
        {{"--bogus"}, Action::Refuse, std::nullopt},
        {{"-x"}, Action::Refuse, std::nullopt},
        {{"--version=2"}, Action::Refuse, std::nullopt},
        {{"a.dsc", "b.dsc"}, Action::Refuse, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += "[" + a + "]";
        const CommandLine read = ReadCommandLine(c.args);
        EXPECT_EQ(read.action, c.action) << line;
        if (c.action == Action::Play) EXPECT_EQ(read.file, c.file) << line;
        if (c.action == Action::Refuse) {
            EXPECT_EQ(read.problem.find('\n'), std::string::npos) << "one line: " << read.problem;
            // With position 0, rfind can match at the start alone, so this tests the prefix.
            EXPECT_EQ(read.problem.rfind("discora: ", 0), 0u) << read.problem;
        } else {
            EXPECT_EQ(read.problem, "") << line;
        }
    }
}

TEST(CommandLine, RefusalNamesTheWord) {
    EXPECT_NE(ReadCommandLine({"--frobnicate"}).problem.find("'--frobnicate'"), std::string::npos);
}

// The name is made absolute from the folder the program started in; where that cannot be done
// the name stays as given (and fails to open, as a bad file does) instead of ending the program.
TEST(CommandLine, AFileNameIsMadeAbsoluteWhereThatCanBeDone) {
    const std::filesystem::path before = std::filesystem::current_path();
    test::ScratchFolder folder;
    const std::string gone = folder / "gone";
    ASSERT_TRUE(std::filesystem::create_directory(gone));
    ASSERT_EQ(::chdir(gone.c_str()), 0);
    EXPECT_EQ(AbsoluteFileName("game.dsc"), gone + "/game.dsc");
    EXPECT_EQ(AbsoluteFileName("/elsewhere/game.dsc"), "/elsewhere/game.dsc");
    // With its current folder removed, the process can no longer ask where it stands, so the
    // relative name comes back unchanged.
    ASSERT_TRUE(std::filesystem::remove(gone));
    EXPECT_EQ(AbsoluteFileName("game.dsc"), "game.dsc") << "started in a deleted folder";
    EXPECT_EQ(AbsoluteFileName(""), "");
    // The working folder outlives the test, so it is put back for whatever runs next.
    std::filesystem::current_path(before);
}

}  // namespace
}  // namespace discora
