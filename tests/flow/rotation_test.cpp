/*
 * Tilts a simulated device by setting its gravity and checks that the interface turns to the
 * matching angle: 0 upright, 90 right, -180 upside down and -90 left. Some tests wait until a turn
 * has settled, others step through it frame by frame or tap and load a level in its middle. The
 * game's angle is the reference, and the rotation of menus, pieces and gauges is compared with it
 * or with the same number.
 */
#include <algorithm>
#include <tuple>
#include <vector>

#include "flow/app_delegate.h"
#include "flow_fixture.h"

namespace {

using Rotation = FlowTest;

TEST_F(Rotation, TheInterfaceStartsAsTheDeviceIsHeldAndThenFollowsIt) {
    // Lying flat, the device tells nothing, and the interface turns to its left side.
    device.gravity = {0, 0, -1};
    // Gravity is set before the launch, because the first angle is chosen from how the device lies
    // at that moment.
    launch(appInit());
    run(0.3F);
    EXPECT_EQ(game().m_angle, -90);
    for (const auto& [held, angle] :
         {std::pair{Held::Upright, 0}, std::pair{Held::Right, 90},
          std::pair{Held::UpsideDown, -180}, std::pair{Held::Left, -90}}) {
        hold(held);
        EXPECT_EQ(game().m_angle, angle);
        EXPECT_FALSE(game().m_rotating);
    }
}

// The angle must be right from the first frame on: one that started at 0 and swung to 90 would
// fail at frame 0.
TEST_F(Rotation, ALaunchDoesNotSpinTheInterfaceNorTheTitle) {
    for (const auto& [gravity, angle] :
         {std::pair{engine::Acceleration{0, -1}, 0}, std::pair{engine::Acceleration{-1, 0}, 90}}) {
        device.gravity = gravity;
        launch(appInit());
        for (int frame = 0; frame < 100; ++frame) {
            step();
            ASSERT_EQ(game().m_angle, angle) << frame;
            ASSERT_EQ(findPicture("xml/mainmenu.xml")->sprite().rotation(), angle) << frame;
        }
    }
}

// The angles -180 and 90 differ by 270, yet the sides are one quarter apart, since 90 is the same
// direction as -270. The turn has to take that short way and still end on the usual number.
TEST_F(Rotation, ThreeQuartersApartInAngleTurnTheQuarterThatTheDeviceTurned) {
    start();
    for (const auto& [from, to, gravity, end] :
         {std::tuple{Held::UpsideDown, eOrientRight, engine::Acceleration{-1, 0}, 90},
          std::tuple{Held::Right, eOrientUpsideDown, engine::Acceleration{0, 1}, -180}}) {
        hold(from);
        std::vector<float> angles{game().m_angle};
        device.gravity = gravity;
        ASSERT_TRUE(runUntil([] { return game().m_rotating; }));
        while (game().m_rotating) {
            // Read before the step, so the angle after the turn has ended stays out of the list.
            // It may jump by a full circle, as from near -270 to 90, and would break the limit of
            // 90 below.
            angles.push_back(game().m_angle);
            step();
        }
        const auto [least, most] = std::ranges::minmax(angles);
        EXPECT_THAT(most - least, testing::AllOf(testing::Gt(80), testing::Le(90))) << to;
        EXPECT_EQ(game().m_orient, to);
        EXPECT_EQ(game().m_angle, end);
    }
}

TEST_F(Rotation, NeedsHalfASecondOfTiltWhichLyingFlatOnlyInterrupts) {
    start();
    device.gravity = {0.76, 0};
    run(2);
    device.gravity = {0.8, 0};
    run(0.4F);
    device.gravity = {0, 0, -1};
    run(2);
    EXPECT_EQ(game().m_angle, 0);

    device.gravity = {0.8, 0};
    run(0.2F);
    EXPECT_TRUE(game().m_rotating);
    EXPECT_NEAR(game().m_angle, -45, 20);
}

// Two frames of 0.7 seconds would be far more than the half second needed if their length counted
// in full.
TEST_F(Rotation, ALongFrameCountsForAlmostNothing) {
    start();
    device.gravity = {1, 0};
    step(0.7F);
    step(0.7F);
    EXPECT_FALSE(game().m_rotating);
    EXPECT_EQ(game().m_angle, 0);
}

TEST_F(Rotation, OpenMenusTurnWithTheTitle) {
    start();
    tap("ButtonFlag");
    hold(Held::Right);
    EXPECT_EQ(findPicture("xml/langmenu.xml")->sprite().rotation(), 90);
    EXPECT_EQ(findPicture("xml/mainmenu.xml")->sprite().rotation(), 90);
}

TEST_F(Rotation, AMenuOpenedMidTurnEndsAtTheNewAngle) {
    // A level swings as one under a finger, and its corners leave the screen: the tap comes as
    // the turn sets off, with the press and the release in one frame.
    const auto tapDuringTurn = [&](engine::Acceleration gravity, const char* name) {
        device.gravity = gravity;
        ASSERT_TRUE(runUntil([] { return game().m_rotating; }));
        // Looked up only once the turn is under way, as the picture has already moved from where
        // it stood at rest.
        const Vec2 at = centreOf(*findPicture(name));
        touch(engine::TouchPhase::Began, at);
        touch(engine::TouchPhase::Ended, at);
        run(1);
    };
    playNewest(20, rowOf("w b ."));
    tap("menu");
    tapDuringTurn({1, 0}, "button_exit");
    EXPECT_EQ(findPicture("xml/menugameover.xml")->sprite().rotation(), -90);

    tap("GotoMainButton");
    waitFor("level_21");
    profile().LikeMenuLastLevel = 0;
    tapDuringTurn({-1, 0}, "level_21");
    waitFor("xml/likemenu.xml");
    EXPECT_EQ(findPicture("xml/likemenu.xml")->sprite().rotation(), 90);
}

TEST_F(Rotation, AResultTurnsWithTheDeviceAndAnswersWhereItIsDrawn) {
    struct Face {
        DrawnLevel level;
        bool wins;  // at the first move, else the player has none
        std::vector<const char*> taps;
        const char* control;
    };
    // One level for each face of the result: a win, a loss with a third of the pieces white, which
    // gets the offer, a loss with one of nine, which does not, and a level left through the menu.
    for (const auto& [level, wins, taps, control] : {
             Face{rowOf("w b ."), true, {}, "NextButton"},
             Face{{"w b b"}, false, {}, "Buy"},
             Face{{"w b b b b b b b b"}, false, {}, "RestartButton"},
             Face{rowOf("w b ."), false, {"menu", "button_exit"}, "GotoMainButton"},
         }) {
        device.gravity = {1, 0};
        playNewest(20, level);
        if (wins) move(0, 2);
        for (const char* name : taps) tap(name);
        waitFor(control);
        const cPicture& menu = *findPicture("xml/menugameover.xml");
        const cPicture& button = *findPicture(control);
        // From the first turn on: a half turn, then three quarters.
        for (const Held held : {Held::Right, Held::UpsideDown, Held::Left, Held::Upright}) {
            hold(held);
            EXPECT_EQ(menu.sprite().rotation(), game().m_angle) << control;
            EXPECT_TRUE(button.PictureBoundingBox(centreOf(button))) << control;
        }
        tap(button);
        EXPECT_FALSE(sees(control)) << control << " did not answer";
    }
}

TEST_F(Rotation, ALevelLoadedDuringATurnCompletesIt) {
    lay(1, rowOf("w b ."));
    setCampaignAt(1);
    startAndPlay();
    tapLevel(1);
    waitFor("Play");
    device.gravity = {-1, 0};
    ASSERT_TRUE(runUntil([] { return game().m_rotating; }));
    tap(*findPicture("Play"));
    waitFor(eLevelStatusIntro);
    // Loading does not wait for the turn: it jumps to the end, so that the pieces are laid at the
    // final angle. The later turn to upright shows that the new level follows the device as usual.
    EXPECT_FALSE(game().m_rotating);
    EXPECT_EQ(game().m_orient, eOrientRight);
    EXPECT_EQ(game().m_angle, 90);
    const cPicture& piece = *board().cell({0, kRow}).piece_picture;
    EXPECT_EQ(piece.sprite().rotation(), 90);

    dismissTargets();
    EXPECT_EQ(findPicture("Gauges")->sprite().rotation(), 90);
    hold(Held::Upright);
    EXPECT_EQ(findPicture("Gauges")->sprite().rotation(), 0);
    EXPECT_EQ(piece.sprite().rotation(), 0);
}

TEST_F(Rotation, ALevelCanBeChosenWonAndLeftInEveryOrientation) {
    // Level 2 is needed as well, because Next opens the start menu of the level after the one won.
    for (const int level : {1, 2}) lay(level, rowOf("w b ."));
    for (const Held held : {Held::Left, Held::Right, Held::UpsideDown}) {
        setCampaignAt(1);
        startAndPlay();
        hold(held);
        tapLevel(1);
        tap("Play");
        dismissTargets();
        move(0, 2);
        tap("NextButton");
        waitFor("Play");
        EXPECT_EQ(findPicture("xml/prestartmenu.xml")->sprite().rotation(), game().m_angle);
        EXPECT_EQ(savedProgress("Level"), 2);
    }
}

}  // namespace
