/*
 * Exercises the map's side menu: its two tabs, the sound and music switches, and the list of world
 * stops with the player's marker. The tests press tabs, let the slide finish and then compare
 * positions and saved fields, often repeating the steps for each way of holding the device.
 * Pressing a tab opens the menu or switches its page, pressing the tab of the open page closes it,
 * and the map stays paused from opening until closing.
 */
#include <regex>

#include "map_game.h"

namespace {

class SideMenu : public MapGame {
protected:
    // The extra 0.3 seconds let the slide end, so that the checks after it read the menu at rest.
    void pressTab(const char* name) {
        tap(name);
        run(0.3F);
    }
    // Judges by the centre alone and against a fixed 568 by 320, so it fits the tests that leave
    // frame_size as it is. The picture has to exist; sees also serves for one that may be absent.
    bool isOnScreen(const char* name) const {
        const Vec2 place = centreOf(*findPicture(name));
        return place.x > 0 && place.x < 568 && place.y > 0 && place.y < 320;
    }
    /// A player who has won the first world and has not been through the portal.
    void standAtPortal(int stars) {
        // setCampaignAt comes first because it also moves the world: index 40 is the first level
        // of the second world, and the two fields after it put the player back before the portal.
        setCampaignAt(40, stars);
        setProgress("World", 0);
        setProgress("OpenWorld", 0);
    }
};

TEST_F(SideMenu, TheTabsOpenSwitchAndCloseItUprightAndTheMapWaitsMeanwhile) {
    startAndPlay();
    for (const Held how : kEveryWayHeld) {
        hold(how);
        pressTab("Podlojka_options");
        EXPECT_TRUE(isOnScreen("ico_sound"));
        pressTab("Podlojka_map");
        EXPECT_FALSE(sees("ico_sound"));
        EXPECT_TRUE(sees("ico_1") && sees("txt_menu_up_map"));
        for (const char* part : {"Menu_down_map", "ico_1", "ruler_marker"}) {
            EXPECT_TRUE(isNear(upOf(findPicture(part)->sprite()), playersAxes().y_axis))
                << part << ", held " << static_cast<int>(how);
        }
        EXPECT_TRUE(map().isPaused());
        pressTab("Podlojka_map");
        EXPECT_FALSE(isOnScreen("ico_1"));
        EXPECT_TRUE(mapIsFree());
    }
}

TEST_F(SideMenu, OpenItLeavesAsideTheCountersItWouldCoverAndClosedBringsThemBack) {
    constexpr std::array kCounters{"HeartButton", "GoldButton", "StarButton", "SundukButton",
                                   "FortuneButton"};
    for (const Size frame : kScreenShapes) {
        frame_size = frame;
        startAndPlay();
        for (const Held how : kEveryWayHeld) {
            hold(how);
            for (const char* tab : {"Podlojka_options", "Podlojka_map"}) {
                pressTab(tab);
                for (const char* counter : kCounters) {
                    // A counter that has stood aside may not be found at all, so null counts as
                    // not covered.
                    const cPicture* const shown = findPicture(counter);
                    for (const char* part : {"Menu_up", "Podlojka_options", "Podlojka_map"}) {
                        EXPECT_FALSE(shown && overlap(areaOf(*shown), areaOf(*findPicture(part))))
                            << part << " covers " << counter << ", held " << static_cast<int>(how)
                            << ", " << frame.width << 'x' << frame.height;
                    }
                }
            }
            pressTab("Podlojka_map");
            for (const char* counter : kCounters) EXPECT_TRUE(sees(counter)) << counter;
        }
    }
}

TEST_F(SideMenu, TheSwitchesAreShownAndSaved) {
    startAndPlay();
    pressTab("Podlojka_options");
    for (const auto& [icon, field] :
         {std::pair{"ico_sound", "PlaySound"}, {"ico_music", "PlayMusic"}}) {
        // The switches start on, so the first tap must save 0 and show frame 1, the second save 1
        // and show frame 0.
        for (const int on : {0, 1}) {
            tap(icon);
            EXPECT_EQ(savedProgress(field), on);
            EXPECT_EQ(findPicture(icon)->pictureFrame(), 1 - on);
        }
    }
}

TEST_F(SideMenu, TurningTheDeviceDoesNotFreeTheMapUnderAMenu) {
    startAndPlay();
    tap("StarButton");
    hold(Held::Left);
    EXPECT_TRUE(mapIsHeld());
}

TEST_F(SideMenu, ItsTabsStandAsideUnderAMenuAndComeBackAfterIt) {
    startAndPlay();
    tap("StarButton");
    EXPECT_FALSE(sees("Podlojka_map") || sees("Podlojka_options") || sees("ico_map"));
    tapIn(kPortalMenu, "Exit");
    EXPECT_TRUE(sees("Podlojka_options") && sees("ico_map") && mapIsFree());
}

TEST_F(SideMenu, FollowsATurnMadeOnTheTitle) {
    startAndPlay();
    pressTab("Podlojka_options");
    tap("ico_exit");
    // The menu is out of sight when the device turns, so it has to take up the new turn when the
    // map comes back.
    hold(Held::Left);
    tap("StartSinglePlayer");
    run(1.5F);
    EXPECT_EQ(findPicture("Menu_up")->sprite().rotation(), -90);
    EXPECT_TRUE(isOnScreen("Podlojka_map"));
    EXPECT_TRUE(mapIsFree());
}

TEST_F(SideMenu, LeftOpenForTheTitleItDoesNotFreeTheMapUnderALaterMenu) {
    startAndPlay();
    pressTab("Podlojka_options");
    tap("ico_exit");
    run(1);
    tap("StartSinglePlayer");
    ASSERT_TRUE(comesUp("level_6"));
    tap(*findPicture("level_6"));
    run(1);
    EXPECT_TRUE(sees(kStartDialog) && mapIsHeld());
}

TEST_F(SideMenu, AStopOfTheNextWorldNeedsThisWorldsStars) {
    standAtPortal(0);
    startAndPlay();
    pressTab("Podlojka_map");
    EXPECT_TRUE(sees("ico_3"));
    EXPECT_FALSE(sees("ico_4"));
}

TEST_F(SideMenu, JumpingToAWorldOpensIt) {
    standAtPortal(3);
    startAndPlay();
    pressTab("Podlojka_map");
    // The stop may lie beyond the visible part of the list. Twenty drags are the limit, so a list
    // that does not scroll fails the test instead of hanging it.
    for (int drags = 0; drags < 20 && !isOnScreen("ico_4"); ++drags) drag({500, 200}, {500, 100});
    tap("ico_4");
    run(1);
    EXPECT_TRUE(sees("levels/world_2.xml>player_def"));
    EXPECT_EQ(savedProgress("OpenWorld"), 1);
    EXPECT_TRUE(map().isPaused());
    pressTab("Podlojka_map");
    EXPECT_TRUE(mapIsFree());
}

TEST_F(SideMenu, AStopGlidesTheMapAndOneBeyondTheWorldStopsAtItsEnd) {
    const std::string file = "xml/maprightmenu.xml";
    const std::string shipped = *files.asset(file);
    // Both targets lie outside the world: 99 has to end at the right end, -831, and -3 at the left
    // end, 0. Each round edits the shipped text afresh.
    for (const auto& [level, scroll] : {std::pair{"99", -831}, {"-3", 0}}) {
        files.setAsset(file, std::regex_replace(shipped, std::regex("goto=\"\\d+"),
                                                engine::concat("goto=\"", level)));
        setCampaignAt(20);
        startAndPlay();
        pressTab("Podlojka_map");
        tap("ico_1");
        run(1);
        EXPECT_EQ(map().scroll(), scroll);

        pressTab("Podlojka_map");
        // Drags away from the end the map stands at: left from 0, right from -831. Towards that
        // end the scroll could not change even with the glide over.
        drag({300, 5}, {scroll == 0 ? 200.0F : 400.0F, 5});
        run(1);
        EXPECT_NE(map().scroll(), scroll) << "the glide still holds the map";
    }
}

TEST_F(SideMenu, ADragScrollsTheListAlongThePlayersUpAndTapsNothing) {
    setCampaignAt(60);
    startAndPlay();
    for (const Held how : kEveryWayHeld) {
        hold(how);
        pressTab("Podlojka_map");
        const Vec2 up = playersAxes().y_axis;
        const Vec2 marker = centreOf(*findPicture("ruler_marker"));
        drag(marker, marker + up * 400);
        const Vec2 before = centreOf(*findPicture("ico_1"));
        touch(engine::TouchPhase::Began, before);
        // Of this pull of 30 the stop is expected to follow 10. The finger is then lifted right on
        // the stop, where a tap would jump to the first world; World staying at 1 shows that it
        // was taken as a drag.
        touch(engine::TouchPhase::Moved, before - up * 30);
        const Vec2 after = centreOf(*findPicture("ico_1"));
        touch(engine::TouchPhase::Ended, after);
        EXPECT_TRUE(isNear(after, before - up * 10, 0.01)) << static_cast<int>(how);
        EXPECT_EQ(player().World, 1);
        pressTab("Podlojka_map");
    }
}

TEST_F(SideMenu, TheListOpensWithTheMarkerInViewAndNoStopCutByTheHeader) {
    constexpr float kHeaderDepth = 64;  // drawn with its shadow
    for (const Size frame : kScreenShapes) {
        for (const int level : {1, 12, 20, 25, 40, 60, 90, 119, 120}) {
            frame_size = frame;
            setCampaignAt(level, 3);
            startAndPlay();
            for (const Held how : kEveryWayHeld) {
                hold(how);
                pressTab("Podlojka_map");
                const std::string where = engine::concat(
                    "level ", level, ", held ", static_cast<int>(how), ", ",
                    static_cast<int>(frame.width), 'x', static_cast<int>(frame.height));
                const Size screen = engine::view().visibleSize();
                const Vec2 up = playersAxes().y_axis;
                // The boxes below are in the list's own coordinates, where the height of Menu_up's
                // look marks the screen's upper edge. One component of up has size 1 and the other
                // 0, so foot lies one screen side lower: by 320 upright and 568 sideways on a 568
                // by 320 screen.
                const float top = findPicture("Menu_up")->lookRect().height;
                const float foot =
                    top - std::abs(up.x) * screen.width - std::abs(up.y) * screen.height;
                const float edge = top - kHeaderDepth;
                for (const auto& child : findPicture("Menu_down_map")->sprite().children()) {
                    const auto* const stop = dynamic_cast<const cPicture*>(child.get());
                    if (!stop || !stop->sprite().isVisible() || !stop->name().starts_with("ico_")) {
                        continue;
                    }
                    const Rect box = stop->sprite().boundingBox();
                    // A stop must lie wholly above the header's lower edge or wholly below it; one
                    // astride the edge would look cut.
                    EXPECT_TRUE(box.y >= edge || box.y + box.height <= edge)
                        << stop->name() << " at " << box.y << ", " << where;
                }
                const Rect marker = findPicture("ruler_marker")->sprite().boundingBox();
                EXPECT_TRUE(marker.y >= foot && marker.y + marker.height <= edge)
                    << "marker at " << marker.y << ".." << marker.y + marker.height << ", "
                    << where;
                pressTab("Podlojka_map");
            }
        }
    }
}

TEST_F(SideMenu, TheRulersMarkerNeverSinksAsThePlayerAdvances) {
    startAndPlay();
    pressTab("Podlojka_map");
    float last = -1000;
    for (int level = 0; level <= kLevelCount; level += 4) {
        player().Level = level;
        // Leaving the page and coming back makes the list place its marker for the new level. The
        // height is taken from ico_1, which cancels out how far the list itself has scrolled.
        tap("Podlojka_options");
        tap("Podlojka_map");
        const float height = findPicture("ruler_marker")->sprite().position().y -
                             findPicture("ico_1")->sprite().position().y;
        EXPECT_GT(height, last) << level;
        last = height;
    }
}

}  // namespace

