/*
 * Checks what the player sees: where the board and its pieces stand, how they turn with the
 * device, the bar that shows the share, and the hand that leads through the tutorial. The tests
 * set a level, turn the device through hold or its gravity, let time pass, and compare the
 * positions, rotations and depths of the sprites.
 */
#include <cmath>
#include <numbers>

#include "board_fixture.h"
#include "flow/help_menu.h"
#include "flow/select_troop.h"

namespace {

using Presentation = BoardTest;

TEST_F(Presentation, TheBoardStandsFurtherLeftNearFourByThree) {
    setLevel(wonLevel());
    EXPECT_EQ(cell({1, 2}).pos, (Vec2{160, 120}));

    game.frame_size = {1024, 768};
    // The first level was placed for the old frame size, so the game is started again and the
    // level set anew. The cell then stands 35 further left at the same height.
    game.start();
    setLevel(wonLevel());
    EXPECT_EQ(cell({1, 2}).pos, (Vec2{125, 120}));
}

TEST_F(Presentation, PiecesStandUprightAndTheLowerOnesInFront) {
    setBoard("bK . . / w b *");
    const auto depth = [](sGridPos at) { return cell(at).piece_picture->zOrder(); };
    game.hold(Held::Upright);
    EXPECT_GT(depth({0, 0}), depth({0, 1}));

    // Held to the right, x grows upwards for the player, so {0, 0} is below {1, 0} and in front of
    // it. Held to the left it is the other way round.
    game.hold(Held::Right);
    EXPECT_GT(depth({0, 0}), depth({1, 0}));
    game.hold(Held::Left);
    EXPECT_LT(depth({0, 0}), depth({1, 0}));
    // Played while the device is turned, so that the check covers a piece that lands after the
    // turn, the star on its cell and a king that has not moved.
    move({0, 0}, {2, 0});
    for (const cPicture* picture :
         {cell({2, 0}).piece_picture, cell({2, 0}).star_picture, cell({0, 1}).king_picture}) {
        EXPECT_EQ(picture->sprite().rotation(), -90);
    }
}

TEST_F(Presentation, TheShareClimbsToItsValueOnTheBar) {
    setBoard("w b * b * # b");
    // One white piece of four is 25 percent, and the text needs time to climb there. The move
    // makes it three of five, 60 percent.
    game.run(2);
    EXPECT_EQ(game.textOf("yellow_txt"), "25%");
    move({0, 0}, {2, 0});
    game.run(0.5F);
    EXPECT_THAT(std::stoi(game.textOf("yellow_txt")),
                testing::AllOf(testing::Gt(25), testing::Lt(60)));
    game.run(1.5F);
    EXPECT_EQ(game.textOf("yellow_txt"), "60%");

    const Rect track = controller().m_hud->m_share_back->sprite().boundingBox();
    const Rect fill = controller().m_hud->m_share_up->sprite().boundingBox();
    // Fill and track share their right edge, so the bar grows to the left and covers 0.6 of the
    // track at 60 percent.
    EXPECT_NEAR(fill.width, 0.6 * track.width, 0.01);
    EXPECT_NEAR(fill.x + fill.width, track.x + track.width, 0.01);
}

TEST_F(Presentation, TheTutorialHandWaitsAtEachStopForItsCell) {
    game.files.setAsset("xml/helphandmenu.xml", R"(<main>
        <HelpHand><Picture Rect="0 0 10 10"/></HelpHand>
        <HelpMenu>
            <Waits Type="1">
                <Menu><Picture Rect="0 0 10 10"/></Menu>
                <Play><Picture Rect="0 0 10 10"/></Play>
            </Waits>
            <Points HandHelpShow="true"/>
        </HelpMenu></main>)");
    // While the hand's stop is {8, 6}, a tap on {0, 0} chooses nothing, although that piece could
    // move. The call to changeTargetHelpHand leads on to the two stops of the real move.
    setLevel({"w b . # w b .", {}, {}, {{{8, 6}, 0}, {{0, 0}, 1}, {{2, 0}, 1}}});
    const cPicture& hand = cHelpMenu::getInstance()->hand();
    tap({0, 0});
    EXPECT_FALSE(game.sees("SelectMorvane") || game.sees("HelpHand"));

    match().changeTargetHelpHand({}, true);
    for (const sGridPos stop : {sGridPos{0, 0}, sGridPos{2, 0}}) {
        // These cells belong to the other run, which is just as legal. As they are not the stop,
        // the taps must leave the board and the hand as they are.
        tap({5, 0});
        tap({6, 0});
        game.run(1.1F);
        EXPECT_TRUE(game.sees("HelpHand"));
        EXPECT_EQ(hand.sprite().position(), (cell(stop).pos + Vec2{0, 50}));
        tap(stop);
    }
    EXPECT_EQ(board(), "w w w # w b .");
    EXPECT_FALSE(game.sees("HelpHand"));
}

TEST_F(Presentation, TheTutorialHandStandsUprightToThePlayerAboveItsCellInEveryTurn) {
    game.files.setAsset("xml/helphandmenu.xml", R"(<main>
        <HelpHand><Picture Rect="0 0 10 10"/></HelpHand>
        <HelpMenu><Points HandHelpShow="true"/></HelpMenu></main>)");
    const DrawnLevel tutorial{"w . . / . . . / w b .", {}, {}, {{{0, 0}, 0}, {{0, 2}, 0}}};
    // The return type is spelled out because a plain auto would return a copy of the sprite.
    const auto hand = []() -> const SpriteUV& { return cHelpMenu::getInstance()->hand().sprite(); };
    // Where the player sees the top of the screen.
    const auto upOf = [](Held held) {
        constexpr std::array<Vec2, 4> kUp{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
        // The entries are picked by the numeric value of Held, so both must keep the same order.
        return kUp[static_cast<std::size_t>(held)];
    };
    const auto expectAbove = [&](sGridPos at, Vec2 up) {
        const Vec2 off = hand().position() - (cell(at).pos + up * 50);
        EXPECT_LT(std::abs(off.x) + std::abs(off.y), 0.01F) << at;
        EXPECT_EQ(hand().rotation(), cell(at).piece_picture->sprite().rotation()) << at;
    };
    const auto dot = [](Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; };

    game.start();
    constexpr std::array kTurns{Held::Right, Held::UpsideDown, Held::Left, Held::Upright};
    for (const Held held : kTurns) {
        game.hold(held);
        setLevel(tutorial);
        game.run(1.1F);
        expectAbove({0, 0}, upOf(held));

        // Side by side to the player in portrait, one above the other in landscape: either way
        // the hand rises towards the player's top on its way.
        tap({0, 0});
        game.run(0.5F);
        // The middle of the straight way between the hand's two places. Being more than 50 beyond
        // it towards the player's top shows that the hand moves in an arc.
        const Vec2 chord = (cell({0, 0}).pos + cell({0, 2}).pos) / 2 + upOf(held) * 50;
        EXPECT_GT(dot(hand().position() - chord, upOf(held)), 50);
        game.run(0.6F);
        expectAbove({0, 2}, upOf(held));
    }

    setLevel(tutorial);
    game.run(1.1F);
    // Here the level stays and only the device turns, while the loop above sets a level after each
    // turn. The list ends upright, so the gravity set afterwards starts a real turn.
    for (const Held held : kTurns) {
        game.hold(held);
        expectAbove({0, 0}, upOf(held));
    }
    // Midway through a turn, when the level swings as one, it stays above its cell as the pieces
    // stand on theirs.
    game.device.gravity = {1, 0};
    ASSERT_TRUE(game.runUntil([] { return controller().m_rotating; }));
    game.run(0.1F);
    // At a multiple of 90 degrees the check would only repeat those above.
    ASSERT_NE(std::fmod(controller().m_angle, 90.0F), 0);
    const float angle = cell({0, 0}).piece_picture->sprite().rotation();
    // A rotation of 90 gives the direction {1, 0} and one of -90 gives {-1, 0}, so the sine is x
    // and the cosine is y.
    const Vec2 up{std::sin(angle * std::numbers::pi_v<float> / 180),
                  std::cos(angle * std::numbers::pi_v<float> / 180)};
    expectAbove({0, 0}, up);
}

}  // namespace
