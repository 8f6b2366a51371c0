/*
 * Holds the lesson as data: the fixed texts and a table with one entry for each press of Next,
 * which TutorSession::RunStep carries out. The entries depend on their order, since each one
 * starts from the board and the highlights that the one before it left. Steps 0 to 8 build on the
 * opening position that TutorSession::Load sets, the free play follows step 8, and step 10 clears
 * the board because the learner's moves cannot be known in advance. The texts go through Tr with
 * the same "Tutor" context when they are shown.
 */
#include "game/tutor_script.h"

#include "core/player_text.h"

namespace discora {

// The texts keep the wording and spacing the tutor has always shown.
const std::string_view kTutorWelcome = DISCORA_TEXT(
    "Tutor",
    "Welcome to the Discora tutor. This tutor will teach you the basics of playing Discora.You "
    "may exit the tutor any time by clicking 'Close'. Click 'Next' to begin.");
// This text belongs to no script entry: BoardClicked puts it in place of step 8's text in the same
// call that enables Next and the Wizard, the two controls it tells the learner to use.
const std::string_view kTutorFreePlay = DISCORA_TEXT(
    "Tutor",
    "Continue playing the game for a few moves. Click the Wizard Icon  to see all possible legal "
    "moves available to you. Press next when you are comfortable. ");
// EndFreePlay uses it twice, first in a message box and then as the panel's text, so the
// instruction remains after the box is answered.
const std::string_view kTutorPressNext =
    DISCORA_TEXT("Tutor", "Please press 'Next' to continue with the tutor.");

namespace {

// Short names keep a placement readable as square, then colour: {{5, 3}, B} puts a black counter
// on column 5, row 3.
constexpr Cell B = Cell::Black;
constexpr Cell W = Cell::White;

// No game rule is applied to placements, so an entry must list the new counter and each captured
// one: step 7 sets white on (6, 3) and on (5, 4), which makes the score three each. A highlight
// lasts until its square is redrawn, so the next entry names it in `plain` or sets plainAll, as
// step 13 does for (2, 3) from step 12. Fields must stand in the order TutorStep declares them.
// TutorSession::CloseConfirmed has the last index, 13, written into it, so adding or removing
// entries means changing it there too.
const std::vector<TutorStep> kScript = {
    {// 0
     .text = DISCORA_TEXT(
         "Tutor",
         "Discora is a game where your objective is to gain more points than your opponent. "
         "Your score depends on the number of YOUR COLOR counters on the GREEN gameboard. In "
         "order to increase your color counters on the gameboard you will have to CAPTURE "
         "YOUR OPPONENTS COUNTERS. Click 'Next' to see how to achieve this.")},
    {// 1
     .text = DISCORA_TEXT(
         "Tutor",
         "In order to capture your opponents counter(s) you will have to surround the "
         "opponents counter(s). Let our counter be black. Click 'Next' to see how to capture "
         "the highlighted white counter."),
     .highlighted = {{5, 4}}},
    {// 2
     .caption = DISCORA_TEXT("Tutor", "Discora Tutor - Blacks turn"),
     .text = DISCORA_TEXT(
         "Tutor",
         "Now the white counter already has one black counter next to it. In order to "
         "surround it, we will place a NEW COUNTER on the highlighted EMPTY SQUARE. Click "
         "'Next' to continue."),
     .plain = {{5, 4}},
     .highlighted = {{5, 5}, {5, 3}}},
    {// 3
     .text = DISCORA_TEXT(
         "Tutor", "We have now placed a NEW COUNTER on the board to surround the white counter."),
     .placements = {{{5, 3}, B}},
     .plain = {{5, 5}, {5, 3}},
     .highlighted = {{5, 3}}},
    {// 4
     .text = DISCORA_TEXT(
         "Tutor",
         "The white counter has now been CAPTURED by us. The score shows that we now have 4 "
         "counters on the gameboard."),
     .placements = {{{5, 4}, B}},
     .plain = {{5, 3}},
     .highlighted = {{5, 4}},
     .showScores = true},
    {// 5
     .caption = DISCORA_TEXT("Tutor", "Discora Tutor - Whites turn"),
     .text = DISCORA_TEXT(
         "Tutor",
         "It is now whites turn to play. White can place his new counter on ANY ONE of the "
         "highlighted squares an capture one of our corresponding counter."),
     .plain = {{5, 4}},
     .highlighted = {{6, 3}, {6, 5}, {4, 3}}},
    {// 6: (6, 3) keeps its highlight from the step before
     .text =
         DISCORA_TEXT("Tutor",
                      "Consider that white plays on the highlighted EMPTY SQUARE & captures our "
                      "corresponding highlighted counter."),
     .plain = {{6, 5}, {4, 3}},
     .highlighted = {{5, 4}}},
    {// 7
     .caption = DISCORA_TEXT("Tutor", "Discora Tutor - Blacks turn"),
     .text = DISCORA_TEXT(
         "Tutor",
         "The end result of whites move is now shown. Verify the scores which have changed "
         "accordingly. It is now our turn to play."),
     .placements = {{{6, 3}, W}, {{5, 4}, W}},
     .plain = {{6, 3}, {5, 4}},
     .showScores = true},
    {// 8
     .text = DISCORA_TEXT(
         "Tutor",
         "We can now make our move at any of the highlighted squares. In each case we gain 2 "
         "points. 1 point for the newly placed counter & 1 for the captured counter. Click "
         "on any of the highlighted squares & observe what happens."),
     .highlighted = {{3, 5}, {4, 6}, {6, 4}, {7, 3}},
     .extra = TutorExtra::ArmFreePlay},
    {// 9
     .text = DISCORA_TEXT(
         "Tutor",
         "You should now have understood the basic game play. We shall now understand some "
         "important rules concerning Discora. Click 'Next' to continue."),
     .plainAll = true,
     .extra = TutorExtra::LeaveFreePlay},
    {// 10
     .caption = DISCORA_TEXT("Tutor", "Discora Tutor - Whites turn"),
     .text = DISCORA_TEXT(
         "Tutor",
         "Consider a board situation as shown. It is whites turn to play. White will play at "
         "the highlighted empty square & capture blacks highlighted counter."),
     .clearBoard = true,
     .placements = {{{4, 3}, B},
                    {{5, 3}, B},
                    {{6, 3}, B},
                    {{4, 4}, B},
                    {{5, 4}, B},
                    {{4, 5}, B},
                    {{6, 5}, B},
                    {{6, 4}, W},
                    {{5, 5}, W},
                    {{5, 6}, W}},
     .plainAll = true,
     .highlighted = {{4, 2}, {5, 3}},
     .showScores = true},
    {// 11
     .caption = DISCORA_TEXT("Tutor", "Discora Tutor - Blacks turn"),
     .text = DISCORA_TEXT(
         "Tutor",
         "Now after the capture, it is found that the highlighted black counter is "
         "surrounded by highlighted whites counters. Then why was it not captured? The "
         "reason is that captures take place only by a NEW COUNTER. The highlighted black "
         "counter appears to be surrounded because the counter above it was just now "
         "captured by white. The counter above the highlighted black one is NOT A NEWLY "
         "PLACED ONE. Hence the highlighted black counter shall not be captured by white "
         "despite being surrounded by two of its counters."),
     .placements = {{{5, 3}, W}, {{4, 2}, W}},
     .plainAll = true,
     .highlighted = {{5, 4}, {5, 3}, {5, 5}},
     .showScores = true},
    {// 12
     .text = DISCORA_TEXT(
         "Tutor",
         "Another important rule about Discora is that you cannot place a new counter on the "
         "board if a capture is not possible. For example you cannot place a new counter at "
         "the highlighted square or similar other squares where no captures are possible. "
         "Trying to place a counter here will result in an ILLEGAL MOVE by you. Note that "
         "you DO NOT lose your turn for performing or attempting any illegal move."),
     .plainAll = true,
     .highlighted = {{2, 3}}},
    {// 13
     .text = DISCORA_TEXT(
         "Tutor",
         "That brings you to the end of the Discora tutorial. You should play a few games & "
         "then read the help file for more hints & further understanding. Click 'Close' to "
         "quit the tutorial & begin a new game."),
     .plain = {{2, 3}},
     .extra = TutorExtra::LastText},
};

}  // namespace

// The reference is to the one table, which is built during static initialization. Code that runs
// in another source file's static initializers must not call this, because the table may not exist
// yet. An index has to be checked against size() first, as NextClick does.
const std::vector<TutorStep>& TutorScript() {
    return kScript;
}

}  // namespace discora
