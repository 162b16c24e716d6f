/*
 * Follows a turn from the player's move through the bonus, the middle of the turn and the
 * computer's move back to the player, and checks when a side passes, sleeps or the level ends. The
 * boards are drawn so that the moves left to either side decide which way the cycle goes.
 */
#include "board_fixture.h"

namespace {

using TurnCycle = BoardTest;

TEST_F(TurnCycle, RunsFromThePlayersMoveThroughTheComputersAndBack) {
    // The crow at {3, 0} leaves the player a move to {4, 0} after the computer's turn. Without it
    // the level would end instead of coming back.
    setBoard("b w . / _ _ _ / w b . b .");
    move({0, 0}, {2, 0});

    constexpr float kFrame = GameHost::kFrameTime;
    const std::vector<std::pair<eLevelStatus, float>> phases{
        {eLevelStatusPlayerMoved, 0.95F}, {eLevelStatusMiddleTurn, kFrame},
        {eLevelStatusAiPrepare, kFrame},  {eLevelStatusAiSelect, 1.1F},
        {eLevelStatusAiTurn, kFrame},     {eLevelStatusAiDone, 0.225F},
        {eLevelStatusToPlayer, kFrame}};
    for (const auto& [phase, seconds] : phases) {
        // The status is checked before its time is measured, so a phase that is skipped, added or
        // swapped fails here.
        ASSERT_EQ(status(), phase);
        EXPECT_NEAR(leaveStatus(), seconds, 1.1F * kFrame) << phase;
    }
    EXPECT_EQ(status(), eLevelStatusPlayerTurn);
    EXPECT_EQ(board(), "b b b _ _ / _ _ _ _ _ / w w w b .");
    EXPECT_EQ(match().getPlayerCountTurn(), 2);
}

TEST_F(TurnCycle, EndsOnlyWhenNeitherSideCanMove) {
    setBoard("b w . w . w .");
    EXPECT_EQ(status(), eLevelStatusAiPrepare) << "the player passes at once";
    runTo(eLevelStatusAiDone);
    EXPECT_THAT(board(), testing::StartsWith("b b b w"));

    setBoard("w b . b .");
    move({0, 0}, {2, 0});
    runTo(eLevelStatusAiSelect);
    // A turn with a move to show stays in this phase for about 1.1 seconds.
    EXPECT_LT(leaveStatus(), 0.1F) << "the computer passes at once";
    EXPECT_TRUE(nextTurn());
}

TEST_F(TurnCycle, EndsInTheResultThatTheTargetsGive) {
    struct Case {
        DrawnLevel level;
        bool won;
        int share;
    };
    for (const auto& [level, won, share] :
         {Case{wonLevel(), true, 100}, Case{lostLevel(), false, 17},
          Case{narrowlyLostLevel(), false, 37}}) {
        setLevel(level);
        makeMove(game, kOnlyMove);
        EXPECT_FALSE(nextTurn());
        EXPECT_EQ(controller().m_won, won);
        EXPECT_EQ(match().getPlayerPercent(), share);
    }
}

TEST_F(TurnCycle, AFrameAfterAnAbsenceCountsAsAShortOne) {
    setBoard("w b .");
    move({0, 0}, {2, 0});
    // Ten frames of 0.7 seconds, yet the phase of 0.95 seconds is not over, so each counts for
    // less than a tenth of a second.
    game.run(7, 0.7F);
    EXPECT_EQ(status(), eLevelStatusPlayerMoved);

    setBoard("w b 3");
    move({0, 0}, {2, 0});
    game.run(7, 0.7F);
    EXPECT_EQ(status(), eLevelStatusBonus);
}

// Stars keep the eggs off the cells that are moved to.

TEST_F(TurnCycle, ASleepingComputerMissesTwoTurns) {
    // The computer could play {0, 2} to {2, 2} all along, so that cell staying empty shows the
    // missed turns. The bottom row gives the player a move for each of them and one more, which
    // keeps the level going.
    setBoard("b w * / _ _ _ / w b 2 b * b * b *");
    move({0, 0}, {2, 0});
    for (const int turns_left : {2, 1}) {
        nextTurn();
        EXPECT_EQ(game.textOf("NumberSleep"), std::to_string(turns_left));
        EXPECT_TRUE(shows(cell({0, 2}).piece_picture, "BlackSleep"));
        EXPECT_TRUE(cell({2, 2}).is_empty);
        makeMove(game, legalMoves().at(0));
    }
    nextTurn();
    EXPECT_TRUE(cell({2, 2}).holds(ePlayerBlack));
    EXPECT_FALSE(shows(cell({0, 2}).piece_picture, "BlackSleep"));
    EXPECT_FALSE(game.sees("NumberSleep"));
}

TEST_F(TurnCycle, ASleepingPlayerMissesTwoTurns) {
    setBoard("b w 2 w * w * w * / _ / w b * b *");
    move({0, 0}, {2, 0});
    EXPECT_TRUE(nextTurn());
    // The top row shows three moves of the computer: to {2, 2}, where it takes the bonus, then to
    // {4, 2} and {6, 2} while the player sleeps. Slept turns are not counted, so this is the
    // player's second.
    EXPECT_EQ(board(), "b b b b b b b w * / _ _ _ _ _ _ _ _ _ / w w w b * _ _ _ _");
    EXPECT_EQ(match().getPlayerCountTurn(), 2);
    EXPECT_FALSE(shows(cell({0, 0}).piece_picture, "GreenSleep"));
}

TEST_F(TurnCycle, TurnsSleptThroughDoNotEndTheLevel) {
    // The computer's move leaves three crows and no move for anyone, but the sleep must still run
    // down to 0 before the level ends.
    setBoard("b w 2");
    runTo(eLevelStatusBonus);
    EXPECT_FALSE(nextTurn());
    EXPECT_EQ(match().sleepTurns(), 0);
}

}  // namespace
