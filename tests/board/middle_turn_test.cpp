/*
 * Runs the step between the turns, in which fans push pieces and rows or columns slide, and
 * compares the rows before and after. Most tests call that step directly on rows laid above a
 * separate bottom row; others make real moves, to check that play goes on correctly from the
 * shifted cells. Fans act before a line that comes after them, so a piece may be pushed and then
 * carried in one step.
 */
#include "board_fixture.h"

namespace {

/// The middle turn by itself, on the rows above a move that is never made.
class MiddleTurn : public BoardTest {
protected:
    // The void row and the row of the move take y 0 and 1, so the lowest of the given rows lies at
    // y 2, where `kRow` points.
    void setRows(const std::string& rows, const std::vector<sMiddleTurnActivity>& objects = {}) {
        setLevel({rows + " / _ / w b *", {}, objects});
        match().clearPlayerOptions();
    }
    void play() {
        match().MiddleTurn();
        // Long enough for the pictures to arrive, which the check of the board at rest requires.
        game.run(0.6F, kLongFrame);
        expectConsistent();
    }
    static std::string rows(int width, int height = 1) {
        // Draws two rows more than asked for and cuts them off at the second separator from the
        // end: "> . b / _ _ _ / w b *" becomes "> . b".
        const std::string all = drawBoard({width - 1, height + 1});
        return all.substr(0, all.rfind(" / ", all.rfind(" / ") - 1));
    }
};

constexpr sMiddleTurnActivity kRow{.cell = {0, 2}, .type = eMiddleLinePropellerRow};

TEST_F(MiddleTurn, AFanPushesTheFirstPieceAsFarAsItSlides) {
    // Another piece, a star, a bonus or a hole stops the slide, and a star right before the fan
    // shields the piece behind it. A green line or a crown does not stop it: the white piece takes
    // the line, the crow leaves it. Between two facing fans the piece is pushed once and not sent
    // back.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"> . b . . .", "> . . . . b"},    {". . . w . <", "w . . . . <"},
        {"> b . . w .", "> . . b w ."},    {"> b . * . .", "> . b * . ."},
        {"> b . 2 . .", "> . b 2 . ."},    {"> b . # . .", "> . b # . ."},
        {"> b b . . .", "> b b . . ."},    {"> * b . . .", "> * b . . ."},
        {"> bK . . . g", "> . . . . bKg"}, {"> w . . . g", "> . . . . w"},
        {"> bK . . . K", "> . . . . bK"},  {"> b . . . <", "> . . . b <"},
    };
    for (const auto& [before, after] : cases) {
        setRows(before);
        play();
        EXPECT_EQ(rows(6), after);
        // One sound for a push that moved something and none otherwise, as the comparison counts
        // as 1 or 0.
        EXPECT_EQ(game.audio.effects.size(), before != after) << before;
    }
}

TEST_F(MiddleTurn, ACrowPushedOntoACrownTakesItsOwnAlongAndShowsOne) {
    setLevel(
        {". . . . . . . . . / . . . . . w b . . / . . . . . . . . . / > bK K # . . . . . / "
         ". . . . . . . . . / . . . . . . . . . / . . . . . . . . b"});
    EXPECT_THAT(legalMoves(), testing::ElementsAre(sMove{{5, 5}, {7, 5}}));
    move({5, 5}, {7, 5});
    runTo(eLevelStatusToPlayer);
    game.run(0.6F, kLongFrame);

    EXPECT_EQ(drawBoard({3, 3}), "> . bK # / . . . . / . . . . / . . . .");
    // Both crown records must follow the crow to (2, 3), although only one picture may be visible.
    EXPECT_THAT(match().kings(), testing::Each(testing::Field(&sBlackKing::cell, sGridPos{2, 3})));
    EXPECT_EQ(std::ranges::count_if(match().cells(),
                                    [](const sBoardCell& place) {
                                        return place.king_picture &&
                                               place.king_picture->isVisible();
                                    }),
              1);
    EXPECT_TRUE(cell({2, 3}).king_picture->isVisible());
    expectConsistent();
}

TEST_F(MiddleTurn, OneCaptureTakesBothCrownsOfAPushedCrow) {
    setLevel({"_ _ w / > bK K # / _ . . _ w b .", {{{eWinKings}}}});
    move({4, 0}, {6, 0});
    ASSERT_TRUE(nextTurn());
    // The crow was pushed to (2, 1), between the white piece and the free cell below. The level is
    // won only if this capture finishes both records.
    move({2, 2}, {2, 0});
    EXPECT_FALSE(nextTurn());
    EXPECT_TRUE(controller().m_won);
}

