// A menu on the way to a level stays open while the map under it gives way to that of another
// world, as a jump from the side menu makes it. What the menu then does is for the level it was
// opened for.

#include <string>

#include "map_game.h"

namespace {

/// A player in the second world who has gone back to the first.
class RebuiltMap : public MapGame {
protected:
    static constexpr int kSameLevelOfTheSecondWorld = kLevelsPerWorld + kLevel;

    RebuiltMap() {
        setCampaignAt(kSameLevelOfTheSecondWorld);
        setProgress("World", 0);
    }

    /// What the side menu's jump does, without waiting for the menu to be out of reach.
    static void jumpToTheSecondWorld() {
        player().World = 1;
        cLevel::getInstance()->runInWorldSinglePlayer();
        cLevel::runPauseWorld();
    }
    /// The start dialog of the sixth level of the first world, with the map of the second under it.
    void expectStartDialogOfTheFirstWorld() {
        ASSERT_TRUE(comesUp(kStartDialog));
        EXPECT_EQ(textOf(engine::concat(kStartDialog, ">level_numbers")), "1 - 6");
        EXPECT_TRUE(sees("levels/world_2.xml>player_def"));
        EXPECT_TRUE(mapIsHeld());
    }
};

TEST_F(RebuiltMap, PlayStartsTheLevelThatTheDialogShows) {
    startAndPlay();
    tapLevel();
    ASSERT_TRUE(comesUp(kStartDialog));
    jumpToTheSecondWorld();
    tapIn(kStartDialog, "Play");
    ASSERT_TRUE(comesUp("xml/pausemenu.xml>level_numbers"));
    EXPECT_EQ(textOf("xml/pausemenu.xml>level_numbers"), "1 - 6");
    EXPECT_EQ(cLevel::getInstance()->m_current_cell.level_path, "levels/world_1/w_1_6.xml");
}

// The same level of the second world has a prize too, which must stay where it is.
TEST_F(RebuiltMap, APrizeTakenAfterwardsIsMarkedOnItsOwnLevelOnly) {
    struct sPrize {
        const char* flag;
        const char* used;
        const char* menu;
        const char* icon;
        void (*take)(RebuiltMap&);
    };
    const sPrize prizes[] = {
        {"Sunduk_enable", "Sunduk_open", kChestMenu, "level_6>Sunduk_levels",
         [](RebuiltMap& game) { game.tap("sunduk_one"); }},
        {"Fortune_enable", "Fortune_open", kWheelMenu, "level_6>Fortune_levels",
         [](RebuiltMap& game) {
             game.tap("Spin");
             game.run(0.5F);
             game.tap("Spin");
             game.run(3);
         }},
    };
    for (const sPrize& prize : prizes) {
        for (const int level : {kLevel, kSameLevelOfTheSecondWorld}) {
            setRecord(level, prize.flag, "1");
            setRecord(level, prize.used, "0");
        }
        setProgress("World", 0);
        startAndPlay();
        tapLevel();
        ASSERT_TRUE(comesUp(prize.menu)) << prize.menu;
        jumpToTheSecondWorld();
        prize.take(*this);
        EXPECT_EQ(savedRecord(kLevel, prize.used), 1) << prize.menu;
        EXPECT_EQ(savedRecord(kSameLevelOfTheSecondWorld, prize.used), 0) << prize.menu;
        EXPECT_TRUE(sees(prize.icon)) << prize.menu;

        tapIn(prize.menu, "Exit");
        expectStartDialogOfTheFirstWorld();
        for (const int level : {kLevel, kSameLevelOfTheSecondWorld})
            setRecord(level, prize.flag, "0");
    }
}

TEST_F(RebuiltMap, TheInvitationLeadsOnToTheLevelItWasMetOnTheWayTo) {
    setProgress("LikeMenuLastLevel", 0);
    startAndPlay();
    tapLevel();
    ASSERT_TRUE(comesUp(kLikeMenu));
    jumpToTheSecondWorld();
    tapIn(kLikeMenu, "Exit");
    expectStartDialogOfTheFirstWorld();
}

}  // namespace
