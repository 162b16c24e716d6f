/*
 * Checks which moves the board offers, what playing one does to it, and how touches turn into
 * moves. The tests draw a position as text, one symbol to a cell, act on it through the helpers of
 * BoardTest and read back the board, the points, the status or the pictures. The last row of a
 * drawing is y = 0. Later steps rest on what earlier ones left behind, such as the chosen piece,
 * so the order of the taps matters.
 */
#include "board_fixture.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

using Moves = BoardTest;
using Input = BoardTest;

TEST_F(Moves, EndOnAnEmptyCellBeyondAnUnbrokenRun) {
    // A drawing is paired with its full list of moves, source first. In "w b . b w" two runs end
    // on the same cell and still give two moves, while in "w . b ." the piece touches no crow. The
    // row of eight crows reaches the edge of the board, so that run finds no empty cell.
    const std::vector<std::pair<std::string, std::vector<sMove>>> cases{
        {"w b .", {{{0, 0}, {2, 0}}}},
        {"w b b b * .", {{{0, 0}, {4, 0}}}},
        {"w w b .", {{{1, 0}, {3, 0}}}},
        {"w b . b w", {{{0, 0}, {2, 0}}, {{4, 0}, {2, 0}}}},
        {"w . b .", {}},
        {"w b b b b b b b b", {}},
        {"w b # .", {}},
        {"w b F .", {}},
        {"w b > .", {}},
        {"w b _ .", {}},
    };
    for (const auto& [drawing, moves] : cases) {
        setBoard(drawing);
        EXPECT_THAT(legalMoves(), ElementsAreArray(moves)) << drawing;
    }
}

TEST_F(Moves, RunInEightDirectionsWithALineAlongEach) {
    const std::string star = ". . . . . / . b b b . / . b w b . / . b b b . / . . . . .";
    const sGridPos centre{2, 2};
    setBoard(star);
    // Held by value, since the last loop redraws the board while it still walks this list. The
    // order is part of the check: left, right, down, up, then the four diagonals.
    const std::vector<sGridPos> targets = cell(centre).targets;
    EXPECT_THAT(targets, ElementsAreArray<sGridPos>(
                             {{0, 2}, {4, 2}, {2, 0}, {2, 4}, {0, 4}, {4, 4}, {0, 0}, {4, 0}}));

    tap(centre);
    auto target = targets.begin();
    for (const auto& line : match().children()) {
        // Lines and targets are paired by position, so the lines must be children in the order of
        // the list. Other children do not advance target, and a missing line leaves it short of
        // the end.
        if (line->name() != "Options_line") continue;
        const Vec2 tip = line->transformToScene().apply({line->size().width, 8});
        EXPECT_NEAR(tip.x, cell(*target).pos.x, 1) << *target;
        EXPECT_NEAR(tip.y, cell(*target).pos.y, 1) << *target;
        ++target;
    }
    EXPECT_EQ(target, targets.end());

    for (const sGridPos to : targets) {
        setBoard(star);
        move(centre, to);
        // The midpoint is the one crow between: from {2, 2} to {4, 0} it is {3, 1}. The count of 3
        // is the centre, that crow and the landing piece, so no other crow has turned.
        EXPECT_TRUE(cell({(centre.x + to.x) / 2, (centre.y + to.y) / 2}).holds(ePlayerWhite));
        EXPECT_EQ(match().pieceCount(ePlayerWhite), 3) << to;
    }
}

TEST_F(Moves, TurnOnlyTheRunTowardsTheChosenPiece) {
    setBoard("w b . b w");
    move({0, 0}, {2, 0});
    EXPECT_EQ(board(), "w w w b w");

    setBoard("w b . b w");
    move({4, 0}, {2, 0});
    EXPECT_EQ(board(), "w b w w w");
}

TEST_F(Moves, ScoreEachPieceAndTurnThemOneAfterAnother) {
    setBoard("w b b b b b .");
    move({0, 0}, {6, 0});
    // Five crows turn and one piece lands: six pieces at 10 points.
    EXPECT_EQ(match().getPlayerPoints(), 60);
    for (int k = 0; k < 5; ++k) {
        // The cell beside the target starts at -0.3 and each one further back 0.1 lower, down to
        // -0.7 at {1, 0}, so the turning runs from the target towards the source.
        EXPECT_NEAR(cell({5 - k, 0}).piece_picture->animationTime(), -0.3 - 0.1 * k, 1e-4);
    }
    game.run(0.3F);
    EXPECT_EQ(game.textOf("player_points"), "60");
}

