// Runs the discora-lab program itself and reads what it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What one run left behind. The two streams are kept apart because the tests expect results on one
// and error lines on the other.
struct Outcome {
    int exitCode;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Runs the program through the shell and waits for it to end. Standard output comes back through
// the pipe and standard error through a file, because popen reads only one stream. The file's name
// is the same for all runs in this process, so two runs must not overlap.
Outcome RunLab(const std::vector<std::string>& args) {
    // One file per test process: CTest runs the tests of this program side by side.
    const std::string errPath =
        testing::TempDir() + "discora_lab_stderr_" + std::to_string(::getpid()) + ".txt";
    std::string command = DISCORA_LAB_PATH;
    // The single quotes keep a POSITION, which contains a space, together as one argument. An
    // argument must therefore not contain a single quote itself.
    for (const std::string& a : args) command += " '" + a + "'";
    command += " 2>'" + errPath + "'";

    // The code starts at -1 and keeps that value if the pipe cannot be opened or the run does not
    // exit normally.
    Outcome result{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    // fread returns 0 at the end of the output. The count n is passed on because the buffer is not
    // null-terminated. All output is taken before pclose, which closes the pipe.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.out.append(buffer, n);
    // pclose waits for the command to end, so the error file is complete when it is read below.
    // Its result is a wait status and not the exit code itself, hence the two macros.
    const int status = pclose(pipe);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    std::ifstream err(errPath);
    std::stringstream text;
    text << err.rdbuf();
    result.err = text.str();
    std::remove(errPath.c_str());
    return result;
}

// A POSITION argument from eight rows, top row first, and the side to move.
std::string Position(std::initializer_list<const char*> rows, char side) {
    // The result is 64 cells, a space and the side, 66 characters in all. The cells are not
    // checked, and the tests for bad input cut pieces out of such a string.
    std::string out;
    for (const char* row : rows) out += row;
    return out + ' ' + side;
}

// The board as the moves command prints it: row by row, empty squares as E.
std::string Cells(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* row : rows) out += row;
    // Only dots are replaced, so a highlighted square keeps its H, as the program prints it.
    for (char& ch : out)
        if (ch == '.') ch = 'E';
    return out;
}

const std::string kStart = Position({"........", "........", "........", "...BW...", "...WB...",
                                     "........", "........", "........"},
                                    'B');
// White cannot move; black can.
const std::string kWhiteMustPass = Position({"BW......", "........", "........", "........",
                                             "........", "........", "........", "........"},
                                            'W');

// The count must be the whole output, followed by one newline. The list starts at depth 1, hence
// the index depth - 1.
TEST(LabPerft, FromTheStart) {
    const char* published[] = {"4", "12", "56", "244", "1396", "8200"};
    for (int depth = 1; depth <= 6; ++depth) {
        const Outcome r = RunLab({"perft", std::to_string(depth)});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, std::string(published[depth - 1]) + "\n") << "depth " << depth;
    }
}

TEST(LabPerft, FromAGivenPosition) {
    struct Case {
        std::string position;
        const char* depth;
        const char* count;
    };
    // The side to move comes from the position's last character. From kWhiteMustPass the first ply
    // is white's pass and the second black's capture at 3,1. Then neither side can move, so no
    // line is three plies long and the count is 0.
    const Case cases[] = {
        {kStart, "4", "244\n"},
        {kWhiteMustPass, "1", "1\n"},  // the pass
        {kWhiteMustPass, "3", "0\n"},  // black's one move takes white's last counter
    };
    for (const Case& c : cases) {
        const Outcome r = RunLab({"perft", c.depth, c.position});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.count) << c.position << " depth " << c.depth;
    }
}

TEST(LabMoves, ListsEachMoveWithTheBoardAfterIt) {
    const Outcome start = RunLab({"moves", kStart});
    EXPECT_EQ(start.exitCode, 0) << start.err;
    // Squares are printed as column,row and the moves come in order of column. At 3,5 black
    // encloses the white counter at 4,5 against the black one at 5,5, so row 5 becomes ..BBB...
    // The whole text is compared, so a change in the order of moves fails too.
    EXPECT_EQ(start.out, "3,5 " +
                             Cells({"........", "........", "........", "...BW...", "..BBB...",
                                    "........", "........", "........"}) +
                             "\n" + "4,6 " +
                             Cells({"........", "........", "........", "...BW...", "...BB...",
                                    "...B....", "........", "........"}) +
                             "\n" + "5,3 " +
                             Cells({"........", "........", "....B...", "...BB...", "...WB...",
                                    "........", "........", "........"}) +
                             "\n" + "6,4 " +
                             Cells({"........", "........", "........", "...BBB..", "...WB...",
                                    "........", "........", "........"}) +
                             "\n");

    // A line through a highlighted square, which stays as it is.
    const Outcome highlight =
        RunLab({"moves", Position({".WHB....", "........", "........", "........", "........",
                                   "........", "........", "........"},
                                  'W')});
    // White at 5,1 turns the black counter in column 4, passes over the highlight in column 3 and
    // closes on the white counter in column 2.
    EXPECT_EQ(highlight.out, "5,1 " +
                                 Cells({".WHWW...", "........", "........", "........", "........",
                                        "........", "........", "........"}) +
                                 "\n");
}

