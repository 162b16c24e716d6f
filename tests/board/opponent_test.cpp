/*
 * Checks how the computer weighs cells, picks and shows its move, and how the egg that announces a
 * new crow hatches or is lost. The tests of the choice look at weights, scores and random draws.
 * Those of the egg leave just one free cell without a star or bonus, so that its place is known
 * beforehand, and then let something happen to that cell.
 */
#include "board_fixture.h"

namespace {

using Opponent = BoardTest;

// Two open rows above and two below put the three given rows at y = 4, 3 and 2, in that order.
std::string openBoardWith(const std::string& middle_rows) {
    const std::string row = ". . . . . . . . .";
    return row + " / " + row + " / " + middle_rows + " / " + row + " / " + row;
}

TEST_F(Opponent, WeighsCornersEdgesShelterAndBonuses) {
    setBoard(openBoardWith(". . . . # # . . . / . . 0 . . # 7 . . / . . 3 . . . . . ."));
    // A corner weighs 4, a plain edge cell -5, an edge cell beside a corner -15, and the inner
    // cell diagonal to a corner is lowest at -25.
    const std::vector<std::pair<sGridPos, int>> weights{
        {{0, 0}, 4}, {{4, 0}, -5}, {{1, 0}, -15}, {{8, 5}, -15}, {{7, 1}, -25}, {{2, 5}, -10},
        {{4, 5}, 1}, {{4, 3}, -7}, {{2, 3}, 12},  {{6, 3}, -21}, {{2, 2}, -10}};
    for (const auto& [at, weight] : weights) EXPECT_EQ(cell(at).ai_weight, weight) << at;
}

// On the next two boards the player has no move, and stars keep the eggs away.

TEST_F(Opponent, TakesTheBestScoreAndShowsItFirst) {
    // The crow at {3, 2} can turn one chick towards {1, 2} or four towards {8, 2}, with a star at
    // either end, so the longer run must win.
    setBoard("_ * w b w w w w * / _ / _");
    runTo(eLevelStatusAiSelect);
    EXPECT_EQ(match().aiMove(), (sMove{{3, 2}, {8, 2}}));
    EXPECT_TRUE(shows(cell({3, 2}).mark_picture, "BlackShlem"));
    EXPECT_TRUE(shows(cell({8, 2}).piece_picture, "TurnOptionBlack"));
    EXPECT_TRUE(game.sees("Options_line"));

    runTo(eLevelStatusAiDone);
    EXPECT_THAT(board(), testing::StartsWith("_ * w b b b b b b /"));
    EXPECT_EQ(match().getCountStar(), 0) << "a star that it takes is lost";
    EXPECT_FALSE(cell({3, 2}).mark_picture->isVisible() || game.sees("Options_line"));
}

TEST_F(Opponent, DrawsOncePerCandidateAndKeepsTheFirstOfEquals) {
    setBoard("_ b w * w b / _ / _");
    ASSERT_EQ(cell({3, 2}).enemy_count, 2) << "both runs count";
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        // Repeats the draws expected of the choice: one from 0 to 2 for the crow at x = 1, then
        // one for the crow at x = 5. Both turn one chick and land on the same cell, so the draws
        // decide, and a tie such as 1 and 1 keeps the first. The third draw matches later only if
        // exactly two were used.
        const int first = std::rand() % 3;
        const int second = std::rand() % 3;
        const int next_draw = std::rand();

        std::srand(seed);
        match().clearPlayerOptions();
        match().prepareAiTurn();
        EXPECT_EQ(match().aiMove()->source.x, second > first ? 5 : 1);
        EXPECT_EQ(std::rand(), next_draw);
    }
}

TEST_F(Opponent, AnEggHatchesAtTheNextTurnIfItsCellIsStillFree) {
    setBoard("w b * b * # .");
    move({0, 0}, {2, 0});
    nextTurn();
    EXPECT_TRUE(shows(cell({6, 0}).overlay_picture, "TurnPreshowOptionBlack"));
    move({2, 0}, {4, 0});
    runTo(eLevelStatusAiSelect);
    EXPECT_EQ(board(), "w w w w w # b");
    EXPECT_FALSE(cell({6, 0}).overlay_picture->isVisible());
    expectConsistent();

    // Now the egg lies on {4, 0}, the very cell of the player's next move, so it is lost.
    setBoard("w b * b .");
    move({0, 0}, {2, 0});
    nextTurn();
    move({2, 0}, {4, 0});
    EXPECT_FALSE(cell({4, 0}).overlay_picture->isVisible());
    runTo(eLevelStatusAiSelect);
    EXPECT_EQ(board(), "w w w w w");
}

TEST_F(Opponent, AnEggUnderAStoneDoesNotHatch) {
    setBoard("w b * b 5 # .");
    move({0, 0}, {2, 0});
    nextTurn();
    // Takes bonus 5, which puts a stone on {6, 0} while the egg is there.
    move({2, 0}, {4, 0});
    runTo(eLevelStatusAiSelect);
    EXPECT_EQ(board(), "w w w w w # #");
    EXPECT_FALSE(cell({6, 0}).overlay_picture->isVisible());
}

TEST_F(Opponent, AnEggIsSeenAgainAfterABlastHasPassedOverIt) {
    // The computer's one move, {0, 2} to {2, 2}, takes bonus 0 in the same row as the egg at {4,
    // 2}.
    setBoard("b w 0 # . / _ / w b * b * # w b *");
    move({6, 0}, {8, 0});
    runTo(eLevelStatusAiSelect);
    runTo(eLevelStatusToPlayer);
    ASSERT_EQ(match().egg()->cell, (sGridPos{4, 2}));
    game.step();
    EXPECT_TRUE(shows(cell({4, 2}).overlay_picture, "TurnPreshowOptionBlack"));
}

TEST_F(Opponent, AnEggIsSeenAgainOverASpentFlash) {
    setBoard("w b * b * # .");
    move({0, 0}, {2, 0});
    nextTurn();
    // As when the player's move takes a ball that hits a crow on the egg, a fan blows the piece
    // off, and the computer sleeps through its turn.
    playLook(*cell({6, 0}).overlay_picture, *look("BonusBallBam"));
    game.run(1.1F, kLongFrame);
    // Egg and flash share the overlay picture, so the egg's look has to be put back once the flash
    // has run out.
    match().HideaddOnePlayerAi();
    EXPECT_TRUE(shows(cell({6, 0}).overlay_picture, "TurnPreshowOptionBlack"));
}

}  // namespace