TEST_F(MiddleTurn, FansBlowUpAndDownAndTurnOnlyWhileTheyPush) {
    setRows(". v / b w / ^ .");
    match().MiddleTurn();
    game.run(0.25F);
    // The cells already hold the result while the pictures are still on their way, here 20 short
    // of the upper cell, so the check of the board at rest would fail now.
    EXPECT_EQ(rows(2, 3), "b v / . . / ^ w");
    EXPECT_TRUE(cell({0, 2}).middle_picture->isPlaying());
    EXPECT_NEAR(GameHost::centreOf(*cell({0, 4}).piece_picture).y, cell({0, 4}).pos.y - 20, 0.1);
    EXPECT_EQ(match().getPlayerPoints(), 10) << "for the white piece";

    game.run(0.3F);
    EXPECT_FALSE(cell({0, 2}).middle_picture->isPlaying());
    EXPECT_EQ(cell({0, 4}).piece_picture->zOrder(), cell({0, 4}).z_base + sBoardCell::kPieceDepth);
}

TEST_F(MiddleTurn, ARowGoesToTheLowEndAndThenBackAndForth) {
    setRows("_ _ w * bK _ _ _ _", {kRow});
    const int weight = cell({2, 2}).ai_weight;
    for (const char* expected :
         {"w * bK _ _ _ _ _ _", "_ _ _ _ _ _ w * bK", "w * bK _ _ _ _ _ _"}) {
        play();
        EXPECT_EQ(rows(9), expected);
    }
    // The weight belongs to the place on the grid and must not travel with the sliding cell.
    EXPECT_EQ(cell({2, 2}).ai_weight, weight);
}

TEST_F(MiddleTurn, EverythingOnBothCellsOfASwapStaysWithItsCell) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"F ^ . g bK _ _ _ _", ". g bK ^ F _ _ _ _"},
        {"g F ^ bK 3 # _ _ _", "_ _ _ g F ^ bK 3 #"},
        {"g g bK bK . . . . _", "_ g g bK bK . . . ."},
        {"w . . . . . . . #", "w . . . . . . . #"},
        {"# # # _ _ _ _ _ _", "# # # _ _ _ _ _ _"},
        // The fan pushes first, and the row then carries the piece on.
        {". > b . . _ _ _ _", "_ _ _ _ . > . . b"},
    };
    for (const auto& [before, after] : cases) {
        setRows(before, {kRow});
        play();
        EXPECT_EQ(rows(9), after);
    }
}

// The fan's mark goes along with the piece it has pushed, so that a later fan does not push it
// again.
TEST_F(MiddleTurn, APieceIsPushedOnceEvenWhenARowHasCarriedIt) {
    // The upper fan pushes the crow down to (1, 3), and the row carries it to (0, 3), right above
    // the fan drawn as ^. Without the mark that fan would blow it up the column.
    setRows(". v / . b / . . / _ . / . #", {{.cell = {1, 3}, .type = eMiddleLinePropellerRow},
                                            {.cell = {0, 2}, .type = eMiddleVentilatorDown}});
    play();
    EXPECT_EQ(rows(2, 5), ". v / . . / . . / b _ / ^ #");
}

TEST_F(MiddleTurn, AColumnSlidesAfterItsRestAndCarriesTheEgg) {
    setLevel(
        {"w b * _ _ _ .", {}, {{.cell = {6, 0}, .type = eMiddleLinePropellerColumn, .opt = 2}}});
    match().addOnePlayerAi();
    // With `opt` 2 the column rests for two turns and slides on the third: row 0 twice, then row 6
    // three times, then row 0 again.
    for (const int row : {0, 0, 6, 6, 6, 0}) {
        play();
        EXPECT_EQ(match().egg()->cell, (sGridPos{6, row}));
        EXPECT_TRUE(cell({6, row}).overlay_picture->isVisible());
    }
}

TEST_F(MiddleTurn, PiecesArePlayedWhereTheyHaveSlidTo) {
    setLevel({"w b * b * _ _ _ _", {}, {{.type = eMiddleLinePropellerRow}}});
    move({0, 0}, {2, 0});
    nextTurn();
    // The row slid four cells up, so the white piece from (2, 0) now stands at (6, 0), with the
    // crow at 7 and the star at 8.
    move({6, 0}, {8, 0});
    EXPECT_EQ(drawBoard({8, 0}), "_ _ _ _ w w w w w*");
}

}  // namespace
