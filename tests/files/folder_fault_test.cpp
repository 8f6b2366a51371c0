// A private folder that cannot be used is refused at start-up, with a message that says what is
// wrong with it (saving the settings then shows nothing more: tests/files/settings_test.cpp).
#include "files/folder_fault.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "files/one_copy.h"
#include "support/scratch_folder.h"
#include "support/second_user.h"

namespace discora {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

struct Way {
    const char* name;
    std::function<void(const std::string& parent, const std::string& folder)> breakIt;
    std::string said;  // words the message must hold
};

// The private folder a test breaks: "discora" in `parent`, as in the player's state folder.
std::string PrivateFolderIn(const std::string& parent) { return parent + "/discora"; }

// Claims the private folder at path as a start of the game would; the start-up message, or
// "usable" when the folder is taken.
std::string ClaimAndReport(const std::string& path) {
    ForgetHeldPrivateFolders();
    const StartUpFolder claimed = ClaimPrivateFolder(path);
    const std::string report = claimed.tempDir.empty() ? PrivateFolderProblem(path) : "usable";
    ForgetHeldPrivateFolders();
    return report;
}

class FolderFaults : public ::testing::Test {
  protected:
    ~FolderFaults() override { ForgetHeldPrivateFolders(); }

    void Expect(const Way& way, const std::string& report, const std::string& folder) {
        SCOPED_TRACE(way.name);
        EXPECT_NE(report, "usable");
        EXPECT_NE(report.find("private folder " + folder + ": " + way.said), std::string::npos)
            << report;
        EXPECT_EQ(report.find("may belong to another user or be a link"), std::string::npos)
            << "a guess instead of the fault: " << report;
    }

    ScratchFolder scratch;
};

TEST_F(FolderFaults, EachWayOfBreakingTheFolderIsNamed) {
    test::SecondUsers users;
    const Way ways[] = {
        {"a link in its place",
         [](const std::string& parent, const std::string& folder) {
             std::filesystem::create_directory_symlink(parent, folder);
         },
         "a link stands in its place"},
        {"a file in its place",
         [](const std::string&, const std::string& folder) { WriteBytes(folder, "x"); },
         "something other than a folder stands in its place"},
        {"a pipe in its place",
         [](const std::string&, const std::string& folder) { ::mkfifo(folder.c_str(), 0600); },
         "something other than a folder stands in its place"},
        {"another user's folder",
         [&](const std::string&, const std::string& folder) {
             std::filesystem::create_directory(folder);
             [[maybe_unused]] const int r = ::chown(folder.c_str(), users.Owner(), -1);
         },
         "it belongs to another user"},
    };
    for (const Way& way : ways) {
        if (std::string(way.name) == "another user's folder" && !users.Ready()) {
            std::cout << "another user's folder left out: " << users.WhyNot() << "\n";
            continue;
        }
        const std::string parent = scratch / std::to_string(&way - ways);
        std::filesystem::create_directory(parent);
        const std::string folder = PrivateFolderIn(parent);
        way.breakIt(parent, folder);
        Expect(way, ClaimAndReport(folder), folder);
    }

    // Missing folders on the way are made; a file on the way stops the making.
    const std::string file = scratch / "file";
    WriteBytes(file, "x");
    const std::string beyond = PrivateFolderIn(file + "/state");
    Expect({"a file on the way", {}, "it cannot be made, as " + file + " is not a folder"},
           ClaimAndReport(beyond), beyond);
}

// The ways that only a player who is not root meets: folders the player may not enter or write.
TEST_F(FolderFaults, FoldersClosedToThePlayerAreNamed) {
    test::SecondUsers users;
    if (!users.Ready()) GTEST_SKIP() << users.WhyNot();
    ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
    struct Case {
        Way way;
        mode_t parentMode;  // of the folder the private folder is made in
    };
    const Case cases[] = {
        // The lock file stays from an earlier run, so only writing the settings would fail.
        {{"a folder of the player's closed for writing, with its lock file",
          [](const std::string&, const std::string& folder) {
              ::mkdir(folder.c_str(), 0700);
              WriteBytes(folder + "/" + kLockFileName, "");
              ::chmod(folder.c_str(), 0500);
          },
          "it is closed to you for writing"},
         0777},
        {{"a folder of the player's closed to the player",
          [](const std::string&, const std::string& folder) { ::mkdir(folder.c_str(), 0); },
          "it is closed to you"},
         0777},
        {{"a folder above closed for writing", [](const std::string&, const std::string&) {},
          "it cannot be made, as "},
         0555},
    };
    // Where the player's side writes down what it was told.
    const std::string reports = scratch / "reports";
    ASSERT_EQ(::mkdir(reports.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(reports.c_str(), 0777), 0);
    for (const Case& c : cases) {
        const std::string name = std::to_string(&c - cases);
        const std::string parent = scratch / name;
        ASSERT_EQ(::mkdir(parent.c_str(), 0777), 0);
        ASSERT_EQ(::chmod(parent.c_str(), c.parentMode), 0);
        ASSERT_TRUE(users.RunAsSaver([&] {
            const std::string folder = PrivateFolderIn(parent);
            c.way.breakIt(parent, folder);
            WriteBytes(reports + "/" + name, folder + "\n" + ClaimAndReport(folder));
            return true;
        }));
        const std::string written = ReadBytes(reports + "/" + name);
        const std::size_t line = written.find('\n');
        ASSERT_NE(line, std::string::npos);
        Expect(c.way, written.substr(line + 1), written.substr(0, line));
    }
}

}  // namespace
}  // namespace discora
