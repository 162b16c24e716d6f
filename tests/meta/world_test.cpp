/*
 * Tests the map screen: which levels open, how it scrolls and coasts, how it lies on screens of
 * different shape and turn, what its counters show, and what it makes of damaged saved or copied
 * files. Saved progress, level records and replaced files are laid down first and the game is
 * started after them, so that it reads them on its way up. Free helpers measure where things are
 * drawn and drag the map along its whole length. Level indexes run from 0 through all the worlds,
 * while the buttons of a world are named level_1 to level_40, so index 62 is level_23 of the
 * second world.
 */
#include <pugixml.hpp>
#include <regex>
#include <set>

#include "map_game.h"
#include "support/edited_xml.h"

namespace {

using namespace std::chrono_literals;
using engine::TouchPhase;

class Map : public MapGame {
public:
    using MapGame::map;
    using MapGame::nearTheFoot;
    using MapGame::playersAxes;

protected:
    Vec2 placeOf(const char* name) const { return centreOf(*findPicture(name)); }

    /// Starts the game on a screen of that shape, held so, and opens the map with all its counters.
    bool openMapOn(Size frame, Held how) {
        // The shape is set before the start and the turn is made on the title, so the map is laid
        // out for both as it opens. FortuneButton is taken as the sign that the whole set of
        // counters has come; false means that it did not come in time.
        frame_size = frame;
        start();
        hold(how);
        tap("StartSinglePlayer");
        if (!comesUp("FortuneButton")) return false;
        run(1);
        return true;
    }
};

TEST_F(Map, OpensLevelsUpToTheNewestAndShowsTheirStars) {
    // Index 1 is level_2. In the frames checked below, 0 is an open level and 1 a closed one;
    // kLevel, index 5, is the newest open level, level_6.
    setRecord(1, "star_count", "2");
    startAndPlay();
    EXPECT_EQ(findPicture("level_2>stars")->pictureFrame(), 2);
    EXPECT_EQ(findPicture("level_6")->pictureFrame(), 0);
    EXPECT_EQ(findPicture("level_7")->pictureFrame(), 1);

    tapLevel(kLevel + 1);
    EXPECT_TRUE(mapIsFree());
    tapLevel();
    EXPECT_TRUE(comesUp(kStartDialog));
    EXPECT_TRUE(mapIsHeld());
    tapIn(kStartDialog, "Exit");
    EXPECT_TRUE(mapIsFree());
}

TEST_F(Map, EveryWorldLoadsWithItsNewestLevelOnScreenHoweverItIsHeld) {
    // The levels on both sides of the step between worlds are among these: index 39 gives 39 % 40
    // + 1 = level_40, index 40 gives level_1, and 119 gives level_40 again.
    for (const int level : {1, 39, 40, 62, 119}) {
        setCampaignAt(level);
        startAndPlay();
        const std::string button = engine::concat("level_", level % kLevelsPerWorld + 1);
        const Vec2 place = placeOf(button.c_str());
        EXPECT_TRUE(place.x > 0 && place.x < 568 && place.y > 0 && place.y < 320) << level;
    }
    for (const Held how : {Held::Left, Held::Right, Held::UpsideDown}) {
        setCampaignAt(20);
        start();
        hold(how);
        tap("StartSinglePlayer");
        run(1.5F);
        // There is a dialog to close just if the tap reached the level, so this also proves that
        // touches turn along with the picture.
        tapLevel(20);
        tapIn(kStartDialog, "Exit");
        EXPECT_TRUE(mapIsFree());
    }
}

TEST_F(Map, FollowsADragAtHalfSpeedThenCoastsAndStopsAtItsEnds) {
    startAndPlay();
    const float before = map().scroll();
    touch(TouchPhase::Began, {300, 5});
    touch(TouchPhase::Moved, {260, 15});
    // The finger went 40 to the left and the map follows by 20. The rise from 5 to 15 counts for
    // nothing.
    EXPECT_FLOAT_EQ(map().scroll(), before - 20);
    touch(TouchPhase::Ended, {260, 15});
    run(1);
    // The coast is reckoned as 680 * 0.3 = 204 on top of the 20 of the drag, so the map should
    // rest some 224 from where it began, give or take 10.
    EXPECT_NEAR(map().scroll(), before - 20 - 680 * 0.3, 10);

    // A finger path of 3000 is worth 1500 of scroll, more than the map has, so each of these drags
    // has to be stopped by an end. Held sideways, the far end lies at -1219 instead of -831, and
    // the finger moves along the screen's y axis.
    drag({300, 5}, {-2700, 5});
    EXPECT_EQ(map().scroll(), -831);
    hold(Held::Left);
    drag({5, 300}, {5, -2700});
    EXPECT_EQ(map().scroll(), -1219);
    drag({5, 0}, {5, 3000});
    EXPECT_EQ(map().scroll(), 0);
}

bool isOnScreen(Vec2 point) {
    const Size screen = engine::view().visibleSize();
    return point.x >= 0 && point.x <= screen.width && point.y >= 0 && point.y <= screen.height;
}

TEST_F(Map, StandsUprightAndFillsTheScreenWhateverItsShapeAndTurn) {
    for (const Size frame : kScreenShapes) {
        for (const Held how : kEveryWayHeld) {
            ASSERT_TRUE(openMapOn(frame, how));
            const std::string where =
                engine::concat("held ", static_cast<int>(how), ", ", static_cast<int>(frame.width),
                               'x', static_cast<int>(frame.height));
            const engine::Affine player = playersAxes();
            EXPECT_TRUE(isNear(upOf(map()), player.y_axis)) << where;
            for (const char* name : {"HeartButton", "SundukButton", "level_6", "player_def",
                                     "Menu_up", "Podlojka_map"}) {
                EXPECT_TRUE(isNear(upOf(findPicture(name)->sprite()), player.y_axis))
                    << name << ", " << where;
            }
            // The map's left end runs from the player's lower left corner to the upper one.
            const Vec2 foot = map().transformToScene().apply({0, 0});
            const Vec2 top = map().transformToScene().apply({0, 320});
            // Probes one unit to either side of the corner: a step inwards must be on the screen,
            // a step outwards must be off it. With the same check at the upper corner this leaves
            // neither a gap nor an overhang at the left end.
            EXPECT_TRUE(isOnScreen(foot + player.x_axis + player.y_axis) &&
                        !isOnScreen(foot - player.x_axis) && !isOnScreen(foot - player.y_axis))
                << where;
            EXPECT_TRUE(isOnScreen(top + player.x_axis - player.y_axis) &&
                        !isOnScreen(top - player.x_axis) && !isOnScreen(top + player.y_axis))
                << where;
        }
    }
}

TEST_F(Map, FollowsTheFingerAndCoastsOnHoweverTheDeviceIsHeld) {
    for (const Held how : kEveryWayHeld) {
        ASSERT_TRUE(openMapOn(kScreenShapes[0], how));
        map().set_focus_map(10);
        // Turns the place into the player's view, so that the same comparisons hold for each way
        // of holding the device: x falls as the map goes left, y stays.
        const auto place = [&] { return asThePlayerSeesIt(placeOf("level_10")); };
        const Vec2 before = place();
        const float scroll = map().scroll();
        const Vec2 finger = nearTheFoot() - playersAxes().x_axis * 40;
        touch(TouchPhase::Began, nearTheFoot());
        touch(TouchPhase::Moved, finger);
        const Vec2 dragged = place();
        touch(TouchPhase::Ended, finger);
        run(1);
        const Vec2 coasted = place();
        // The finger covers 40, which at half speed is 20; more than that shows that the map went
        // on after the finger was lifted.
        EXPECT_LT(map().scroll(), scroll - 20)
            << "towards the right end, held " << static_cast<int>(how);
        EXPECT_LT(dragged.x, before.x - 10) << static_cast<int>(how);
        EXPECT_LT(coasted.x, dragged.x - 10) << static_cast<int>(how);
        EXPECT_NEAR(coasted.y, before.y, 0.01) << static_cast<int>(how);
    }
}

/// Where a node and the visible nodes on it are drawn, in design units.
Rect drawnArea(engine::Node& node) {
    // Starts from the node's own size, which may be empty. The first child with an area then
    // replaces it instead of being joined to it, or a mere point at the node's origin would
    // stretch the result.
    Rect area = node.transformToScene().bounds(node.size());
    for (const auto& child : node.children()) {
        if (!child->isVisible()) continue;
        const Rect inner = drawnArea(*child);
        if (inner.width <= 0 || inner.height <= 0) continue;
        if (area.width <= 0 || area.height <= 0) {
            area = inner;
            continue;
        }
        // Right and top are worked out before x and y move, as they depend on the old corner. With
        // x 0 and width 10, and a child at x 5 with width 20, right is 25 and so is the new width.
        const float right = std::max(area.x + area.width, inner.x + inner.width);
        const float top = std::max(area.y + area.height, inner.y + inner.height);
        area.x = std::min(area.x, inner.x);
        area.y = std::min(area.y, inner.y);
        area.width = right - area.x;
        area.height = top - area.y;
    }
    return area;
}

/// The levels, chests and wheels that come under a counter or a tab of the side menu while the map
/// is dragged from its left end to its right.
std::set<std::string> levelsUnderControls(Map& game) {
    constexpr std::array kControls{"HeartButton",  "GoldButton",    "StarButton",
                                   "SundukButton", "FortuneButton", "Podlojka_options",
                                   "Podlojka_map"};
    constexpr float kScrollStep = 4;
    std::set<std::string> hidden;
    const Vec2 start = Map::nearTheFoot();
    // The map follows at half speed, so the finger goes 8 for a scroll of 4, towards the player's
    // left whichever way the device is held.
    const Vec2 step = Map::playersAxes().x_axis * -2 * kScrollStep;
    game.touch(TouchPhase::Began, start);
    for (Vec2 at = start;; at += step) {
        for (int level = 1; level <= kLevelsPerWorld; ++level) {
            const std::string name = engine::concat("level_", level);
            cPicture* const button = game.findPicture(name);
            if (!button) continue;
            for (const char* control : kControls) {
                // The chest or wheel hangs on the level's button, so drawnArea takes it in, and it
                // is reported under the level's name.
                if (overlap(drawnArea(button->sprite()),
                            drawnArea(game.findPicture(control)->sprite()))) {
                    hidden.insert(engine::concat(name, " under ", control));
                }
            }
        }
        const float before = game.map().scroll();
        game.touch(TouchPhase::Moved, at + step);
        // This is the loop's one way out: a move that leaves the scroll as it was means that the
        // right end is reached. The map must stand at its left end on entry, or the stretch before
        // the starting point goes unchecked.
        if (game.map().scroll() == before) {
            game.touch(TouchPhase::Ended, at);
            return hidden;
        }
    }
}

TEST_F(Map, NoLevelChestOrWheelEverComesUnderTheCountersOrTheTabs) {
    for (const Size frame : kScreenShapes) {
        for (const Held how : kEveryWayHeld) {
            for (int world = 0; world < kWorldCount; ++world) {
                const int last = (world + 1) * kLevelsPerWorld - 1;
                setCampaignAt(last);
                for (int level = world * kLevelsPerWorld; level <= last; ++level) {
                    // Gives each level of the world a reward: a wheel to odd indexes, a chest to
                    // even ones.
                    setRecord(level, level % 2 ? "Fortune_enable" : "Sunduk_enable", "1");
                }
                ASSERT_TRUE(openMapOn(frame, how));
                map().set_focus_map(0);
                EXPECT_THAT(levelsUnderControls(*this), testing::IsEmpty())
                    << "world " << world + 1 << ", held " << static_cast<int>(how) << ", "
                    << frame.width << 'x' << frame.height;
            }
        }
    }
}

TEST_F(Map, NoCounterCoversAnother) {
    constexpr std::array kCounters{"HeartButton", "GoldButton", "StarButton", "SundukButton",
                                   "FortuneButton"};
    for (const Size frame : kScreenShapes) {
        for (const Held how : {Held::Upright, Held::Left}) {
            ASSERT_TRUE(openMapOn(frame, how));
            for (std::size_t i = 0; i < kCounters.size(); ++i) {
                for (std::size_t j = i + 1; j < kCounters.size(); ++j) {
                    EXPECT_FALSE(overlap(drawnArea(findPicture(kCounters[i])->sprite()),
                                         drawnArea(findPicture(kCounters[j])->sprite())))
                        << kCounters[i] << " and " << kCounters[j] << ", held "
                        << static_cast<int>(how) << ", " << frame.width << 'x' << frame.height;
                }
            }
        }
    }
}

/// The levels whose chest or wheel the shipped progress file enables, as their global index.
std::vector<std::pair<int, const char*>> shippedRewards() {
    pugi::xml_document progress;
    progress.load_string(FakeFiles().asset("xml/datag4.xml").value().c_str());
    std::vector<std::pair<int, const char*>> found;
    // Counts on across the worlds without a reset, so with 40 cells to a world the first cell of
    // the second gets 40, the index that setRecord expects.
    int level = 0;
    for (const pugi::xml_node world : progress.child("main").child("Progress").children()) {
        for (const pugi::xml_node cell : world.children()) {
            for (const char* kind : {"Sunduk_enable", "Fortune_enable"}) {
                if (cell.attribute(kind).as_bool()) found.emplace_back(level, kind);
            }
            ++level;
        }
    }
    return found;
}

TEST_F(Map, NoChestOrWheelOnTheTrailCoversALevelNotEvenItsOwn) {
    const auto rewards = shippedRewards();
    ASSERT_FALSE(rewards.empty());
    for (int world = 0; world < kWorldCount; ++world) {
        setCampaignAt((world + 1) * kLevelsPerWorld - 1);
        for (const auto& [level, kind] : rewards) setRecord(level, kind, "1");
        startAndPlay();
        for (int level = 1; level <= kLevelsPerWorld; ++level) {
            for (const char* look : {"Sunduk_levels", "Fortune_levels"}) {
                cPicture* const icon = findPicture(engine::concat("level_", level, '>', look));
                if (!icon) continue;
                // Its own level stands over it, and it stands out beside it.
                const cPicture& own = *findPicture(engine::concat("level_", level));
                const Rect button = areaOf(own);
                const Vec2 middle = centreOf(*icon);
                EXPECT_TRUE(icon->zOrder() < own.sprite().zOrder() &&
                            (middle.x < button.x || middle.x > button.x + button.width))
                    << "world " << world + 1 << ": the icon of level " << level << " hides it";
                for (int other = 1; other <= kLevelsPerWorld; ++other) {
                    if (other == level) continue;
                    EXPECT_FALSE(overlap(areaOf(*icon),
                                         areaOf(*findPicture(engine::concat("level_", other)))))
                        << "world " << world + 1 << ": the icon of level " << level
                        << " covers level " << other;
                }
            }
        }
    }
}

TEST_F(Map, ADragThatEndsOnALevelOpensNothing) {
    startAndPlay();
    touch(TouchPhase::Began, {300, 5});
    // The finger goes straight up by 40, which does not scroll the map but still counts as a drag,
    // so letting go over level_6 must not be taken for a tap.
    touch(TouchPhase::Moved, {300, 45});
    touch(TouchPhase::Ended, placeOf("level_6"));
    EXPECT_TRUE(mapIsFree());
    run(1);
    // A plain tap afterwards must work, which shows that the drag left nothing behind.
    map().set_focus_map(3);
    tapLevel();
    EXPECT_TRUE(comesUp(kStartDialog));
}

TEST_F(Map, StandsStillUnderAMenu) {
    startAndPlay();
    tap("StarButton");
    const float before = map().scroll();
    drag({500, 5}, {100, 5});
    EXPECT_EQ(map().scroll(), before);
}

TEST_F(Map, TheMarkerWaitsAtThePortalAndStaysInItsOwnWorld) {
    const auto marker_is_on = [&](const char* level) {
        return findPicture("player_def")->position() ==
               findPicture(level)->position() + Vec2{-15, 20};
    };
    // Index 40 belongs to the second world, but the player is looking at the first, so neither the
    // marker nor the active level may show there.
    setCampaignAt(40);
    setProgress("World", 0);
    startAndPlay();
    EXPECT_FALSE(sees("player_def") || sees("level_active"));

    // With the portal not yet passed, the marker waits at the first world's last level. At
    // kLevelCount, past the last level, it likewise stays on a level_40.
    setProgress("OpenWorld", 0);
    startAndPlay();
    EXPECT_TRUE(marker_is_on("level_40"));

    setCampaignAt(kLevelCount);
    startAndPlay();
    EXPECT_TRUE(marker_is_on("level_40"));
}

TEST_F(Map, AfterAWinTheMarkerWalksOnUndisturbedAndTheNextLevelIsOffered) {
    layLevel(*this, wonLevel(), kLevel);
    startAndPlay();
    // The tab's place is noted while it is still shown, so that the tap during the walk can hit
    // the spot where it stood.
    const Vec2 tab = placeOf("Podlojka_options");
    tapLevel();
    playLevel();
    tap("NextButton");
    run(0.5F);
    EXPECT_FALSE(sees("Podlojka_options")) << "out of reach, the tabs stand aside";
    tapAt(tab);
    EXPECT_FALSE(sees("ico_exit") || sees(kStartDialog));
    ASSERT_TRUE(comesUp(kStartDialog));
    EXPECT_EQ(textOf("level_numbers"), "1 - 7");
    const Vec2 offset = findPicture("player_def")->position() - findPicture("level_7")->position();
    EXPECT_NEAR(offset.x, -15, 0.01);
    EXPECT_NEAR(offset.y, 20, 0.01);
    tapIn(kStartDialog, "Exit");
    EXPECT_TRUE(mapIsFree());
}

TEST_F(Map, LivesComeBackEveryHalfHour) {
    // An absence gives one life per 1800 seconds up to five, and the remainder is dropped once a
    // life is gained: 3700 seconds give two lives and a fresh 30:00. A clock set back by 600
    // seconds gives one life, eight lives are kept as they are, and 900000 hours are 3.24 billion
    // seconds, more than a signed 32-bit number holds.
    const struct {
        int lives;
        std::chrono::seconds away;
        int lives_after;
        const char* text;
    } cases[] = {{4, 90s, 4, "28:30"},   {4, 1800s, 5, "full"},  {2, 3700s, 4, "30:00"},
                 {3, 5400s, 5, "full"},  {1, -600s, 2, "30:00"}, {8, 5400s, 8, "full"},
                 {0, 900000h, 5, "full"}};
    for (const auto& one : cases) {
        setProgress("Life", one.lives);
        setProgress("TimeWait", now());
        startAndPlay();
        player().updateTimeMinusLife();
        const auto then = device.clock + one.away;
        // The clock is set again before each step, so that the time of the frames is not added to
        // the absence; 21 frames of 0.05 make a little over a second in which the counters can
        // catch up.
        for (int frame = 0; frame < 21; ++frame) {
            device.clock = std::chrono::floor<std::chrono::seconds>(then);
            step(0.05F);
        }
        EXPECT_EQ(savedProgress("Life"), one.lives_after) << one.text;
        EXPECT_EQ(textOf("HeartButton"), std::to_string(one.lives_after));
        EXPECT_EQ(textOf("time_txt"), one.text);
    }
}

TEST_F(Map, TheCountersAreRightFromTheirFirstFrameAndAfterAMenu) {
    setProgress("Life", 3);
    setProgress("TotalPoints", 1234);
    start();
    tap("StartSinglePlayer");
    ASSERT_TRUE(comesUp("HeartButton"));
    // A prefix, because a few seconds may pass while the screen comes up: 29:50 to 29:59 will do.
    EXPECT_THAT(textOf("time_txt"), testing::StartsWith("29:5"));
    ASSERT_TRUE(comesUp("FortuneButton"));
    EXPECT_EQ(textOf("FortuneButton"), "1234");
    EXPECT_THAT(textOf("SundukButton"), testing::StartsWith("23:59:5"));
    EXPECT_EQ(textOf("StarButton"), engine::concat("15/", player().need_open_world[0]));

    tap("HeartButton");
    tap("button_buy_bonus");
    // Ten of the 50 gold buy three lives, and six is above the five at which waiting stops adding
    // lives, so the timer shows full.
    EXPECT_EQ(textOf("HeartButton"), "6");
    EXPECT_EQ(textOf("GoldButton"), "40");
    EXPECT_EQ(textOf("time_txt"), "full");
}

TEST_F(Map, DecorationsAnswerATouch) {
    const std::string file = "levels/world_1.xml";
    files.setAsset(
        file, editedXml(*files.asset(file), [](pugi::xml_node main) {
            // Decorations of Type 3, 4 and 5 are added to the shipped world: at a touch the first
            // changes its picture, the second spins and the third vanishes or returns.
            const std::string look = R"(<Picture Texture="textures/ui/light.png" Rect="0 0 9 9" )";
            const std::string objects = "<toy_frog Type='3'>" + look +
                                        "Pos='300 2' Animation_count='2'/></toy_frog>" +
                                        "<toy_mill Type='4'>" + look + "Pos='320 2'/></toy_mill>" +
                                        "<toy_fish Type='5'>" + look + "Pos='340 2'/></toy_fish>";
            main.child("Object").append_buffer(objects.data(), objects.size());
        }));
    startAndPlay();
    map().set_focus_map(0);
    for (const int frame : {1, 0}) {
        tap("toy_frog");
        EXPECT_EQ(findPicture("toy_frog")->pictureFrame(), frame);
    }
    // The fish has to take a tap at opacity 0 too, or it could not be brought back.
    for (const int opacity : {0, 255}) {
        tap("toy_fish");
        EXPECT_EQ(findPicture("toy_fish")->sprite().opacity(), opacity);
    }
    const auto degrees_a_second = [&] {
        // Setting the angle to 0 makes the angle after one frame the turn of that frame alone;
        // divided by the frame time it is the speed.
        findPicture("toy_mill")->sprite().setRotation(0);
        step();
        return findPicture("toy_mill")->sprite().rotation() / kFrameTime;
    };
    tap("toy_mill");
    EXPECT_NEAR(degrees_a_second(), 500, 2);
    // The push of the tap fades: about 500 degrees a second at first, 10 by the end of these 20
    // seconds.
    run(20, 0.05F);
    EXPECT_NEAR(degrees_a_second(), 10, 0.01);
}

// The map takes a level's record by its name, as the start dialog and a win do, and a missing one
// is taken from the shipped file once, for good.
TEST_F(Map, TakesEachLevelsRecordByItsNameHoweverTheFileHoldsThem) {
    setRecord(0, "star_count", "1");
    setRecord(1, "star_count", "3");
    // One snapshot serves all the cases, and each edits it afresh, so the damage does not add up.
    const std::string whole = *files.saved("datag4.xml");
    const struct {
        const char* change;
        void (*edit)(pugi::xml_node world);
        int second_stars;
        const char* warning;
    } cases[] = {
        {"level_2 before level_1",
         [](pugi::xml_node world) {
             world.insert_move_before(world.child("level_2"), world.first_child());
         },
         3, nullptr},
        {"no level_2", [](pugi::xml_node world) { world.remove_child("level_2"); }, 0,
         "datag4.xml: /main/Progress/world_1 has no <level_2>; taking the shipped one"},
        {"a second level_40",
         [](pugi::xml_node world) { world.append_copy(world.child("level_40")); }, 3,
         "datag4.xml.*kept as .*datag4.xml.as-read"},
    };
    for (const auto& [change, edit, second_stars, warning] : cases) {
        SCOPED_TRACE(change);
        files.setSaved("datag4.xml", editedXml(whole, [&](pugi::xml_node main) {
                           edit(main.child("Progress").child("world_1"));
                       }));
        startAndPlay();
        EXPECT_EQ(textOf("level_1"), "1");
        EXPECT_EQ(findPicture("level_1>stars")->pictureFrame(), 1);
        EXPECT_EQ(findPicture("level_2>stars")->pictureFrame(), second_stars);
        EXPECT_EQ(textOf("level_40"), "40");
        EXPECT_FALSE(sees("level_41"));
        if (warning) {
            // Taking the warnings out also empties the list, so the second start below is judged
            // on its own.
            EXPECT_THAT(std::exchange(warnings, {}),
                        testing::ElementsAre(testing::ContainsRegex(warning)));
        }
        const std::string saved = *files.saved("datag4.xml");
        // The space after the name matters: without it the search for level_1 would also stop at
        // level_10.
        EXPECT_LT(saved.find("<level_1 "), saved.find("<level_2 ")) << "in the shipped order";
        start();
        EXPECT_THAT(std::exchange(warnings, {}), testing::IsEmpty()) << "it was mended for good";
        // Removes the kept copy, so that no case starts with one from before.
        files.setSaved("datag4.xml.as-read", std::nullopt);
    }
}

}  // namespace

