/*
 * Checks what statues, kings, green lines and stars do to the board, the points and the result of
 * a level. The tests play a drawn move and let the phases run as far as they need, since a statue
 * can be surrounded by the move itself, by a bonus, or by a fan or a sliding row later in the
 * turn. Three chicks around a statue turn it into a chick, which can in turn help to free the next
 * one.
 */
#include "board_fixture.h"

namespace {

class Objectives : public BoardTest {
protected:
    /// The chicks in a statue's block, not counting the statue's own cell.
    static int chicksAround(sGridPos statue) {
        int chicks = 0;
        for (int x = statue.x - 1; x <= statue.x + 1; ++x) {
            for (int y = statue.y - 1; y <= statue.y + 1; ++y) {
                // Positions off the board fold back onto its edge, so for a statue at y = 0 the
                // chicks left and right of it are met at y = -1 and again at y = 0. The comparison
                // with the statue comes after the clamp, because a folded position can be its own
                // cell, which holds a chick once it is freed.
                const sGridPos at{std::clamp(x, 0, kBoardWidth - 1),
                                  std::clamp(y, 0, kBoardHeight - 1)};
                chicks += at != statue && cell(at).holds(ePlayerWhite);
            }
        }
        return chicks;
    }
};

TEST_F(Objectives, AreReachedByThePlayersMove) {
    struct Case {
        const char* before;
        const char* after;
        int points;
    };
    // A move scores 10 for the crow and 10 for the landing piece; a green line on the landing cell
    // or a freed statue adds 10. With two statues side by side, the left one has three chicks
    // below it and, once free, is the third chick of the right one: 20 + 10 + 10 = 40. In the last
    // case the chick at {2, 0} counts twice and the one at {3, 1} once.
    for (const auto& [before, after, points] : {
             Case{"w bg .", "w w w", 20},
             Case{"w b g", "w w w", 30},
             Case{"w bK .", "w w w", 20},
             Case{"w b K", "w w wK", 20},
             Case{". F . / w b .", ". w . / w w w", 30},
             Case{". . F . / w b . .", ". . F . / w w w .", 20},
             Case{". F F . / w b . .", ". w w . / w w w .", 40},
             Case{". . . F / w b . .", ". . . F / w w w .", 20},
             // At an edge the neighbours along it count twice.
             Case{". . . w . / w b . F .", ". . . w . / w w w w .", 30},
         }) {
        setBoard(before);
        move({0, 0}, {2, 0});
        EXPECT_EQ(board(), after);
        EXPECT_EQ(match().getPlayerPoints(), points) << before;
        expectConsistent();
    }
}

TEST_F(Objectives, AStatueWithManyNeighboursIsFreedOnce) {
    // Five chicks surround the statue before the move. The 9 pieces are these five, the three of
    // the bottom row and the freed statue, and a second freeing would push the points past 30.
    setBoard("w w w / w F w / _ _ _ / w b .");
    move({0, 0}, {2, 0});
    EXPECT_EQ(match().pieceCount(ePlayerWhite), 9);
    EXPECT_EQ(match().getPlayerPoints(), 30);
}

TEST_F(Objectives, AStatueCracksBesideAChick) {
    setBoard(". . F . . F / w b . . . .");
    move({0, 0}, {2, 0});
    // The chicks at {1, 0} and {2, 0} touch this statue: enough for frame 1, one short of freeing
    // it. The other statue touches none and keeps frame 0.
    EXPECT_EQ(cell({2, 1}).obstacle_picture->pictureFrame(), 1);
    EXPECT_EQ(cell({5, 1}).obstacle_picture->pictureFrame(), 0);
}

TEST_F(Objectives, AStatueSurroundedByTheLastPushStillWinsTheLevel) {
    // The statue at {3, 3} starts with two chicks above it, and the fan at {0, 2} pushes a third
    // from {1, 2} to {2, 2}. Neither side has a move left by then, so the statues must be looked
    // at after the push and before the result is decided.
    setLevel({"_ _ w w / _ _ _ F / > w . _ / _ / w b .", {{{eWinStatues}}}});
    move({0, 0}, {2, 0});
    EXPECT_FALSE(nextTurn());
    EXPECT_TRUE(controller().m_won);
}

TEST_F(Objectives, AStatueIsFreedOnceAFanASlideOrABonusHasSurroundedIt) {
    constexpr sMiddleTurnActivity kRow2{.cell = {0, 2}, .type = eMiddleLinePropellerRow};
    constexpr sMiddleTurnActivity kRow3{.cell = {0, 3}, .type = eMiddleLinePropellerRow};
    struct Case {
        DrawnLevel level;
        const char* after;
    };
    // Each statue ends with exactly three chicks around it. In the second case the row slides one
    // cell left, and the statue, now at {1, 2}, has {0, 3}, {1, 3} and {0, 2}. In the third the
    // row above slides two cells left and fills the same places.
    for (const auto& [level, after] : {
             // A fan pushes a chick beside it.
             Case{{"w F . w < / w . . . . / _ / w b ."},
                  "w w w . < / w . . . . / _ _ _ _ _ / w w w _ _"},
             // A row carries it among chicks, or chicks round it.
             Case{{"w w / _ w F . / _ / w b .", {}, {kRow2}},
                  "w w _ _ / w w . _ / _ _ _ _ / w w w _"},
             Case{{"_ _ w w . / w F . . . / _ / w b .", {}, {kRow3}},
                  "w w . _ _ / w w . . . / _ _ _ _ _ / w w w _ _"},
             // The ball or the reverse turns the last crow beside it.
             Case{{". F b / w w . / w b 1"}, ". w w / w w . / w w w"},
             Case{{". F . / b b b / w b 3"}, ". w . / w w w / b b b"},
         }) {
        setLevel(level);
        move({0, 0}, {2, 0});
        runTo(eLevelStatusAiPrepare);
        EXPECT_EQ(board(), after) << level.drawing;
    }
}

TEST_F(Objectives, AReverseFreesNoStatueWithChicksThatItThenTurns) {
    // The reverse takes the statue from two chicks, {2, 2} and {2, 1}, to one, {0, 1}. A look at
    // it when {0, 1} had turned and the other two had not would find three and free it.
    setBoard(". F w / b . w / w b 3");
    move({0, 0}, {2, 0});
    runTo(eLevelStatusAiPrepare);
    EXPECT_EQ(board(), ". F b / w . b / b b b");
    EXPECT_EQ(cell({1, 2}).obstacle_picture->pictureFrame(), 1);
    EXPECT_EQ(match().getPlayerPoints(), 30) << "the move, its crow, and the crow turned white";
}

// With the statues looked at while a step is half done, one seed in ten thaws a statue too early.
TEST_F(Objectives, AMixLooksAtTheStatuesOnceEachOfItsStepsIsDone) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        setBoard("b b w b b / b F b F b / w b b b w / _ / w b 4");
        std::srand(seed);
        move({0, 0}, {2, 0});
        // Keeps the state of the last frame, so that three chicks are demanded only in the frame
        // of the thaw. Later steps may carry them off again without making the thaw wrong.
        std::vector<bool> was_done(match().statues().size());
        // The steps are half a second apart, so a frame holds at most one.
        ASSERT_TRUE(game.runUntil(
            [&] {
                for (std::size_t i = 0; i < was_done.size(); ++i) {
                    const sFrozenStatue& statue = match().statues()[i];
                    if (statue.done && !was_done[i]) {
                        EXPECT_GE(chicksAround(statue.cell), 3) << "thawed at " << statue.cell;
                    } else if (!statue.done) {
                        EXPECT_LT(chicksAround(statue.cell), 3)
                            << "still frozen at " << statue.cell;
                    }
                    was_done[i] = statue.done;
                }
                return status() != eLevelStatusBonus;
            },
            10, kLongFrame));
    }
}