TEST(LabMoves, PassAndEnd) {
    EXPECT_EQ(RunLab({"moves", kWhiteMustPass}).out, "pass\n");
    // White has no counter to close a line with and black has none to capture, so neither side can
    // move. That prints end, while pass means that the other side still has a move.
    const std::string blackOnly = Position({"BB......", "........", "........", "........",
                                            "........", "........", "........", "........"},
                                           'W');
    EXPECT_EQ(RunLab({"moves", blackOnly}).out, "end\n");
}

TEST(LabBest, ChoosesBySearchAtTheGivenLevel) {
    const std::string position = Position({"..B.W...", "W.BBBWBW", "WWW.B.WB", "WWWBWWBW",
                                           "WWBBBBW.", "WWWBBWW.", ".W.WBWW.", "W.WWW.W."},
                                          'W');
    struct Case {
        const char* level;
        const char* square;
    };
    // The three levels choose three different squares on one board, so a program that ignored the
    // level would fail two of the cases. The squares are fixed, so a change in how a level chooses
    // shows up here.
    for (const Case& c : {Case{"1", "2,2\n"}, Case{"2", "6,8\n"}, Case{"3", "4,1\n"}}) {
        const Outcome r = RunLab({"best", position, c.level});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.square) << "level " << c.level;
    }
    // A side without a move gets none from best, where the moves command prints pass for the same
    // position.
    EXPECT_EQ(RunLab({"best", kWhiteMustPass, "3"}).out, "none\n");
}

// Positions whose exact result can be read off by hand.
const std::string kBlackTakesTheLastSquare =
    Position({"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
              "BBBBBBW."},
             'B');