namespace {

// A copy in the writable folder is read in place of the shipped file only when it reads as one;
// otherwise the shipped file is, with one warning a start.
TEST_F(Map, ABrokenCopyOfItsFileOrOfALevelsGivesWayToTheShippedOne) {
    const std::string world = files.asset("levels/world_1.xml").value();
    // Three ways to be broken: empty, well formed but with the wrong root, and cut off after 2000
    // characters.
    for (const std::string& copy :
         {std::string(), std::string("<notaworld/>"), world.substr(0, 2000)}) {
        SCOPED_TRACE(copy.substr(0, 20));
        files.setSaved("world_1.xml", copy);
        startAndPlay();
        EXPECT_TRUE(findPicture("level_6")->sprite().texture()) << "its levels are drawn";
        EXPECT_TRUE(findPicture("player_def")->sprite().texture()) << "and the player's marker";
        EXPECT_THAT(std::exchange(warnings, {}),
                    testing::ElementsAre(testing::HasSubstr("world_1.xml: ")));
    }
    files.setSaved("world_1.xml", std::nullopt);

    // Its pieces, whichever side they are, and a copy that plays with none.
    const std::string level = files.asset("levels/world_1/w_1_6.xml").value();
    const std::regex piece(R"(<Item Pos="\d \d" Player="[01]"/>)");
    // Counts the shipped pieces straight from the text, so the expected number does not come from
    // the loader that is being tested.
    const auto pieces = std::distance(std::sregex_iterator(level.begin(), level.end(), piece),
                                      std::sregex_iterator());
    // The last of these is the whole level with its pieces taken out: its structure is intact, but
    // it has to give way to the shipped one all the same.
    for (const std::string& copy :
         {std::string(), std::string("<notaboard/>"), level.substr(0, 900),
          std::string("<Board><Background/></Board>"), std::regex_replace(level, piece, "")}) {
        SCOPED_TRACE(copy.substr(0, 20));
        files.setSaved("world_1/w_1_6.xml", copy);
        // Each round spends a life, so the count is put back to 5 for the check below that 4 are
        // left.
        setProgress("Life", 5);
        startAndPlay();
        tapLevel();
        ASSERT_TRUE(comesUp(kStartDialog));
        tapIn(kStartDialog, "Play");
        playToFirstTurn(*this);
        ASSERT_TRUE(cLevel::getInstance()->m_board) << "the level is played";
        const cBoard& board = *cLevel::getInstance()->m_board;
        EXPECT_EQ(board.pieceCount(ePlayerWhite) + board.pieceCount(ePlayerBlack), pieces)
            << "the shipped level";
        EXPECT_EQ(player().Life, 4);
        EXPECT_THAT(std::exchange(warnings, {}),
                    testing::ElementsAre(testing::HasSubstr("world_1/w_1_6.xml: ")));
    }
}

}  // namespace