TEST_F(Moves, EarnPraiseByTheLengthOfTheRun) {
    const std::vector<std::string> praises{"Nice", "Great", "Amazing", "Legendary"};
    const std::vector<std::string> by_length{"",        "Nice",    "Great",
                                             "Amazing", "Amazing", "Legendary"};
    std::string run = "w";
    for (const std::string& earned : by_length) {
        // The run grows inside the call, so the first pass already draws one crow and the last
        // draws six. The empty entry for one crow equals none of the praises, so all four texts
        // must be empty then.
        setBoard((run += " b") + " .");
        makeMove(game, legalMoves().at(0));
        game.run(0.7F, kLongFrame);
        for (const std::string& praise : praises) {
            EXPECT_EQ(!game.textOf(praise).empty(), praise == earned) << run;
        }
        game.run(2.1F, kLongFrame);
        for (const std::string& praise : praises) EXPECT_FALSE(game.sees(praise));
    }
}

TEST_F(Input, ATouchSelectsAPieceThatCanMoveAndShowsItsTargets) {
    setBoard(". b w w b . # w");
    const auto targets_on_show = [] {
        return std::array{cell({0, 0}).piece_picture->isVisible(),
                          cell({5, 0}).piece_picture->isVisible()};
    };
    EXPECT_TRUE(shows(cell({2, 0}).mark_picture, "GreenShlem"));
    EXPECT_FALSE(cell({7, 0}).mark_picture->isVisible());
    tap({0, 0});
    EXPECT_EQ(status(), eLevelStatusPlayerTurn) << "a target needs its piece first";

    tap({2, 0});
    tap({2, 0});
    tap({7, 0});
    EXPECT_THAT(targets_on_show(), ElementsAre(true, false));
    // Three taps give one sound: neither the second tap on the chosen piece nor the tap on {7, 0},
    // which has no move, plays it again or drops the choice.
    EXPECT_THAT(game.audio.effects, ElementsAre("select"));

    game.drag(cell({2, 0}).pos, cell({3, 0}).pos);
    EXPECT_THAT(targets_on_show(), ElementsAre(false, true));

    // Plays {3, 0} to {5, 0} and so ends the player's turn, which puts the next two taps out of
    // turn.
    tap({5, 0});
    tap({2, 0});
    tap({0, 0});
    EXPECT_EQ(board(), ". b w w w w # w") << "touches out of turn change nothing";
    EXPECT_FALSE(game.sees("Options_line") || game.sees("SelectMorvane"));
    EXPECT_FALSE(cell({2, 0}).mark_picture->isVisible());
}

TEST_F(Input, APausedBoardTakesNoTouch) {
    setBoard(". b w w b .");
    tap({2, 0});
    match().SetPauseGamePlay(true);
    tap({0, 0});
    tap({3, 0});
    EXPECT_EQ(board(), ". b w w b .");

    match().SetPauseGamePlay(false);
    // The choice made before the pause still stands. Had the paused tap on {3, 0} counted, {0, 0}
    // would be no target of the chosen piece.
    tap({0, 0});
    EXPECT_EQ(board(), "w w w w b .");
}

TEST_F(Input, APauseInTheComputersTurnLeavesItsTargetsPlayable) {
    // Both sides can use {2, 0}, over different runs: the crow at {0, 0} crosses {1, 0}, the chick
    // at {4, 0} crosses {3, 0}. The pause falls while the computer's targets are marked, and must
    // not spoil the cell for the player's later move.
    setBoard("b w *2 # w b * / _ / b w * b w");
    move({4, 2}, {6, 2});
    runTo(eLevelStatusAiSelect);
    ASSERT_TRUE(cell({2, 0}).is_target);
    match().SetPauseGamePlay(true);
    runTo(eLevelStatusAiDone);
    match().SetPauseGamePlay(false);
    runTo(eLevelStatusPlayerTurn);
    move({4, 0}, {2, 0});
    EXPECT_TRUE(cell({3, 0}).holds(ePlayerWhite));
}

}  // namespace
