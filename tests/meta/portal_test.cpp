/*
 * Checks the portal on the map by playing it: saved progress is laid first, then the game is
 * started, the portal tapped, and the outcome read from the screen and the saves. The cases run
 * from a portal still shut, through one opened by stars or by gold, to the one that ends the game.
 * Progress has to be set before openPortal, since that call launches the game.
 */
#include "map_game.h"

namespace {

class Portal : public MapGame {
protected:
    /// All of the world's levels are won, and its portal is not yet passed.
    void finishWorld(int world, int missing_stars) {
        setCampaignAt((world + 1) * kLevelsPerWorld);
        setProgress("World", world);
        setProgress("OpenWorld", world);
        // The finished levels count for 120 stars here, so a need of 120 + 10 leaves exactly 10 to
        // buy.
        setProgress(engine::concat("need_open_world_", world + 1).c_str(), 120 + missing_stars);
    }
    void openPortal() {
        startAndPlay();
        tap("teleport");
    }
};

TEST_F(Portal, StaysShutUntilTheLastLevelIsWon) {
    setCampaignAt(39);
    openPortal();
    EXPECT_TRUE(sees("txt_teleport_no_level"));
    EXPECT_FALSE(sees("Go") || sees("Buy"));
    EXPECT_TRUE(mapIsHeld());
    tapIn(kPortalMenu, "Exit");
    EXPECT_TRUE(mapIsFree());
}

TEST_F(Portal, EarnedStarsOpenTheNextWorld) {
    finishWorld(0, 0);
    openPortal();
    tap("Go");
    EXPECT_TRUE(sees("levels/world_2.xml>player_def"));
    EXPECT_EQ(savedProgress("World"), 1);
    EXPECT_EQ(savedProgress("OpenWorld"), 1);
    EXPECT_THAT(hits(), testing::Contains("Worlds/Open/World/1"));
    EXPECT_TRUE(mapIsFree());
}

TEST_F(Portal, MissingStarsCostTwentyGoldAndTheShopMakesUpTheRest) {
    finishWorld(1, 10);
    setProgress("Gold", 19);
    openPortal();
    EXPECT_EQ(textOf("txt_teleport_no_stars_count"), "10");
    tap("Buy");
    tap("button_buy_one");
    tap("button_success_exit");
    tap("Buy");
    // With 19 gold the first Buy leads to the shop, whose purchase adds 10, and the second pays
    // for the stars: 19 + 10 - 20 = 9.
    EXPECT_EQ(savedProgress("Gold"), 9);
    EXPECT_EQ(savedProgress("count_star_world_2"), 130);
    EXPECT_FALSE(sees("txt_teleport_no_stars_count"));
    EXPECT_TRUE(mapIsHeld());
    tap("Go");
    EXPECT_TRUE(sees("levels/world_3.xml"));
}

TEST_F(Portal, TheLastOneEndsTheGameAndLeavesItsLevelsOpen) {
    setCampaignAt(119);
    setProgress("need_open_world_3", 100);
    layLevel(*this, wonLevel(), 119);
    startAndPlay();
    tapLevel(119);
    playLevel();
    tap("NextButton");
    ASSERT_TRUE(comesUp(kPortalMenu));
    EXPECT_EQ(savedProgress("Level"), kLevelCount);
    EXPECT_TRUE(sees("txt_teleport_end_game"));
    EXPECT_FALSE(sees("Go"));
    tapIn(kPortalMenu, "Exit");
    tapLevel(119);
    EXPECT_TRUE(comesUp(kStartDialog));
}

}  // namespace
