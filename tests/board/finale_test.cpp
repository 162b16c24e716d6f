/*
 * Plays levels to their end and checks what follows: the looks of the pieces, the score, the
 * parachutes on the result menu and the second chance that returns crows to play. The score is
 * read both from the board and from the saved total. Parachutes are children of the result menu,
 * so they can be looked up only once the level has ended and before the menu closes.
 */
#include "board_fixture.h"
#include "flow/menu_game_over.h"

namespace {

class Finale : public BoardTest {
protected:
    static std::vector<cPicture*> parachutes() {
        std::vector<cPicture*> found;
        for (const auto& node : controller().m_result_menu->children()) {
            if (node->name() == "Parashut") found.push_back(static_cast<cPicture*>(node.get()));
        }
        return found;
    }
};

// After the jump there are 9 + 8 + 3 = 20 white pieces and 5 crows, a share of 80 percent. All
// white pieces then leave the board, so a share worked out at the end would be 0; the total's 80 *
// 100 shows that it was taken before.
TEST_F(Finale, EveryChickFliesOffAndTheShareIsScoredAsItStood) {
    setBoard("w w w w w w w w w / w w w w w w w w / _ / w b . # b b b b b");
    makeMove(game, kOnlyMove);
    runTo(eLevelStatusWinWait);
    EXPECT_TRUE(game.sees("Level_completed_txt"));
    EXPECT_TRUE(shows(cell({0, 0}).piece_picture, "WhiteWin"));
    EXPECT_TRUE(shows(cell({4, 0}).piece_picture, "BlackLoose"));
    EXPECT_NEAR(leaveStatus(), 3.3F, 0.02F);

    runTo(eLevelStatusResult);
    EXPECT_EQ(match().pieceCount(ePlayerWhite), 0);
    EXPECT_EQ(match().getPlayerPoints(), 20 + 20 * 10);
    // The twenty pieces that flew off give only fifteen parachutes.
    EXPECT_EQ(parachutes().size(), 15U);
    EXPECT_EQ(game.savedProgress("TotalPoints"), 220 + 80 * 100 + 2 * 100);
}

TEST_F(Finale, AParachutePaysForEveryTapAndGoesWithTheResult) {
    setLevel(wonLevel());
    playToEnd(game, kLongFrame);
    const auto total = game.savedProgress("TotalPoints");
    cPicture& parachute = *parachutes().at(0);
    // A parachute's y falls as it drifts, and the taps wait until it has come below 310.
    ASSERT_TRUE(game.runUntil([&] { return parachute.position().y < 310; }, 60, 0.05F));
    game.tap(parachute);
    game.tap(parachute);
    // The same parachute pays twice: each tap adds 50 to the saved total and 10 to the board's
    // points.
    EXPECT_EQ(game.savedProgress("TotalPoints"), total + 100);
    EXPECT_EQ(match().getPlayerPoints(), 50 + 20);

    game.tap("NextButton");
    game.run(1, kLongFrame);
    // The board is gone as well, so `match()` must not be used from here on.
    EXPECT_FALSE(game.sees("Parashut") || cBoard::getInstance());
}

TEST_F(Finale, AParachuteOverNextTakesTheTapAlone) {
    setLevel(wonLevel());
    playToEnd(game, kLongFrame);
    const auto total = game.savedProgress("TotalPoints");
    cPicture& parachute = *parachutes().at(0);
    const Vec2 next = game.centreOf(*game.findPicture("NextButton"));
    parachute.setPosition(next);
    // Makes sure that the parachute really covers the point; otherwise the tap would test the
    // button alone.
    ASSERT_TRUE(parachute.PictureBoundingBox(next));
    game.tapAt(next);
    game.run(1, kLongFrame);
    EXPECT_EQ(game.savedProgress("TotalPoints"), total + 50);
    EXPECT_TRUE(game.sees("NextButton") && cBoard::getInstance());
}

TEST_F(Finale, ParachutesDriftByTheGamesClock) {
    setLevel(wonLevel());
    playToEnd(game, kLongFrame);
    const cPicture& parachute = *parachutes().at(0);
    const auto drift = [&](float dt) {
        const float before = parachute.position().y;
        game.step(dt);
        return before - parachute.position().y;
    };
    const float usual = drift(0.05F);
    EXPECT_NEAR(drift(0.3F), usual * 6, 0.01F) << "a long frame carries it further";
    // 0.6 seconds moves it a fifth as far as 0.05 does, that is, as far as 0.01 seconds would.
    EXPECT_NEAR(drift(0.6F), usual / 5, 0.01F) << "a hitch counts as a short frame";
}

TEST_F(Finale, ASecondChanceDrawsAShareOfTheCrowsAndPlayGoesOn) {
    struct Case {
        const char* crows;
        int fewest_gone;
        int most_gone;
    };
    // A 0.3 share of ten crows is 3, of five 1.5 and of four 1.2. Crows on a star or a bonus are
    // not taken, so the second row can lose just one and the third none.
    for (const auto& [crows, fewest_gone, most_gone] : {
             Case{"b b b b b / b b b b b", 2, 3},
             Case{"b b b* b* b*", 1, 1},
             Case{"b* b* b2 b2", 0, 0},
         }) {
        setBoard(std::string(crows) + " / _ / w b *");
        playToEnd(game, kLongFrame);
        const int before = match().pieceCount(ePlayerBlack);
        match().removeBlackBrakkel(0.3F);
        const int after = match().pieceCount(ePlayerBlack);
        EXPECT_GE(before - after, fewest_gone) << crows;
        EXPECT_LE(before - after, most_gone) << crows;
        // The three white pieces are unchanged, so with 8 crows left the percentage is 300 / 11 =
        // 27, rounded down.
        EXPECT_EQ(match().getPlayerPercent(), 300 / (3 + after));

        game.run(1.5F, 0.05F);
        expectConsistent();
        for (const sBoardCell& place : match().cells()) {
            // Crows that stay must drop the look of winners once play goes on.
            EXPECT_FALSE(shows(place.piece_picture, "BlackWin")) << place.grid;
        }
    }
}

}  // namespace
