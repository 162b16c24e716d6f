/*
 * Plays each kind of bonus on small drawn boards and checks the cells, the points and whose turn
 * follows. A digit in a drawing is the type of the bonus on that cell. Most tests let the player
 * jump onto the bonus and run until the middle turn, where the board must be at rest; others let a
 * crow take it first, or start the ball from the button on the bar. Bonuses that draw cells at
 * random are checked by counts and sets, not by one exact board.
 */
#include "board/bonus.h"

#include <set>

#include "board_fixture.h"

namespace {

using testing::AnyOf;
using testing::ElementsAre;

class Bonus : public BoardTest {
protected:
    /// The player moves from (0, 0) onto a bonus at (2, 0), and its effect plays.
    void take(const std::string& drawing) {
        setBoard(drawing);
        makeMove(game, kOnlyMove);
        runTo(eLevelStatusMiddleTurn);
        expectConsistent();
    }
    static int whites() { return match().pieceCount(ePlayerWhite); }
    static int blacks() { return match().pieceCount(ePlayerBlack); }
};

// The same bonus is taken twice: by the player, after whom the middle turn follows, and then by a
// crow, after whom the turn goes straight to the player.
TEST_F(Bonus, EachPlaysForItsTimeUnderItsBannerAndPassesTheTurn) {
    struct Case {
        eBonusType type;
        const char* banner;
        float seconds;
    };
    for (const auto& [type, banner, seconds] : {
             Case{eBonusBomb, "Bonus_bomba_txt", 2.1F},
             Case{eBonusBall, "Bonus_ball_txt", 1.91F},
             Case{eBonusSleep, "Bonus_sleep_txt", 1},
             Case{eBonusReverse, "Bonus_reverse_txt", 2},
             Case{eBonusMix, "Bonus_mix_txt", 4},
             Case{eBonusStone, nullptr, 4},
             Case{eBonusPlus, "Bonus_plus_txt", 3},
             Case{eBonusMinus, "Bonus_minus_txt", 3},
         }) {
        SCOPED_TRACE(type);
        setBoard("w b " + std::to_string(type) + " # b");
        makeMove(game, kOnlyMove);
        game.step();
        // The stone has no banner, so the text checks are passed over for it.
        EXPECT_TRUE(!banner || !game.textOf(banner).empty());
        EXPECT_NEAR(leaveStatus(), seconds, 0.08F);
        EXPECT_EQ(status(), eLevelStatusMiddleTurn);
        EXPECT_FALSE(cell({2, 0}).has_bonus || cell({2, 0}).bonus_picture->isVisible());
        game.run(1.2F, kLongFrame);
        EXPECT_TRUE(!banner || !game.sees(banner));

        setBoard("b w " + std::to_string(type));
        runTo(eLevelStatusBonus);
        leaveStatus();
        EXPECT_EQ(status(), eLevelStatusToPlayer);
    }
}

// The digit is still drawn afterwards: the star is collected while the bonus stays on the cell for
// later.
TEST_F(Bonus, AStarOnTheSameCellIsPlayedInstead) {
    take("w b *0 # b");
    EXPECT_EQ(board(), "w w w0 # b");
    EXPECT_EQ(match().getCountStar(), 1);
}

// The blast from (2, 0) passes the hole at (3, 0) and reaches the crow at (4, 0), and up the
// column it spares the white piece at (2, 1) but hits the crowned crow at (2, 2). The crow at (1,
// 2) is in neither line and stays. The 40 points are 20 for the move and 10 for each victim.
TEST_F(Bonus, ABombLeavesCratersOfTheVictimsInItsRowAndColumn) {
    take(". b bK . . / . . w . . / w b 0 # b");
    EXPECT_EQ(board(), ". b # . . / . . w . . / w w w # #");
    EXPECT_EQ(match().getPlayerPoints(), 40);

    // Here a crow jumps from (2, 0) to (4, 0), so the white pieces at both ends become craters and
    // the crow at (7, 0) is spared.
    setBoard("w # b w 0 # w b");
    runTo(eLevelStatusToPlayer);
    EXPECT_EQ(board(), "# # b b b # # b");
}

TEST_F(Bonus, ABallTurnsThreeVictimsOrAllThereAre) {
    take("w b 1 # b b b b b");
    // Five crows are left after the jump and three are turned, which leaves 2 and pays 20 + 3 *
    // 10.
    EXPECT_EQ(blacks(), 2);
    EXPECT_EQ(match().getPlayerPoints(), 50);
    take("w b 1 # bK");
    EXPECT_EQ(board(), "w w w # w");
    take("w b 1");
    // With no crow left to hit, the ball must not appear at all.
    EXPECT_FALSE(game.sees("BonusBallJump"));
}

// The ball of the bar starts from (0, 0), and hits all three crows.
TEST_F(Bonus, TheBallsEndClearsItsCrossUpToTheFirstBlockedCell) {
    game.setProgress("open_bonus_molnia", 0);
    game.setProgress("count_molnia", 1);
    setBoard("b / # / . b / w b . # .");
    const std::vector<sGridPos> cleared{{1, 0}, {2, 0}, {0, 1}};
    const std::vector<sGridPos> kept{{4, 0}, {2, 1}};
    for (const std::vector<sGridPos>& cells : {cleared, kept}) {
        // The overlays are shown by hand, since only a visible one can prove that it was cleared
        // or left alone. (4, 0) lies behind the hole at (3, 0), and (2, 1) is off the row and
        // column of (0, 0).
        for (const sGridPos at : cells) cell(at).overlay_picture->showPicture();
    }
    game.tap("button_molnia");
    leaveStatus();
    EXPECT_EQ(board(), "w _ _ _ _ / # _ _ _ _ / . w _ _ _ / w w . # .");
    for (const sGridPos at : cleared) EXPECT_FALSE(cell(at).overlay_picture->isVisible()) << at;
    for (const sGridPos at : kept) EXPECT_TRUE(cell(at).overlay_picture->isVisible()) << at;
    // The flashes off the cross rest on their last frame.
    for (const sGridPos at : {sGridPos{1, 1}, sGridPos{0, 3}}) {
        const cPicture& flash = *cell(at).overlay_picture;
        EXPECT_TRUE(shows(&flash, "BonusBallBam") && !flash.isPlaying()) << at;
        // The last frame of the strip starts at the frame width times the frame count less one.
        EXPECT_EQ(flash.sprite().textureRect().x,
                  flash.lookRect().width * static_cast<float>(flash.frameCount() - 1))
            << at;
    }
}

TEST_F(Bonus, AReverseTurnsEveryPieceAndPaysThePlayerWhoeverTookIt) {
    // The crow on the green line turns white and takes the line with it, so the drawing shows a
    // plain "w" there.
    take("w b 3 # bg w");
    EXPECT_EQ(board(), "b b b # w b");

    setBoard("b w 3");
    runTo(eLevelStatusToPlayer);
    EXPECT_EQ(board(), "w w w");
    EXPECT_EQ(match().getPlayerPoints(), 30);
}

TEST_F(Bonus, AChickThatAReverseThawsStaysAChick) {
    // The crows around the statue at (1, 3) turn white and thaw it into a white piece. A reverse
    // that also turned the newly thawed cell would leave it black.
    take("b _ / b F / b b / _ / w b 3");
    EXPECT_TRUE(cell({1, 3}).holds(ePlayerWhite));
}

TEST_F(Bonus, AMixMakesFourStepsAndKeepsEveryPiece) {
    take("b b b b b b b b b / b b b b b b b b b / _ / w b 4");
    EXPECT_EQ(std::ranges::count(game.audio.effects, "mix"), 4);
    // Eighteen crows and the three white pieces after the jump make 21. More than three of either
    // colour shows that the mix reached beyond the jump's own cells.
    EXPECT_EQ(whites() + blacks(), 21);
    EXPECT_GT(whites(), 3);
    EXPECT_GT(blacks(), 3);
}

TEST_F(Bonus, StonePlusAndMinusDrawCellsWithRepeats) {
    std::set<long> stones;
    std::set<int> gained;
    std::set<int> lost;
    // Four stones on four cells come about once in 16 rounds: enough rounds to see them, whatever
    // state the generator is in.
    for (int round = 0; round < 100; ++round) {
        take("w b 5 * . . . . .");
        stones.insert(std::ranges::count(board(), '#'));
        take("w b 6 * . . .");
        // The jump leaves three white pieces, so what exceeds 3 was added. The star's cell must
        // stay empty.
        gained.insert(whites() - 3);
        EXPECT_TRUE(cell({3, 0}).is_empty);
        take("w b 7 w* b");
        // Four white pieces stand after the jump, one of them on a star. That one and the crow
        // must survive, so at most three can go.
        lost.insert(4 - whites());
        EXPECT_TRUE(cell({3, 0}).holds(ePlayerWhite) && cell({4, 0}).holds(ePlayerBlack));
    }
    // A count of 1 needs every draw to hit the same cell, which is rare, so the sets are accepted
    // with or without it.
    EXPECT_THAT(stones, AnyOf(ElementsAre(2, 3, 4), ElementsAre(1, 2, 3, 4)));
    EXPECT_THAT(gained, AnyOf(ElementsAre(2, 3), ElementsAre(1, 2, 3)));
    EXPECT_THAT(lost, AnyOf(ElementsAre(2, 3), ElementsAre(1, 2, 3)));
}

TEST_F(Bonus, ThePlayersPlusReachesWhatLiesOnItsCell) {
    // The only empty cell holds the green line, so repeated draws still end there. The new piece
    // takes the line, and 20 + 10 points result.
    take("w b 6 # g");
    EXPECT_EQ(board(), "w w w # w");
    EXPECT_EQ(match().getPlayerPoints(), 30);
}

TEST_F(Bonus, OneFromTheBarLeavesTheTurnWithThePlayer) {
    game.setProgress("open_bonus_molnia", 0);
    game.setProgress("count_molnia", 1);
    setBoard("w b 1 # b b b b");
    game.tap("button_molnia");
    leaveStatus();
    EXPECT_EQ(status(), eLevelStatusToPlayer);
    // The bonus on the board is not touched: the ball of the bar turns three of the five crows.
    EXPECT_EQ(blacks(), 2);
    EXPECT_FALSE(cBonus::getInstance()->m_bought);
}

}  // namespace
