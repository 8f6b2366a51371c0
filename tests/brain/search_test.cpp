#include "brain/search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "random_positions.h"
#include "reference_search.h"
#include "support/board_picture.h"

namespace discora {
namespace {

using test::BoardFromPicture;
using test::CandidateScore;
using test::PictureOf;
using test::ReferenceFindBestMove;

std::string Square(int col, int row) {
    return std::to_string(col) + "," + std::to_string(row);
}

std::string Chosen(const std::optional<ChosenSquare>& chosen) {
    return chosen ? Square(chosen->col, chosen->row) : "none";
}

std::vector<CandidateScore> PlainScores(const BoardArray& board, int side, int level) {
    std::vector<CandidateScore> scores;
    ReferenceFindBestMove(board, side, level, &scores);
    return scores;
}

int ScoreOf(const std::vector<CandidateScore>& scores, int col, int row) {
    for (const CandidateScore& c : scores)
        if (c.col == col && c.row == row) return c.score;
    ADD_FAILURE() << "no candidate " << Square(col, row);
    return 0;
}

TEST(FindBestMove, AgreesWithThePlainSearchOnRandomPositions) {
    const auto positions = test::RandomPositions(20240611, 3000);
    int withHighlight = 0;
    int withoutMove = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const auto& [board, side] = positions[i];
        const int level = 1 + static_cast<int>(i % 4);
        const auto fast = FindBestMove(board, side, level);
        const auto plain = ReferenceFindBestMove(board, side, level);

        const std::string where = "position " + std::to_string(i) + ", side " +
                                  std::to_string(side) + ", level " + std::to_string(level) + "\n" +
                                  PictureOf(board);
        ASSERT_EQ(Chosen(fast), Chosen(plain)) << where;

        if (PictureOf(board).find('H') != std::string::npos) ++withHighlight;
        if (!plain) ++withoutMove;
    }
    // The set has to reach the cases that matter, or the agreement proves little.
    EXPECT_GT(withHighlight, 300);
    EXPECT_GT(withoutMove, 30);
}

// Equal scores: a tie with an inner square raises the best score by 1, a tie on the outer ring
// does not. Each fixture names three candidates A, B, C in scan order with their scores.
TEST(FindBestMove, TieRule) {
    struct Case {
        const char* what;
        const char* picture;
        int side, level;
        int a[3], b[3], c[3];  // column, row, score
        const char* chosen;
    };
    const Case cases[] = {
        {"B ties A on an inner square, so C one better does not beat A",
         "........\n"
         "..WWW...\n"
         "...BW...\n"
         "..BBB...\n"
         "..BBBB..\n"
         "..B..W..\n"
         "........\n"
         "........\n",
         1,
         1,
         {2, 5, 0},
         {2, 6, 0},
         {4, 6, 1},
         "2,5"},
        {"B ties A on the outer ring, so C one better is chosen",
         "BBB.WW..\n"
         "BWBBWWWB\n"
         "BWWWBWWW\n"
         "BWWBBWWW\n"
         "BBBBWWWW\n"
         "BBBBWWWW\n"
         "BBBB.BWW\n"
         "WWW.B..W\n",
         0,
         1,
         {5, 7, -3},
         {7, 1, -3},
         {8, 1, -2},
         "8,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BoardArray board = BoardFromPicture(c.picture);
        const auto scores = PlainScores(board, c.side, c.level);
        for (const int* candidate : {c.a, c.b, c.c})
            EXPECT_EQ(ScoreOf(scores, candidate[0], candidate[1]), candidate[2]);

        EXPECT_EQ(Chosen(FindBestMove(board, c.side, c.level)), c.chosen);
    }
}

TEST(FindBestMove, NoLegalMoveChoosesNothing) {
    // White has counters but no line to close; the highlighted squares must survive as well.
    const BoardArray board = BoardFromPicture(
        "BW......\n"
        "H.......\n"
        "........\n"
        "...B....\n"
        "....H...\n"
        "........\n"
        "........\n"
        "......HB\n");
    for (int level = 1; level <= 4; ++level)
        EXPECT_EQ(Chosen(FindBestMove(board, 1, level)), "none") << "level " << level;
}

TEST(FindBestMove, MoveLeavingNoReplyScoresItsGainPlus64) {
    // (8, 2) turns one counter and leaves white without a move; (1, 6) turns six.
    const BoardArray board = BoardFromPicture(
        "WWWWBWWW\n"
        "WWWWBBW.\n"
        "WWWWBWBB\n"
        "WWWBBWBB\n"
        "WWBBBBBB\n"
        ".WBBBBWB\n"
        "WWWWWWBB\n"
        "BBBBBBBB\n");
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto scores = PlainScores(board, 0, level);
        ASSERT_EQ(scores.size(), 2u);
        EXPECT_GT(scores[0].gain, scores[1].gain);
        EXPECT_EQ(scores[1].largestReplyGain, -64);
        EXPECT_EQ(scores[1].score, scores[1].gain + 64);

        EXPECT_EQ(Chosen(FindBestMove(board, 0, level)), "8,2");
    }
}

TEST(FindBestMove, EachLevelChoosesItsOwnSquare) {
    const BoardArray board = BoardFromPicture(
        "..B.W...\n"
        "W.BBBWBW\n"
        "WWW.B.WB\n"
        "WWWBWWBW\n"
        "WWBBBBW.\n"
        "WWWBBWW.\n"
        ".W.WBWW.\n"
        "W.WWW.W.\n");
    struct Case {
        int level;
        const char* chosen;
    };
    // Counters alone; the outer ring's weight; the owned corners' bonus for empty edge squares.
    // Level 4 weighs like level 1.
    for (const Case& c : {Case{1, "2,2"}, Case{2, "6,8"}, Case{3, "4,1"}, Case{4, "2,2"}}) {
        EXPECT_EQ(Chosen(FindBestMove(board, 1, c.level)), c.chosen) << "level " << c.level;
    }
}

}  // namespace
}  // namespace discora
