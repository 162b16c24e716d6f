/*
 * Follows the player between the title, the map, the start menu, a level and its result, using
 * levels that take one or two moves or are lost at once. After each passage the tests check which
 * screen is seen and what was saved: lives, stars and the furthest level. Several replay a level
 * or close the game on the way, so that nothing is counted twice or lost.
 */
#include "flow_fixture.h"

namespace {

using ScreenFlow = FlowTest;

const DrawnLevel kWonInOneMove = rowOf("w b .");
// The two nearest black pieces stand together, so white has no cell to jump to. One white of five
// is 20%, too little for the second chance, so the restart button comes at once.
const DrawnLevel kLostAtOnce = rowOf("w b b b b");

TEST_F(ScreenFlow, ANewPlayerGoesStraightToTheFirstLevelAndOnToTheSecond) {
    lay(1, kWonInOneMove);
    play(0, rowOf("w b *"));
    EXPECT_EQ(savedProgress("Life"), 4);
    move(0, 2);
    waitFor("NextButton");
    EXPECT_EQ(savedRecord(0, "star_count"), 1);
    EXPECT_EQ(savedRecord(1, "status"), 1);
    EXPECT_EQ(savedProgress("count_star_world_1"), 1);
    // The next level is open before Next is tapped, and the tap must not move the campaign on a
    // second time.
    EXPECT_EQ(savedProgress("Level"), 1);

    tap("NextButton");
    waitFor("Play");
    EXPECT_EQ(savedProgress("Level"), 1);
    EXPECT_EQ(textOf("level_numbers"), "1 - 2");
    EXPECT_THAT(hits(), ElementsAre("Users/CreateID/success/5", "Users/CreateID/success/2",
                                    "MainMenu", "WinLevel0"));
}

// The first win brings two stars and the second only one: the record stays at 2, and the world's
// count does not grow to 3.
TEST_F(ScreenFlow, TheFirstLevelWonAgainBeforeNextKeepsItsBestAndCountsItOnce) {
    play(0, rowOf("w b * b *"));
    move(0, 2);
    move(2, 4);
    waitFor("NextButton");

    play(0, rowOf("w b *"));
    move(0, 2);
    waitFor("NextButton");
    EXPECT_EQ(savedRecord(0, "star_count"), 2);
    EXPECT_EQ(savedProgress("count_star_world_1"), 2);
}

// Three levels with one star each make 3. Level 1 won without a star keeps its old one, and level
// 2 rises from 1 to 2, which gives 4. Level stays 3, as both were already won.
TEST_F(ScreenFlow, NextAfterAnOldLevelOffersTheFollowingOneWithItsStars) {
    setCampaignAt(3, 1);
    lay(2, rowOf("w b * b *"));
    play(1, kWonInOneMove);
    move(0, 2);
    tap("NextButton");
    run(1);
    EXPECT_EQ(textOf("level_numbers"), "1 - 3");
    EXPECT_TRUE(sees("xml/prestartmenu.xml>Star"));
    EXPECT_FALSE(sees("xml/prestartmenu.xml>Star1"));

    tap("Play");
    dismissTargets();
    move(0, 2);
    move(2, 4);
    waitFor("NextButton");
    EXPECT_EQ(savedProgress("Level"), 3);
    EXPECT_EQ(savedRecord(1, "star_count"), 1);
    EXPECT_EQ(savedRecord(2, "star_count"), 2);
    EXPECT_EQ(savedProgress("count_star_world_1"), 4);
}

// Next is never tapped here: the win alone must have opened level 2, whose picture is level_3
// because pictures count from one.
TEST_F(ScreenFlow, AGameClosedOnAWinKeepsTheNextLevelOpenWithTheMarkerOnIt) {
    lay(2, kWonInOneMove);
    playNewest(1, kWonInOneMove);
    move(0, 2);
    waitFor("NextButton");
    EXPECT_EQ(savedProgress("Level"), 2);

    startAndPlay();
    EXPECT_EQ(findPicture("player_def")->position(),
              findPicture("level_3")->position() + Vec2(-15, 20));
    tapLevel(2);
    EXPECT_EQ(textOf("level_numbers"), "1 - 3");
    tap("Play");
    dismissTargets();
    move(0, 2);
    waitFor("NextButton");
    EXPECT_EQ(savedProgress("Level"), 3);
}

TEST_F(ScreenFlow, TheSideTabsRestWhileTheMarkerWalks) {
    lay(2, kWonInOneMove);
    playNewest(1, kWonInOneMove);
    move(0, 2);
    tap("NextButton");
    run(0.5F);
    EXPECT_TRUE(sees("player_def"));
    EXPECT_FALSE(sees("Podlojka_options")) << "out of reach, the tabs stand aside";
    // Proves that the marker is still on its way, for the start menu opens only when the walk is
    // over.
    ASSERT_FALSE(sees("Play"));
    waitFor("Play");
    EXPECT_FALSE(sees("ico_exit"));

    tap("xml/prestartmenu.xml>Exit");
    tap("Podlojka_options");
    EXPECT_TRUE(sees("ico_exit"));
}

// The second round wins the same level again as an old one: it leads to the portal too, but Level
// must not rise further.
TEST_F(ScreenFlow, NextAfterAWorldsLastLevelLeadsToThePortal) {
    for (const auto& [level, message] : {std::pair{39, "txt_teleport_ready"},
                                         std::pair{kLevelCount - 1, "txt_teleport_end_game"}}) {
        playNewest(level, kWonInOneMove);
        move(0, 2);
        tap("NextButton");
        waitFor(message);
        EXPECT_EQ(savedProgress("Level"), level + 1);

        tap("xml/teleportmenu.xml>Exit");
        tapLevel(level);
        tap("Play");
        dismissTargets();
        move(0, 2);
        tap("NextButton");
        waitFor(message);
        EXPECT_EQ(savedProgress("Level"), level + 1);
    }
}

// Of two lives the first start takes one and the restart the other. The third attempt finds none,
// so it leads out of the level and the board is gone.
TEST_F(ScreenFlow, EachRestartCostsALifeUntilNoneIsLeft) {
    setProgress("Life", 2);
    playNewest(1, kLostAtOnce);
    tap("RestartButton");
    dismissTargets();
    EXPECT_EQ(savedProgress("Life"), 0);

    tap("RestartButton");
    waitFor("back_nomorelife");
    EXPECT_EQ(status(), eLevelStatusNone);
    EXPECT_EQ(cBoard::getInstance(), nullptr);
    EXPECT_EQ(std::ranges::count(hits(), "GameOver1"), 2);
    EXPECT_THAT(hits(), Contains("GamePlay/MinusLife/1/2"));
}

// All three taps come before the next frame. Only the first may count: a second start would cost
// another life and leave 3, and the flag would open the language menu. The level appears on the
// third frame, after two under the curtain.
TEST_F(ScreenFlow, TapsThroughTheClosingCurtainDoNothing) {
    lay(0, kWonInOneMove);
    start();
    const Vec2 start_button = centreOf(*findPicture("StartSinglePlayer"));
    const Vec2 flag_button = centreOf(*findPicture("ButtonFlag"));
    for (const Vec2 point : {start_button, flag_button, start_button}) {
        touch(engine::TouchPhase::Began, point);
        touch(engine::TouchPhase::Ended, point);
    }
    run(2 * kFrameTime);
    EXPECT_TRUE(sees("LogoLoading"));
    EXPECT_EQ(status(), eLevelStatusNone);

    step();
    EXPECT_FALSE(sees("LogoLoading"));
    EXPECT_EQ(status(), eLevelStatusIntro);
    run(1);
    EXPECT_EQ(savedProgress("Life"), 4);
    EXPECT_FALSE(sees("xml/langmenu.xml"));
}

TEST_F(ScreenFlow, ALevelThatCannotBeReadCostsNothingAndLeavesThePlayerOnTheMap) {
    const struct {
        int level;
        std::optional<std::string> content;
    } cases[] = {{0, std::nullopt}, {1, std::nullopt}, {1, "<Board><Bonus>"}, {1, "<Other/>"}};
    for (const auto& [level, content] : cases) {
        SCOPED_TRACE(content.value_or("missing"));
        setCampaignAt(level);
        files.setAsset(levelPath(level), content);
        startAndPlay();
        // Level 0 is started straight from the title, so only a later one has to be chosen on the
        // map.
        if (level > 0) {
            tapLevel(level);
            tap("Play");
            run(1);
        }
        EXPECT_EQ(status(), eLevelStatusNone);
        EXPECT_EQ(profile().Life, 5);
        EXPECT_FALSE(sees("xml/prestartmenu.xml"));
        EXPECT_FALSE(sees("LogoLoading"));
        // Takes the warnings out as it checks them, so each case must give its own.
        EXPECT_THAT(std::exchange(warnings, {}), Contains(HasSubstr(levelPath(level))));

        // With a readable level in place, the same map must still answer a tap.
        lay(level, kWonInOneMove);
        tapLevel(level);
        waitFor("Play");
    }
}

TEST_F(ScreenFlow, ALevelCanBeLeftInTheMiddleOfABonus) {
    setProgress("open_bonus_plusodin", 0);
    playNewest(1, rowOf("w b . . ."));
    tap("button_plusodin");
    ASSERT_EQ(status(), eLevelStatusBonus);
    leaveLevel();
    // Long enough for anything left of the bonus to act after the level is gone; the status must
    // stay at none.
    run(5);
    EXPECT_EQ(status(), eLevelStatusNone);
    EXPECT_EQ(savedProgress("Life"), 4);
    EXPECT_EQ(audio.music, "music_menu");

    tapLevel(1);
    tap("Play");
    dismissTargets();
    EXPECT_EQ(status(), eLevelStatusPlayerTurn);
}

TEST_F(ScreenFlow, TheMapLeadsBackToTheTitleAndTheTitleToAWorkingMap) {
    setCampaignAt(1);
    lay(1, kWonInOneMove);
    startAndPlay();
    tap("Podlojka_options");
    run(1);
    tap("ico_exit");
    EXPECT_FALSE(sees("level_1"));

    tap("StartSinglePlayer");
    run(1);
    EXPECT_FALSE(sees("GameName"));
    // The campaign stands at level 1, so this tap is refused, while the next one on level 1 shows
    // that the map does respond.
    tapLevel(2);
    EXPECT_FALSE(sees("xml/prestartmenu.xml")) << "that level is locked";
    tapLevel(1);
    EXPECT_TRUE(sees("xml/prestartmenu.xml"));
}

}  // namespace
