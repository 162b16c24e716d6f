/*
 * Plays through the rewards met on the map: chests, the wheel of prizes with its tutorial, and the
 * invitation to two web pages. A test lays saved progress, starts the game, taps its way to a
 * menu, and then compares the saved stocks with a snapshot taken earlier, so a prize counts once
 * it is saved and not merely shown. Chance is taken out of the draws by seeding the shared random
 * generator, and out of the wheel by braking at a computed angle. The tutorial's look is checked
 * apart from this, by listing what each frame draws and testing the shapes against the screen.
 * Saves and records must be laid before the launch that is meant to read them.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/localize.h"
#include "map_game.h"
#include "meta/prizes.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Rewards : public MapGame {
protected:
    using Stocks = std::map<std::string, long long>;

    Stocks stocks() const {
        Stocks saved;
        for (const char* name : {"Life", "Gold", "count_sleep", "count_molnia", "count_plusodin"}) {
            saved[name] = savedProgress(name);
        }
        return saved;
    }
    /// What the saved stocks have gained since, as "Life+3".
    std::string gainSince(const Stocks& before) const {
        // Gains are joined without a separator, in the map's key order, and an unchanged stock
        // adds nothing. One exact comparison therefore also proves that no other stock moved. A
        // stock that shrank appears too, as its name with a negative number.
        std::string gain;
        for (const auto& [name, count] : stocks()) {
            if (count != before.at(name))
                gain += engine::concat(name, '+', count - before.at(name));
        }
        return gain;
    }
    /// The name of the prize picture whose look the menu's large prize has taken.
    std::string prizeShown(const char* menu) {
        // The large prize may still be on its way, so it is given up to five seconds; an empty
        // name means that it did not come up or that no picture matches.
        if (!comesUp("bonus_up")) return "";
        const cPicture& shown = *findPicture("bonus_up");
        for (const auto& child : find(menu)->children()) {
            // Children that are not pictures give null here and are skipped. Both the rectangle
            // and the texture must agree, because the same rectangle can be cut from two different
            // textures.
            const auto* const look = dynamic_cast<cPicture*>(child.get());
            if (look && look->lookRect() == shown.lookRect() &&
                look->sprite().texture() == shown.sprite().texture()) {
                return look->name();
            }
        }
        return "";
    }
};

class Chests : public Rewards {
protected:
    void putChestOnLevel(int size) {
        // The three records go together: the level has a chest, it is still shut, and its size
        // limits how many kinds of prize the draw can choose from.
        setRecord(kLevel, "Sunduk_enable", "1");
        setRecord(kLevel, "Sunduk_open", "0");
        setRecord(kLevel, "Sunduk_max_bonus", std::to_string(size));
    }
    /// Makes the draw for the first chest `value` out of `count`.
    static void rigDraw(int value, int count) {
        // Seeds are tried from 0 until the first number drawn leaves the wanted remainder. `value`
        // must lie from 0 to count - 1, or the search would not end.
        long seed = 0;
        while (srand48(seed), lrand48() % count != value) ++seed;
        // The search has used up the first number, so the seed is set again to let the chest draw
        // that same one. Anything else that drew from this generator in between would take it
        // instead, so call this just before the chest is opened.
        srand48(seed);
    }
    /// Which of the menu's two titles shows.
    std::string title() const {
        // If both titles showed, their names would be run together and match neither, so comparing
        // with one name also proves that the other is absent.
        std::string shown;
        for (const char* name : {"youchois_txt", "daybonus_txt"}) {
            if (!textOf(engine::concat(kChestMenu, '>', name)).empty()) shown += name;
        }
        return shown;
    }
    // Returns with the chest menu still open, so that the caller can look at the prize; leave it
    // through Play before the next call. The snapshot precedes the day's wait, so anything gained
    // by waiting would show in the result as well.
    std::string takeDailyChest() {
        const Stocks before = stocks();
        skipTime(24h);
        tap("SundukButton");
        tap("sunduk_one");
        return gainSince(before);
    }
};

TEST_F(Chests, EachDrawGivesThePrizeThatIsShownAndNeverGold) {
    const std::pair<const char*, const char*> prizes[kPrizeKindCount] = {
        {"Life+3", "lives_3"},
        {"Life+5", "lives_5"},
        {"count_sleep+5", "sleep_5"},
        {"count_sleep+3", "sleep_3"},
        {"Life+5", "lives_5"},
        {"Life+5", "lives_5"},
        {"count_molnia+5", "lightning_5"},
        {"count_molnia+3", "lightning_3"},
        {"count_plusodin+3", "reinforcements_3"},
        {"count_plusodin+5", "reinforcements_5"},
    };
    // At this level all the kinds are in the draw, so the remainder is the index into the table.
    // Indexes 1, 4 and 5 give the same five lives. Gold is among the stocks compared, so a gain in
    // it would spoil the match.
    setCampaignAt(30);
    startAndPlay();
    for (int draw = 0; draw < kPrizeKindCount; ++draw) {
        rigDraw(draw, kPrizeKindCount);
        EXPECT_EQ(takeDailyChest(), prizes[draw].first);
        EXPECT_EQ(prizeShown(kChestMenu), prizes[draw].second);
        tapIn(kChestMenu, "Play");
    }
}

TEST_F(Chests, TheDailyOneHoldsMoreKindsAsThePlayerAdvances) {
    startAndPlay();
    // The same draw, 119 out of 120, is the last kind of 4, of 6, of 8 and of 10.
    for (const auto& [level, gain] : {std::pair{14, "count_sleep+3"},
                                      {15, "Life+5"},
                                      {19, "Life+5"},
                                      {20, "count_molnia+3"},
                                      {29, "count_molnia+3"},
                                      {30, "count_plusodin+5"}}) {
        // The level changes in the running game, with values on both sides of the steps at 15, 20
        // and 30. The remainders of 119 by 4, 6, 8 and 10 are 3, 5, 7 and 9, which are the entries
        // sleep+3, Life+5, molnia+3 and plusodin+5 of the table in the test above.
        player().Level = level;
        rigDraw(119, 120);
        EXPECT_EQ(takeDailyChest(), gain) << level;
        tapIn(kChestMenu, "Play");
    }
}

TEST_F(Chests, TheDailyOneCountsDownAndComesOnceADay) {
    startAndPlay();
    // The profile keeps the second at which the last chest was taken, and the next is due 24 hours
    // later. This clock leaves 1 hour, 1 minute and 1 second of that.
    device.clock = std::chrono::seconds(player().TimeWaitDayBonus) + 24h - 1h - 1min - 1s;
    tap("SundukButton");
    EXPECT_EQ(textOf("xml/sundukmenu.xml>time_txt"), "1:01:01");
    run(1.5F);
    EXPECT_FALSE(sees("sunduk_one") || sees("RedyIco"));
    tapIn(kChestMenu, "Exit");

    // Two hours outlast the remaining 1:01, so the chest falls due while the map is open, and the
    // countdown on the button gives way to the ready mark.
    skipTime(2h);
    EXPECT_TRUE(comesUp("RedyIco"));
    EXPECT_EQ(textOf("SundukButton"), "");
    tap("SundukButton");
    tapIn(kChestMenu, "Exit");
    EXPECT_TRUE(sees("RedyIco")) << "leaving it shut keeps it due";

    tap("SundukButton");
    EXPECT_EQ(title(), "daybonus_txt") << "not the title of a chest on the trail";
    tap("sunduk_three");
    // Taking the chest, and not opening the menu, starts the new wait. The clock runs on with the
    // frames, hence the second of tolerance.
    EXPECT_NEAR(savedProgress("TimeWaitDayBonus"), now(), 1);
    tapIn(kChestMenu, "Play");
    EXPECT_FALSE(sees("RedyIco"));
    EXPECT_TRUE(mapIsFree());
}

// A clock once set forward and then back again, as lives take it: the wait is over.
TEST_F(Chests, TheDailyOneIsDueWhenTheClockIsBehindTheTimeItWasTaken) {
    for (const std::chrono::seconds ahead : {60s, 3600s, 1'000'000'000s}) {
        SCOPED_TRACE(ahead.count());
        // The time of taking lies ahead of the clock by a minute, an hour and about 31 years, so
        // the wait must not be worked out as 24 hours plus that difference.
        setProgress("TimeWaitDayBonus", now() + ahead.count());
        startAndPlay();
        EXPECT_TRUE(comesUp("RedyIco"));
        EXPECT_EQ(textOf("SundukButton"), "");

        tap("SundukButton");
        EXPECT_TRUE(comesUp("sunduk_one"));
        EXPECT_EQ(textOf("xml/sundukmenu.xml>time_txt"), "");
        tap("sunduk_one");
        EXPECT_NEAR(savedProgress("TimeWaitDayBonus"), now(), 1);
        tapIn(kChestMenu, "Play");
        run(1.1F);
        EXPECT_FALSE(sees("RedyIco"));
        // A second or two of the new day has passed, so the last digit is left open.
        EXPECT_THAT(textOf("SundukButton"), testing::StartsWith("23:59:5"));
    }
}

TEST_F(Chests, ItsButtonHidesItsCaptionAndAnOpenCountdownStopsAtItsLastSecond) {
    startAndPlay();
    device.clock = std::chrono::seconds(player().TimeWaitDayBonus) + 24h - 10s;
    run(1.1F);
    ASSERT_THAT(textOf("SundukButton"), testing::StartsWith("0:00:"));
    // The touch is made by hand instead of with tap, so that the caption can be looked at right
    // after the finger is lifted. It is blank then and is back a second later, with the menu open.
    const Vec2 button = centreOf(*findPicture("SundukButton"));
    touch(engine::TouchPhase::Began, button);
    step();
    touch(engine::TouchPhase::Ended, button);
    EXPECT_EQ(textOf("SundukButton"), "");
    run(1.1F);
    EXPECT_THAT(textOf("SundukButton"), testing::StartsWith("0:00:"));

    // The deadline passes while the menu is open. The countdown rests at one second and the chests
    // stay away until the menu is left and opened again.
    run(10);
    EXPECT_EQ(textOf("xml/sundukmenu.xml>time_txt"), "0:00:01");
    EXPECT_FALSE(sees("sunduk_one"));
    tapIn(kChestMenu, "Exit");
    tap("SundukButton");
    EXPECT_TRUE(comesUp("sunduk_one"));
}

TEST_F(Chests, ALevelsChestWaitsUntilItIsOpenedAndThenIsGone) {
    putChestOnLevel(1);
    startAndPlay();
    const Stocks before = stocks();
    tapLevel();
    EXPECT_EQ(title(), "youchois_txt");
    // Leaving the chest shut still leads on to the start dialog, but the chest stays on the trail
    // for the next visit.
    tapIn(kChestMenu, "Exit");
    tapIn(kStartDialog, "Exit");
    EXPECT_TRUE(sees("level_6>Sunduk_levels"));

    tapLevel();
    // Counted just before the tap, so that the one write allowed covers both the prize and the
    // record that the chest is open. With two writes, a game closed between them could keep one
    // without the other.
    const int writes = files.writes;
    tap("sunduk_two");
    EXPECT_EQ(files.writes, writes + 1) << "the marks and the prize in one save";
    tapIn(kChestMenu, "Play");
    EXPECT_TRUE(mapIsHeld());
    tapIn(kStartDialog, "Exit");
    EXPECT_EQ(gainSince(before), "Life+3");
    EXPECT_EQ(savedRecord(kLevel, "Sunduk_open"), 1);
    EXPECT_FALSE(sees("level_6>Sunduk_levels"));
    tapLevel();
    EXPECT_TRUE(sees(kStartDialog));
}

TEST_F(Chests, ASizeOutOfRangeCountsAsOneOrTen) {
    for (const auto& [size, gain] :
         {std::pair{0, "Life+3"}, {-4, "Life+3"}, {30, "count_plusodin+5"}}) {
        putChestOnLevel(size);
        startAndPlay();
        const Stocks before = stocks();
        // The seed is set after the launch and right before the draw. Sizes 0 and -4 count as 1,
        // and 29 % 1 = 0 gives Life+3; size 30 counts as 10, and 29 % 10 = 9 gives the last kind.
        // Taken as it stands, 30 would give 29, beyond the ten kinds.
        rigDraw(29, 30);
        tapLevel();
        tap("sunduk_one");
        EXPECT_EQ(gainSince(before), gain);
    }
}

TEST_F(Chests, AFullStockStaysFull) {
    setProgress("Life", INT_MAX - 1);
    startAndPlay();
    // Draw 0 is worth three lives, but there is room for one below INT_MAX, so the sum must stop
    // there and not overflow.
    rigDraw(0, 4);
    EXPECT_EQ(takeDailyChest(), "Life+1");
}

class Wheel : public Rewards {
protected:
    float drawnAngle() const { return findPicture("Koleso")->sprite().rotation(); }

    /// Spins, and brakes in time for the wheel to stop on the sector.
    void brakeFor(int sector) {
        // Degrees that the wheel still turns after the braking tap; the wait below must aim that
        // far ahead. If the game's braking changes, this number has to follow.
        constexpr float kBrakingTurn = 200;
        tap("Spin");
        const float middle = 22.5F * (static_cast<float>(sector) + 0.5F);
        runUntil([&] {
            // The remainder folds the difference into -180 to 180, so full turns do not matter.
            // For sector 5 the middle is 22.5 * 5.5 = 123.75, and the tap comes when the wheel
            // stands near 283.75, since 283.75 + 200 - 360 = 123.75. Being 2 degrees off is
            // harmless in a sector that reaches 11.25 to either side.
            return std::abs(std::remainder(drawnAngle() + kBrakingTurn - middle, 360.0F)) < 2;
        });
        tap("Spin");
    }
    /// The same, and waits for the wheel to stop.
    void spinTo(int sector) {
        // brakeFor returns while the wheel is still turning, and the prize picture comes up after
        // it has stopped.
        brakeFor(sector);
        run(2.1F);
    }
};

TEST_F(Wheel, EachSectorGivesItsOwnPrizeForThePriceOfASpin) {
    // Odd sectors in order, found by sector / 2: sector 9 is entry 4, the 15 gold. Even sectors
    // give nothing.
    const std::pair<const char*, const char*> odd_sectors[] = {
        {"count_sleep+3", "sleep_3"},
        {"count_molnia+3", "lightning_3"},
        {"Life+3", "lives_3"},
        {"count_sleep+3", "sleep_3"},
        {"Gold+15", "gold_15"},
        {"count_plusodin+3", "reinforcements_3"},
        {"count_molnia+5", "lightning_5"},
        {"Life+5", "lives_5"},
    };
    // Exactly enough for sixteen spins at 25000 each, so the last one leaves nothing and the note
    // about missing points must follow.
    setProgress("TotalPoints", 16 * 25000);
    startAndPlay();
    tap("FortuneButton");
    for (int sector = 0; sector < 16; ++sector) {
        const Stocks before = stocks();
        spinTo(sector);
        // Sector 5 stops near 123.75; (123.75 - 2) / 22.5 is about 5.4, which is cut down to 5.
        EXPECT_EQ(static_cast<int>((drawnAngle() - 2) / 22.5F), sector);
        EXPECT_EQ(savedProgress("TotalPoints"), (15 - sector) * 25000);
        if (sector % 2 == 0) {
            EXPECT_EQ(gainSince(before), "");
            EXPECT_FALSE(sees("bonus_up"));
            EXPECT_EQ(audio.effects.back(), "wheel_lose");
        } else {
            EXPECT_EQ(gainSince(before), odd_sectors[sector / 2].first);
            EXPECT_EQ(prizeShown(kWheelMenu), odd_sectors[sector / 2].second);
        }
    }
    EXPECT_TRUE(comesUp("HelpMenu"));
}

TEST_F(Wheel, DoesNotTurnForTooFewPoints) {
    // The faces of the chick and the crow drawn into the stand, in its own units.
    constexpr Rect kChickFace{15, 78, 30, 30};
    constexpr Rect kCrowFace{245, 78, 30, 30};
    // One point short of the price of a spin.
    setProgress("TotalPoints", 24999);
    startAndPlay();
    tap("FortuneButton");
    tap("Spin");
    EXPECT_TRUE(comesUp("HelpMenu"));
    EXPECT_EQ(drawnAngle(), 0);
    run(1);
    const Rect note = findPicture("HelpMenu")->sprite().boundingBox();
    const auto covers = [&note](const Rect& face) {
        return note.x < face.x + face.width && face.x < note.x + note.width &&
               note.y < face.y + face.height && face.y < note.y + note.height;
    };
    EXPECT_FALSE(covers(kChickFace)) << "the note covers the chick's face, from " << note.x;
    EXPECT_FALSE(covers(kCrowFace))
        << "the note covers the crow's face, up to " << note.x + note.width;
    tapIn(kWheelMenu, "Exit");
    EXPECT_TRUE(mapIsFree());
}

TEST_F(Wheel, ALevelsWheelSpinsOnceForFreeAndIsUsedUpOnlyByBraking) {
    setRecord(kLevel, "Fortune_enable", "1");
    setRecord(kLevel, "Fortune_open", "0");
    startAndPlay();
    tapLevel();
    // This spin is left without braking, so it must not use up the wheel: the same level offers it
    // again below.
    tap("Spin");
    tapIn(kWheelMenu, "Exit");
    tapIn(kStartDialog, "Exit");

    tapLevel();
    // An even sector, so the one free spin is spent even though it wins nothing.
    spinTo(4);
    const float stopped_at = drawnAngle();
    tap("Spin");
    EXPECT_EQ(drawnAngle(), stopped_at);
    EXPECT_EQ(savedRecord(kLevel, "Fortune_open"), 1);
    tapIn(kWheelMenu, "Exit");
    tapIn(kStartDialog, "Exit");
    EXPECT_FALSE(sees("level_6>Fortune_levels"));
    tapLevel();
    EXPECT_TRUE(sees(kStartDialog));
}

TEST_F(Wheel, TheTutorialLeadsThroughOneSpinAndDoesNotComeBack) {
    setProgress("TotalPoints", 60000);
    startAndPlay();
    tapLevel();
    EXPECT_TRUE(sees("FortuneButton>HelpHand"));
    EXPECT_TRUE(mapIsHeld());
    tap("FortuneButton");
    tap("Spin");
    run(1);
    // While the tutorial's wheel turns there is no way out of the menu, so the player has to
    // brake.
    EXPECT_FALSE(sees("xml/fortunemenu.xml>Exit") || sees("HelpFortuneShadow"));
    tap("Spin");
    // Checked before the wheel has stopped: the tutorial is marked as done at the braking tap.
    EXPECT_EQ(savedProgress("HelpFortune"), 1);
    run(2.1F);
    tapIn(kWheelMenu, "Exit");
    EXPECT_TRUE(mapIsFree());
    // 60000 - 25000 leaves 35000 points, enough for another spin, so it is the saved mark and not
    // a lack of points that keeps the tutorial away.
    tapLevel();
    EXPECT_TRUE(sees(kStartDialog));
}

using Corners = std::array<Vec2, 4>;

/// Something drawn, and where its corners lie on the screen.
struct sDrawn {
    // Borrowed from the scene, so an entry holds just for the frame it was listed in.
    const engine::Node* node;
    Corners corners;
};

/// All that is drawn, from back to front.
std::vector<sDrawn> drawnInOrder(const engine::Node& root) {
    std::vector<sDrawn> drawn;
    // A lambda cannot name itself, so it is handed to itself as `self` in order to recurse.
    const auto visit = [&](auto& self, const engine::Node& node) -> void {
        // A hidden or fully clear node takes its whole branch out of the list.
        if (!node.isVisible() || node.opacity() == 0) return;
        const auto& children = const_cast<engine::Node&>(node).children();
        auto child = children.begin();
        // Children with a negative order are drawn behind their parent and the others in front of
        // it. The loop stops at the first that is not negative and the one below goes on from
        // there, so the children must be sorted by order.
        for (; child != children.end() && (*child)->zOrder() < 0; ++child) self(self, **child);
        // A node without a size draws nothing itself, but its children are still visited.
        if (const Size size = node.size(); size.width > 0 && size.height > 0) {
            const engine::Affine to_scene = node.transformToScene();
            drawn.push_back(
                {&node,
                 {to_scene.apply({0, 0}), to_scene.apply({size.width, 0}),
                  to_scene.apply({size.width, size.height}), to_scene.apply({0, size.height})}});
        }
        for (; child != children.end(); ++child) self(self, **child);
    };
    visit(visit, root);
    return drawn;
}

/// Whether two convex shapes share more than an edge: no line across a side of either parts them.
bool shapesOverlap(const Corners& a, const Corners& b) {
    // Slack for shapes that merely touch. It is compared with extents multiplied by the length of
    // the side, because `across` is not brought to unit length.
    constexpr float kTouch = 1e-2F;
    const auto partedAcrossASideOf = [&](const Corners& shape) {
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const Vec2 side = shape[(i + 1) % shape.size()] - shape[i];
            // Projects the corners on the normal of the side. For a side of 100 along x the normal
            // is (0, 100), so one shape ending at y = 50 and another starting there both give 5000
            // and count as parted. A side of no length gives 0 for all corners, so a shape
            // squeezed flat overlaps nothing.
            const auto extent = [across = Vec2{-side.y, side.x}](const Corners& corners) {
                std::pair range{INFINITY, -INFINITY};
                for (const Vec2 corner : corners) {
                    const float along = corner.x * across.x + corner.y * across.y;
                    range = {std::min(range.first, along), std::max(range.second, along)};
                }
                return range;
            };
            const auto [a_low, a_high] = extent(a);
            const auto [b_low, b_high] = extent(b);
            if (a_high <= b_low + kTouch || b_high <= a_low + kTouch) return true;
        }
        return false;
    };
    // The sides of both shapes have to be tried, since a tilted shape may be parted from an
    // upright one by a line along just one of the two.
    return !partedAcrossASideOf(a) && !partedAcrossASideOf(b);
}

bool covers(const engine::Node& node, Vec2 point) {
    constexpr float kSlack = 1e-2F;
    // Testing in the node's own space makes this work for turned and scaled nodes alike. A
    // transform without an inverse covers nothing.
    const std::optional<Vec2> local = node.transformToScene().applyInverse(point);
    return local && local->x >= -kSlack && local->y >= -kSlack &&
           local->x <= node.size().width + kSlack && local->y <= node.size().height + kSlack;
}

bool isPartOf(const engine::Node& node, const engine::Node& whole) {
    // A node counts as part of itself.
    for (const engine::Node* above = &node; above; above = above->parent()) {
        if (above == &whole) return true;
    }
    return false;
}

/// The wheel's tutorial on the map: a shadow over all of it but the wheel's counter, and a hand
/// that points at the counter.
struct sWheelHint {
    // None of the three may be null when handed to `fault`. They are looked up once and used
    // through all the turns, so the hint and the counter must outlive a turn of the map.
    const cPicture* shadow;
    const cPicture* counter;
    const cPicture* hand;
};

class WheelHint : public Wheel {
protected:
    static const cLevel& game() { return *cLevel::getInstance(); }

    /// What is amiss with the hint in the frame just drawn, if anything.
    std::string fault(const sWheelHint& hint) const {
        const Size size = engine::view().visibleSize();
        const Corners screen{Vec2{0, 0}, Vec2{size.width, 0}, Vec2{size.width, size.height},
                             Vec2{0, size.height}};
        const std::vector<sDrawn> drawn = drawnInOrder(scene());
        // Everything after this entry is drawn over the shadow.
        const auto shade = std::ranges::find(drawn, &hint.shadow->sprite(), &sDrawn::node);
        if (shade == drawn.end() ||
            std::ranges::find(drawn, &hint.hand->sprite(), &sDrawn::node) == drawn.end()) {
            return "the hint is not seen";
        }
        // The four corners are enough: the shadow is a convex shape, so it holds all that lies
        // between them.
        if (!std::ranges::all_of(
                screen, [&](Vec2 corner) { return covers(hint.shadow->sprite(), corner); })) {
            return "a corner of the screen is not dimmed";
        }
        // Things wholly off the screen do not count. The hand hangs under the counter, so it
        // passes as part of it and needs no exception of its own.
        const auto over = std::find_if(shade + 1, drawn.end(), [&](const sDrawn& part) {
            return shapesOverlap(part.corners, screen) && !isPartOf(*part.node, *hint.counter);
        });
        if (over != drawn.end()) return over->node->parent()->name() + " is over the shadow";
        const Vec2 up = upOf(map());
        // The directions have unit length, so this compares the tilt alone and leaves scale out of
        // it.
        if (!isNear(upOf(hint.shadow->sprite()), up) || !isNear(upOf(hint.hand->sprite()), up)) {
            return "the hint stands apart from the map";
        }
        return "";
    }
};

TEST_F(WheelHint, DimsTheWholeScreenAndPointsAtTheCounterInEveryFrameOfATurn) {
    // A quarter either way, three quarters apart in angle, and a half turn.
    constexpr std::array kTurns{Held::Left, Held::UpsideDown, Held::Right, Held::Left,
                                Held::Upright};
    constexpr int kLongestTurn = 200;  // in frames
    setProgress("TotalPoints", 80000);
    for (const Size shape : kScreenShapes) {
        SCOPED_TRACE(shape.width);
        frame_size = shape;
        // Each shape gets a fresh launch. No spin is made in this test, so the tutorial is still
        // due, and the last turn has brought the device back upright.
        startAndPlay();
        tapLevel();
        ASSERT_TRUE(comesUp("HelpFortuneShadow"));
        run(1);
        const sWheelHint hint{findPicture("HelpFortuneShadow"), findPicture("FortuneButton"),
                              findPicture("FortuneButton>HelpHand")};
        ASSERT_TRUE(hint.shadow && hint.counter && hint.hand);
        for (const Held held : kTurns) {
            SCOPED_TRACE(static_cast<int>(held));
            tilt(held);
            std::string amiss;
            bool turned = false;
            // Runs through the frames before the turn sets in and on until it is over, or stops at
            // the first fault. `turned` tells a turn that has ended from one that has not begun;
            // the limit catches a turn that does not start or does not finish.
            for (int frame = 0; amiss.empty() && (!turned || game().m_rotating); ++frame) {
                ASSERT_LT(frame, kLongestTurn) << "no turn";
                step();
                turned = turned || game().m_rotating;
                amiss = fault(hint);
            }
            EXPECT_EQ(amiss, "") << "at " << game().m_angle << " degrees";
        }
    }
}

TEST_F(Wheel, AGameClosedWhileItTurnsPaysAndGetsNothingAndOnceBrakedKeepsPriceAndPrize) {
    struct Opening {
        const char* name;
        // Writes the saves before the first launch, whereas `open` leads from the map to the wheel
        // in a running game and is used in two launches.
        std::function<void()> set_up;
        std::function<void()> open;
        int price;
        std::function<long long()> used;  // saved with the prize
    };
    const Opening openings[] = {
        {"the map's counter",
         [&] {
             setProgress("TotalPoints", 80000);
             setProgress("HelpFortune", 1);
         },
         [&] { tap("FortuneButton"); }, 25000, [] { return 1LL; }},
        {"the trail",
         [&] {
             setRecord(kLevel, "Fortune_enable", "1");
             setRecord(kLevel, "Fortune_open", "0");
         },
         [&] { tapLevel(); }, 0, [&] { return savedRecord(kLevel, "Fortune_open"); }},
        {"the tutorial",
         [&] {
             setProgress("TotalPoints", 60000);
             setProgress("HelpFortune", 0);
         },
         [&] {
             tapLevel();
             tap("FortuneButton");
         },
         25000, [&] { return savedProgress("HelpFortune"); }},
    };
    for (const Opening& opening : openings) {
        opening.set_up();
        // Both launches are measured against these values, which works because the first must
        // leave them as they were.
        const long long points = savedProgress("TotalPoints");
        const long long used_before = opening.used();
        const Stocks before = stocks();
        startAndPlay();
        opening.open();
        tap("Spin");
        run(1);
        // Closed with the wheel turning and no braking tap: points, stocks and mark must all be as
        // before the launch.
        quit();
        EXPECT_EQ(savedProgress("TotalPoints"), points) << opening.name;
        EXPECT_EQ(gainSince(before), "") << opening.name;
        EXPECT_EQ(opening.used(), used_before) << opening.name;

        startAndPlay();
        opening.open();
        const int writes = files.writes;
        // Sector 5 is worth Life+3. The outcome is settled and saved at this tap, so the game can
        // be closed before the wheel stops. From the map's counter 80000 points become 55000, on
        // the trail they stay as they are.
        brakeFor(5);
        EXPECT_EQ(files.writes, writes + 1) << opening.name << ": price and prize in one save";
        run(1);
        EXPECT_FALSE(sees("bonus_up")) << opening.name << ": the wheel is still turning";
        quit();
        EXPECT_EQ(savedProgress("TotalPoints"), points - opening.price) << opening.name;
        EXPECT_EQ(gainSince(before), "Life+3") << opening.name;
        EXPECT_EQ(opening.used(), 1) << opening.name;

        startAndPlay();
        tapLevel();
        EXPECT_TRUE(sees(kStartDialog)) << opening.name << ": not offered again";
        // Puts the campaign back for the next way of opening the wheel.
        setCampaignAt(kLevel);
    }
}

TEST_F(Wheel, ItsFootnoteSaysWhetherTheSpinIsFreeInEveryLanguage) {
    constexpr int kTrailNote = 582;
    constexpr int kCounterNote = 586;
    setRecord(kLevel, "Fortune_enable", "1");
    setRecord(kLevel, "Fortune_open", "0");
    for (const int language : {0, 1, 2, 3, 4, 6, 7, 8}) {
        setProgress("Lang", language);
        startAndPlay();
        // Reads the text from the game's own tables after the launch, so it comes in the language
        // just set.
        const auto wording = [](int id) {
            sGameLangLib record;
            cLocalize::getInstance()->getNewString(record, id);
            return record.text;
        };
        const auto footnote = [&] {
            comesUp("xml/fortunemenu.xml>Exit");
            return textOf("xml/fortunemenu.xml>Exit");
        };
        tap("FortuneButton");
        EXPECT_EQ(footnote(), wording(kCounterNote)) << language;
        tapIn(kWheelMenu, "Exit");
        tapLevel();
        EXPECT_EQ(footnote(), wording(kTrailNote)) << language;
        // Without this, one wording used for both notes would pass the two checks above.
        EXPECT_NE(wording(kTrailNote), wording(kCounterNote)) << language;
    }
}

// A restart without lives leads back to the start dialog with a copy of the level's record.
TEST_F(Wheel, ARewardReachedThroughARestartPaysOnlyOnce) {
    layLevel(*this, lostLevel(), kLevel);
    for (const std::string reward : {"Sunduk", "Fortune"}) {
        const char* const menu = reward == "Sunduk" ? kChestMenu : kWheelMenu;
        const auto lose_last_life_and_buy_more = [&] {
            // Set each time, because the lives bought and perhaps a prize have filled the stock
            // again. Losing the last one makes the restart ask for lives, and buying them leads
            // back towards the level. The start dialog must be open when this is called.
            player().Life = 1;
            playLevel();
            tap("RestartButton");
            tap("LifefromGold");
        };
        setRecord(kLevel, (reward + "_enable").c_str(), "1");
        setRecord(kLevel, (reward + "_open").c_str(), "0");
        startAndPlay();
        tapLevel();
        tapIn(menu, "Exit");
        lose_last_life_and_buy_more();
        // The reward was left untouched on the first visit, so it must be offered again after the
        // restart. Sector 1 holds a prize.
        reward == "Sunduk" ? tap("sunduk_one") : spinTo(1);
        tapIn(menu, "Exit");
        lose_last_life_and_buy_more();
        // The reward has been taken by now, so the same way back must lead straight to the start
        // dialog.
        EXPECT_TRUE(sees(kStartDialog)) << reward;
    }
}

using Invitation = MapGame;

TEST_F(Invitation, OpensBothPagesThanksAndLeadsOnToTheLevel) {
    setCampaignAt(16);
    setProgress("LikeMenuLastLevel", 0);
    device.variables["MORVANE_FACEBOOK_PAGE"] = "first";
    device.variables["MORVANE_TWITTER_PAGE"] = "second";
    startAndPlay();
    tapLevel(16);
    // The level is noted as soon as the invitation comes up, before either page is opened.
    EXPECT_EQ(savedProgress("LikeMenuLastLevel"), 16);
    tap("Facebook");
    EXPECT_TRUE(sees("line1_thanks_txt"));
    // The first page opened swaps the request for the thanks and takes its own button away, while
    // the other button still works.
    EXPECT_FALSE(sees("Facebook") || sees("line1_txt"));
    tap("Twitter");
    EXPECT_THAT(device.opened_pages, ElementsAre("first", "second"));
    EXPECT_EQ(savedProgress("LikeMenuClk"), 2);
    tapIn(kLikeMenu, "Exit");
    EXPECT_TRUE(sees(kStartDialog));
    EXPECT_TRUE(mapIsHeld());
}

}  // namespace
