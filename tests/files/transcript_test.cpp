#include "files/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules.h"
#include "support/board_picture.h"

namespace discora {
namespace {

using test::BoardFromPicture;
using test::PictureOf;

// Discora's opening with black to move, as the new-game dialog sets it out.
constexpr const char* kDiscoraOpening =
    "........\n........\n........\n...BW...\n...WB...\n........\n........\n........\n";

TEST(Transcript, TheMirrorMakesTheStandardFirstMovesLegalFromDiscorasOpening) {
    EXPECT_EQ(PictureOf(StandardOpening().board), PictureOf(BoardFromPicture(kDiscoraOpening)));
    EXPECT_EQ(StandardOpening().side, 0);
    // Black's four first moves of the standard game, each legal there through the mirror, and
    // none of them without it.
    for (const char* square : {"f5", "e6", "d3", "c4"}) {
        const int col = StandardColumn(square[0] - 'a' + 1);
        const int row = square[1] - '0';
        EXPECT_TRUE(IsLegalMove(BoardFromPicture(kDiscoraOpening), 0, col, row)) << square;
        EXPECT_FALSE(IsLegalMove(BoardFromPicture(kDiscoraOpening), 0, square[0] - 'a' + 1, row))
            << square;
        EXPECT_EQ(SquareName(col, row), square);
    }
    for (int col = 1; col <= 8; ++col) EXPECT_EQ(StandardColumn(StandardColumn(col)), col);
    // And a well-known opening line plays out from it: f5 d6 c3 d3 c4 (the tiger).
    const auto read = ReadTranscript("f5d6c3d3c4");
    ASSERT_TRUE(std::holds_alternative<PlayedTranscript>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<PlayedTranscript>(read).plies.size(), 5u);
}

GameHistory HistoryFrom(const PlayedTranscript& t) {
    GameHistory h;
    h.Start(t.start);
    for (std::size_t i = 0; i < t.plies.size(); ++i) h.Record(t.plies[i], t.after[i]);
    return h;
}

TEST(Transcript, WrittenAndReadBack) {
    struct Case {
        const char* what;
        const char* text;
        const char* written;
    };
    const std::vector<Case> cases = {
        {"the standard opening", "f5d6c3d3c4", "f5d6c3d3c4"},
        {"blanks, commas and capitals", " F5 d6,\nC3; d3 c4 ", "f5d6c3d3c4"},
        {"a start position with white to move",
         "---------------------------XO------OX--------------------------- O c4",
         "---------------------------XO------OX--------------------------- O\nc4"},
        {"a start position glued to its side",
         "---------------------------OX------XO---------------------------X", ""},
    };
    for (const Case& c : cases) {
        const auto read = ReadTranscript(c.text);
        ASSERT_TRUE(std::holds_alternative<PlayedTranscript>(read)) << c.what;
        const GameHistory h = HistoryFrom(std::get<PlayedTranscript>(read));
        if (std::string(c.written).empty()) {
            // the standard position with black to move: written as the bare moves
            EXPECT_EQ(WriteTranscript(h), "") << c.what;
        } else {
            EXPECT_EQ(WriteTranscript(h), c.written) << c.what;
        }
    }
}

TEST(Transcript, PassesArePlayedWhereTheSideHasNoMoveAndLeftOutWhenWritten) {
    // Black has no move; white plays h6 (Discora's column 1 is h), then black has one.
    Position start;
    start.board = BoardFromPicture(
        "WWWWWWWW\nWWWWWWWW\nWWWWWWWW\nWWWWWWWW\nBWWWWWWW\n..WWWWWW\n.WWWWWWW\nWWWWWWWW\n");
    start.side = 0;
    GameHistory begun;
    begun.Start(start);
    const std::string text = WriteTranscript(begun) + "h6";
    const auto read = ReadTranscript(text);
    ASSERT_TRUE(std::holds_alternative<PlayedTranscript>(read)) << std::get<std::string>(read);
    const PlayedTranscript& t = std::get<PlayedTranscript>(read);
    ASSERT_EQ(t.plies.size(), 2u);
    EXPECT_EQ(t.plies[0], Ply::Pass(0));
    EXPECT_EQ(t.plies[1], (Ply{1, 1, 6}));
    EXPECT_EQ(WriteTranscript(HistoryFrom(t)), text);
}

TEST(Transcript, TheFirstBadMoveIsNamed) {
    struct Case {
        const char* text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"f5d6c3x3c4", "The move 4 (\"x3c4\") cannot be read."},
        {"f5d6c3d9", "The move 4 (\"d9\") cannot be read."},
        {"f5 d6 c3 d3 a1 c4", "The move 5 (a1) is not legal for Black."},
        {"f5f5", "The move 2 (f5) is not legal for White."},
        {"f5d6c", "The move 3 (\"c\") cannot be read."},
        {"", "The text holds no game."},
        {"---------------------------------------------------------------- X",
         "The start position has no counters."},
    };
    for (const Case& c : cases) {
        const auto read = ReadTranscript(c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
        EXPECT_EQ(std::get<std::string>(read), c.message) << c.text;
    }
}

// A move that cannot be read is quoted as the player can read it: whole characters, and
// control characters and stray bytes written out instead of shown as boxes.
TEST(Transcript, AMoveThatCannotBeReadIsQuotedReadably) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::string quoted;
    };
    const std::vector<Case> cases = {
        {"f5\u2603\u2603\u2603\u2603\u2603\u2603\u2603\u2603\u2603\u2603",
         "\u2603\u2603\u2603\u2603\u2603\u2603\u2603\u2603"},
        {"f5d6z\U0001F600\U0001F600 c4", "z\U0001F600\U0001F600"},
        {"f5\0d6"s, "\\x00d6"},
        {"f5d6\x1b[2J", "\\x1B[2J"},
        {"f5d6q\x7f\xc2\x85", "q\\x7F\\u0085"},
        {"f5\xff\xc3 d6", "\\xFF\\xC3"},
        {"f5\xe2\x98", "\\xE2\\x98"},
    };
    for (const Case& c : cases) {
        const auto read = ReadTranscript(c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.quoted;
        const std::string& message = std::get<std::string>(read);
        EXPECT_NE(message.find("(\"" + c.quoted + "\") cannot be read."), std::string::npos)
            << message;
    }
}

}  // namespace
}  // namespace discora