TEST_F(Objectives, TheComputerReachesNone) {
    // The player has no move here, so the computer plays first. It turns a chick that has a king
    // and a green line and lands on another green line, and all three marks stay.
    setBoard("b wgK g");
    runTo(eLevelStatusAiDone);
    EXPECT_THAT(board(), testing::StartsWith("b bKg bg"));
    EXPECT_EQ(match().getPlayerPoints(), 0);
}

TEST_F(Objectives, DecideTheLevel) {
    struct Case {
        const char* drawing;
        std::vector<sWinTypeList> targets;
        bool won;
    };
    // The targets from share to stars come in pairs, one met and one missed. Three white pieces of
    // five are 60 percent, so 60 wins and 61 does not. An empty list wins too. In the last case
    // the share is met but 20 points miss 21, and one failed target loses the level.
    for (const auto& [drawing, targets, won] : {
             Case{"w b . # b b", {{eWinShare, 60}}, true},
             Case{"w b . # b b", {{eWinShare, 61}}, false},
             Case{"w b .", {{eWinPoints, 20}}, true},
             Case{"w b .", {{eWinPoints, 21}}, false},
             Case{"w bg .", {{eWinGreenLines}}, true},
             Case{"w bg . # g", {{eWinGreenLines}}, false},
             Case{"w bK .", {{eWinKings}}, true},
             Case{"w bK . # bK", {{eWinKings}}, false},
             Case{"_ F / w b .", {{eWinStatues}}, true},
             Case{"w b . # F", {{eWinStatues}}, false},
             Case{"w b *", {{eWinStars}}, true},
             Case{"w b * # *", {{eWinStars}}, false},
             Case{"w b . # b b b b b", {{eWinAlways}}, true},
             Case{"w b . # b b b b b", {}, true},
             Case{"w b .", {{eWinPoints, 21}, {eWinShare, 50}}, false},
         }) {
        setLevel({drawing, targets});
        makeMove(game, kOnlyMove);
        ASSERT_TRUE(game.runUntil(
            [] { return status() == eLevelStatusWinWait || status() == eLevelStatusResult; }, 60,
            kLongFrame));
        EXPECT_EQ(controller().m_won, won) << drawing;
    }
}

TEST_F(Objectives, AtMostThreeStarsAreCounted) {
    // The row offers one legal move at a time, so the player lands on all four stars, one more
    // than is counted.
    setBoard("w b * b * b * b *");
    playToEnd(game, kLongFrame);
    EXPECT_EQ(match().getCountStar(), 3);
    EXPECT_EQ(game.savedRecord(0, "star_count"), 3);
}

}  // namespace