namespace {

// While the device turns, the closed list swings partly into sight; a tap that meets one of its
// stops then must neither move the map nor change its world under the dialog that is open.
TEST_F(SideMenu, AStopOfTheClosedListTakesNoTapWhileTheDeviceTurns) {
    // Counts the taps that met a stop; without it the test could pass with nothing tapped.
    int taps = 0;
    for (const Held how : {Held::Left, Held::Right, Held::UpsideDown}) {
        setCampaignAt(60);
        startAndPlay();
        pressTab("Podlojka_map");
        pressTab("Podlojka_map");
        run(1);
        tapLevel(60);
        ASSERT_TRUE(comesUp(kStartDialog));
        const float scroll = map().scroll();
        tilt(how);
        // The turn is stepped by hand, 160 frames of 1/80 second or two seconds in all, so that a
        // stop can be tapped in the very frame it swings into sight.
        for (int frame = 0; frame < 160; ++frame) {
            run(1.0F / 80);
            for (const char* stop : {"ico_1", "ico_2", "ico_3", "ico_4"}) {
                if (isOnScreen(stop)) {
                    tapAt(centreOf(*findPicture(stop)));
                    ++taps;
                }
            }
        }
        run(1);
        EXPECT_EQ(player().World, 1);
        EXPECT_EQ(map().scroll(), scroll);
        EXPECT_TRUE(sees(kStartDialog));
        hold(Held::Upright);
    }
    EXPECT_GT(taps, 0) << "a stop came into sight";
}

}  // namespace