// Five black rows and three white ones: 40 - 24 = 16 for black, and -16 when white is to move.
const std::string kFullBoard = Position({"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                                         "WWWWWWWW", "WWWWWWWW", "WWWWWWWW"},
                                        'B');
// Neither side can play the empty corner, which goes to black, the winner.
const std::string kBlockedCorner = Position({"BBBBBBBB", "WBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                                             "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBB."},
                                            'W');

// The side is the last character of a POSITION, so the cells stay as they are. The parameter is a
// copy, which leaves the shared constants unchanged.
std::string OtherSide(std::string position) {
    position.back() = position.back() == 'B' ? 'W' : 'B';
    return position;
}

TEST(LabSolve, PrintsTheExactResultAndAMove) {
    struct Case {
        std::string position;
        const char* printed;
    };
    // Scores are seen from the side to move. Black at 8,8 turns the counter at 7,8 and owns all 64
    // squares; with white to move, white must pass first and loses by the same 64. In the blocked
    // corner black has 62 counters and gains the empty square, white has 1, so white's score is 1
    // - 63 = -62.
    const Case cases[] = {
        {kBlackTakesTheLastSquare, "64 8,8\n"},
        {OtherSide(kBlackTakesTheLastSquare), "-64 pass\n"},
        {kFullBoard, "16 end\n"},
        {OtherSide(kFullBoard), "-16 end\n"},
        {kBlockedCorner, "-62 end\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = RunLab({"solve", c.position});
        EXPECT_EQ(r.exitCode, 0) << c.position << r.err;
        EXPECT_EQ(r.out, c.printed) << c.position;
    }
}

TEST(LabSolve, RefusesMoreThanThirtyEmptySquares) {
    const Outcome r = RunLab({"solve", kStart});
    // The start has 64 - 4 = 60 empty squares, twice the limit. The refusal uses exit code 2, as
    // bad input does, and prints nothing on standard output.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("at most 30 empty squares; this one has 60"), std::string::npos) << r.err;
}

TEST(LabBest, EngineLevelsPlayALegalMove) {
    for (const char* level : {"advanced", "master"}) {
        const Outcome opening = RunLab({"best", kStart, level, "--time", "50"});
        EXPECT_EQ(opening.exitCode, 0) << opening.err;
        // A timed search may settle on any of black's four first moves, so all four are accepted.
        // The next position has a single legal move, so there the answer is fixed.
        EXPECT_TRUE(opening.out == "5,3\n" || opening.out == "6,4\n" || opening.out == "3,5\n" ||
                    opening.out == "4,6\n")
            << level << ": " << opening.out;
        EXPECT_EQ(RunLab({"best", kBlackTakesTheLastSquare, level}).out, "8,8\n") << level;
        EXPECT_EQ(RunLab({"best", kWhiteMustPass, level}).out, "none\n") << level;
    }
}

TEST(LabPerft, DepthsThatWouldRunForHoursAreRefused) {
    const Outcome deep = RunLab({"perft", "20"});
    EXPECT_EQ(deep.exitCode, 2);
    EXPECT_EQ(deep.out, "");
    EXPECT_NE(deep.err.find("DEPTH 20"), std::string::npos) << deep.err;
    // The first newline must also be the last character, so the message is exactly one line. For
    // empty text both sides would be equal too, so it is the check above that requires a message.
    EXPECT_EQ(deep.err.find('\n'), deep.err.size() - 1) << "not one line: " << deep.err;

    // Near the end of a game the same depth is quick: only three squares are left.
    const std::string nearlyFull = Position({"BBBBBBBB", "BWWWWWWB", "BWBBBBWB", "BWBWWBWB",
                                             "BWBWWBWB", "BWBBBBWB", "BWWWWWW.", "BBBBBB.."},
                                            'B');
    // A placement fills one of the three empty squares, and a pass is followed by a placement, so
    // no line can last longer than six plies.
    const Outcome end = RunLab({"perft", "20", nearlyFull});
    EXPECT_EQ(end.exitCode, 0) << end.err;
    EXPECT_EQ(end.out, "0\n") << "every line ends before depth 20";
}

// A saved game's text: the cells column by column from an 8-row picture (top row first), then
// the number fields as given.
std::string SavedGameText(std::initializer_list<const char*> rows, const std::string& numbers) {
    // The picture is written row by row but the file goes column by column, so the column loop is
    // the outer one. The first eight cells written are column 1 from top to bottom.
    const std::vector<std::string> picture(rows.begin(), rows.end());
    std::string text;
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row) {
            const char cell = picture[row][col] == '.' ? 'E' : picture[row][col];
            // Each cell is a quoted letter with a comma after it, such as "E", and the last comma
            // leads straight into numbers. With 64 cells and five number fields, a complete game
            // has 69 fields.
            text += std::string("\"") + cell + "\",";
        }
    return text + numbers;
}

// A file of the test's own, removed at the end.
class TempFile {
  public:
    // The process id keeps test processes that run side by side apart, and the counter keeps the
    // files of one process apart, since a test may hold several at once.
    explicit TempFile(const std::string& bytes)
        : path_(testing::TempDir() + "discora_lab_load_" + std::to_string(::getpid()) + "_" +
                std::to_string(counter_++) + ".dsc") {
        // The unnamed stream is closed at the end of this statement, so the bytes are on disk
        // before the program is started. Binary mode keeps each \r\n as written.
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    // The file goes when the object does, so the object must outlive the run that reads it. A copy
    // would remove the same file, so objects are not to be copied.
    ~TempFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

  private:
    static inline int counter_ = 0;
    std::string path_;
};

// The array behind this list lives as long as the variable itself, so it can be handed to both
// SavedGameText and Cells at any time during the tests.
const std::initializer_list<const char*> kMidGame = {
    "........", "..W.....", "..WB....", "...WB...", "...BBB..", "........", "........", "........"};

TEST(LabLoad, PrintsTheGameAsItWouldBeAfterLoading) {
    struct Case {
        std::string numbers;
        std::string expected;  // after the cells
    };
    // The five numbers are the side to move, mode, computer, suggestions and level. In the first
    // case 1,1,0 then 3,2 gives W, mode 1, computer 0, 3 suggestions and level 2.
    const Case cases[] = {
        {"1,1,0\r\n3,2\r\n", " W\nmode=1\ncomputer=0\nsuggestions=3\nlevel=2\n"},
        {"0,0,1\r\n10,4\r\n", " B\nmode=0\ncomputer=1\nsuggestions=10\nlevel=4\n"},
        // Levels outside 1..4 become 1; the fields after the 69th are not read.
        {"0,1,1\r\n0,9\r\n", " B\nmode=1\ncomputer=1\nsuggestions=0\nlevel=1\n"},
        {"1,1,1\r\n2,0,\"W\"\r\n", " W\nmode=1\ncomputer=1\nsuggestions=2\nlevel=1\n"},
    };
    for (const Case& c : cases) {
        const TempFile file(SavedGameText(kMidGame, c.numbers));
        const Outcome r = RunLab({"load", file.Path()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, Cells(kMidGame) + c.expected) << c.numbers;
        // A level that had to be replaced is not reported: loading succeeds with nothing on
        // standard error.
        EXPECT_EQ(r.err, "");
    }
}

TEST(LabLoad, UnreadableOrInvalidFilesExitWithCode1AndOneLine) {
    // A highlighted square is accepted in a POSITION argument but makes a saved game invalid.
    const TempFile highlight(SavedGameText({"H.......", "........", "........", "...BW...",
                                            "...WB...", "........", "........", "........"},
                                           "0,1,1\r\n0,1\r\n"));
    // Only four number fields follow the cells, so the game ends at field 68 and has no level.
    const TempFile shortFile(SavedGameText(kMidGame, "0,1,1\r\n0"));
    // A side other than 0 or 1 rejects the file, unlike a level out of range, which is replaced by
    // 1.
    const TempFile sideOutOfRange(SavedGameText(kMidGame, "7,1,1\r\n0,1\r\n"));
    const TempFile empty("");
    struct Case {
        std::string path;
        const char* mentions;
    };
    const Case cases[] = {
        {testing::TempDir() + "no-such-game.dsc", "cannot read"},
        {testing::TempDir(), "cannot read"},  // a folder
        {highlight.Path(), "not a valid saved game"},
        {shortFile.Path(), "not a valid saved game"},
        {sideOutOfRange.Path(), "not a valid saved game"},
        {empty.Path(), "not a valid saved game"},
    };
    for (const Case& c : cases) {
        const Outcome r = RunLab({"load", c.path});
        // Code 1 means that the arguments were fine but the file was not; wrong arguments give
        // code 2.
        EXPECT_EQ(r.exitCode, 1) << c.path;
        EXPECT_EQ(r.out, "") << c.path;
        // Searching backwards from position 0 can match only at the very start, so this asks for
        // the program's name as a prefix.
        EXPECT_EQ(r.err.rfind("discora-lab: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.path << ": " << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "not one line: " << r.err;
    }
}

TEST(LabInput, BadInputExitsWithCode2AndOneLineThatNamesTheProblem) {
    // The cells alone, without the space and the side, from which the cases build strings that are
    // too short, too long or wrongly separated.
    const std::string sixtyFour = kStart.substr(0, 64);
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Each message names its problem. 64 cells with " BW" make 67 characters. With "b B" after 63
    // cells the length is the right 66, so the cell itself is at fault, at square 8,8. "_B" also
    // has the right length but no space where one is needed.
    const Case cases[] = {
        {{}, "missing command"},
        {{"play"}, "unknown command 'play'"},
        {{"perft"}, "missing arguments"},
        {{"perft", "deep"}, "DEPTH"},
        {{"perft", "-1"}, "DEPTH"},
        {{"perft", "21"}, "DEPTH"},
        {{"perft", "121"}, "DEPTH"},
        {{"load"}, "missing arguments"},
        {{"load", "a.dsc", "b.dsc"}, "too many arguments"},
        {{"perft", "3x"}, "DEPTH"},
        {{"perft", "2", kStart, "extra"}, "too many arguments"},
        {{"moves"}, "missing arguments"},
        {{"moves", sixtyFour}, "got 64 characters"},
        {{"moves", sixtyFour + " BW"}, "got 67 characters"},
        {{"moves", "X" + kStart.substr(1)}, "unknown cell code 'X' at square 1,1"},
        {{"moves", kStart.substr(0, 63) + "b B"}, "unknown cell code 'b' at square 8,8"},
        {{"moves", sixtyFour + "_B"}, "space"},
        {{"moves", sixtyFour + " w"}, "side to move must be B or W"},
        {{"best", kStart}, "missing arguments"},
        {{"best", kStart, "0"}, "LEVEL"},
        {{"best", kStart, "5"}, "LEVEL"},
        {{"best", kStart, "two"}, "LEVEL"},
        {{"bench", "now"}, "too many arguments"},
        {{"best", kStart, "master", "--time"}, "missing arguments"},
        {{"best", kStart, "master", "--time", "0"}, "MS"},
        {{"best", kStart, "advanced", "--fast", "1"}, "unknown option '--fast'"},
        {{"best", kStart, "master", "--time", "5", "6"}, "too many arguments"},
        {{"solve"}, "missing arguments"},
        {{"solve", sixtyFour}, "got 64 characters"},
        {{"solve", kStart, "W"}, "too many arguments"},
    };
    for (const Case& c : cases) {
        // Brackets around each argument make spaces and missing arguments visible when a case
        // fails.
        std::string shown;
        for (const std::string& a : c.args) shown += "[" + a + "] ";
        const Outcome r = RunLab(c.args);
        EXPECT_EQ(r.exitCode, 2) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(r.err.rfind("discora-lab: ", 0), 0u) << shown << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << shown << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown << "not one line: " << r.err;
    }
}

}  // namespace
