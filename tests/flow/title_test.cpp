/*
 * Checks that the title, its language menu and the loading curtain stand upright for the player
 * while the frame itself keeps its direction. The helpers turn a way of holding the device into
 * the player's right and up as frame directions, then compare drawn nodes with those and with the
 * screen's area. TurnedTitle starts the game and then turns it, while the launch test sets gravity
 * beforehand so that the first picture must already be right. Areas are compared in scene
 * coordinates, which lets nodes under different parents be set against each other.
 */
#include <array>
#include <cmath>

#include "engine/label.h"
#include "flow/app_delegate.h"
#include "flow/preload.h"
#include "flow_fixture.h"
#include "framework/text.h"

namespace {

constexpr Held kEveryTurn[] = {Held::Upright, Held::Left, Held::UpsideDown, Held::Right};

/// The player's right, in the frame, which never turns.
Vec2 rightWhenHeld(Held held) {
    // Upright leaves the switch and takes the return below it. Held left, the player's right runs
    // up the frame, along positive y.
    switch (held) {
        case Held::Left: return {0, 1};
        case Held::Right: return {0, -1};
        case Held::UpsideDown: return {-1, 0};
        case Held::Upright: break;
    }
    return {1, 0};
}

// A quarter turn counterclockwise from the player's right. Held left, right is {0, 1}, so up is
// {-1, 0}, the frame's left.
Vec2 upWhenHeld(Held held) {
    const Vec2 right = rightWhenHeld(held);
    return {-right.y, right.x};
}

// Dividing by the length takes the scale out, so only the direction counts, to within about half a
// degree. A node scaled to nothing gives 0 / 0, and the comparisons with NaN fail.
bool standsUpright(const engine::Node& node, Held held) {
    const Vec2 axis = node.transformToScene().x_axis;
    const float length = std::hypot(axis.x, axis.y);
    const Vec2 right = rightWhenHeld(held);
    return std::abs(axis.x / length - right.x) < 0.01F &&
           std::abs(axis.y / length - right.y) < 0.01F;
}

Rect areaOf(const engine::Node& node) { return node.transformToScene().bounds(node.size()); }

Rect screenArea() {
    const Size size = engine::view().visibleSize();
    return {0, 0, size.width, size.height};
}

// Half a unit of slack on each side absorbs rounding in the transforms.
bool encloses(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 0.5F;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// The comparisons are strict, so areas that merely touch do not overlap: one that ends at 10 and
// one that begins at 10 are apart.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The names are picked by the number of the Held value, so their order must follow that of the
// enumerators.
std::string turnOf(Held held, Size frame) {
    constexpr const char* kNames[] = {"left", "right", "upside down", "upright"};
    return engine::concat("held ", kNames[static_cast<int>(held)], " at ",
                          static_cast<int>(frame.width), 'x', static_cast<int>(frame.height));
}

// A title screen that can be started in a given frame size and turned. The share page is set in
// the constructor, before any start, and is the address the share button must open.
class TurnedTitle : public FlowTest {
protected:
    TurnedTitle() { device.variables["MORVANE_SHARE_PAGE"] = "https://share.test/"; }

    // The size must be known before start() lays the screen out; the turn is made on the running
    // game.
    void startHeld(Held held, Size frame = kScreenShapes[0]) {
        frame_size = frame;
        start();
        hold(held);
    }

    // The flag is a picture of its own, the first child on the button's sprite. A first child of
    // another type makes the reference cast throw, which fails the test.
    const engine::Node& flag() const {
        const auto& on_button = findPicture("ButtonFlag")->sprite().children();
        return dynamic_cast<const cPicture&>(*on_button.front()).sprite();
    }
    const engine::Node& languageText() const {
        return *dynamic_cast<const cText&>(*find("txt_lang")).label();
    }
};

TEST_F(TurnedTitle, StandsUprightAndWholeInEveryTurnOfEveryShape) {
    for (const Size frame : kScreenShapes) {
        for (const Held held : kEveryTurn) {
            SCOPED_TRACE(turnOf(held, frame));
            startHeld(held, frame);
            // Looked up again for each start, since the pictures of the previous round belong to
            // the previous game.
            const cPicture& title = *findPicture("xml/mainmenu.xml");
            EXPECT_TRUE(standsUpright(title.sprite(), held));
            // Upright, a landscape picture would leave a portrait screen half bare.
            EXPECT_TRUE(encloses(areaOf(title.sprite()), screenArea()));

            const engine::Node& name = findPicture("GameName")->sprite();
            const engine::Node& play = findPicture("StartSinglePlayer")->sprite();
            const engine::Node& flag_button = findPicture("ButtonFlag")->sprite();
            const engine::Node& share = findPicture("button_facebook")->sprite();
            const engine::Node& language = languageText();
            // The flag's button is drawn on its side, and the flag on it is turned upright.
            for (const engine::Node* part : {&name, &play, &flag(), &share, &language}) {
                EXPECT_TRUE(standsUpright(*part, held)) << part->parent()->name();
            }
            // The flag's button stands in for the flag, which lies on it and would count as a
            // collision. The language must come after the button, because the exemption below
            // knows the pair in that order only.
            const std::array drawn{&name, &play, &share, &flag_button, &language};
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                EXPECT_TRUE(encloses(screenArea(), areaOf(*drawn[i])))
                    << drawn[i]->parent()->name();
                // Stopping before i compares each pair once and no part with itself.
                for (std::size_t j = 0; j < i; ++j) {
                    // The language's name hangs under its flag.
                    const bool hangs = drawn[i] == &language && drawn[j] == &flag_button;
                    EXPECT_FALSE(!hangs && overlap(areaOf(*drawn[i]), areaOf(*drawn[j])))
                        << drawn[i]->parent()->name() << " runs into "
                        << drawn[j]->parent()->name();
                }
            }
        }
    }
}

TEST_F(TurnedTitle, ItsButtonsAnswerWhereTheyAreDrawnInEveryTurn) {
    for (const Held held : kEveryTurn) {
        SCOPED_TRACE(turnOf(held, kScreenShapes[0]));
        // The device outlives the restarts within this test, so pages opened in the previous turn
        // are dropped first.
        device.opened_pages.clear();
        startHeld(held);
        tap(*findPicture("ButtonFlag"));
        // The menu needs some time to arrive before its Exit can be tapped. Once it has closed,
        // the buttons of the title have to answer again.
        ASSERT_TRUE(runUntil([&] { return sees("xml/langmenu.xml>Exit"); }));
        tap("xml/langmenu.xml>Exit");
        tap(*findPicture("button_facebook"));
        EXPECT_THAT(device.opened_pages, ElementsAre("https://share.test/"));
        tap(*findPicture("StartSinglePlayer"));
        EXPECT_TRUE(sees("LogoLoading"));
    }
}

TEST_F(TurnedTitle, FollowsATurnUnderTheLanguageMenuAndSettlesWithIt) {
    startHeld(Held::Upright);
    tap("ButtonFlag");
    const cPicture& title = *findPicture("xml/mainmenu.xml");
    const cPicture& menu = *findPicture("xml/langmenu.xml");
    // Gravity towards the frame's left means that the device is now held right. Setting it
    // directly, rather than through hold(), lets the test look at the turn while it is under way.
    device.gravity = {-1, 0};
    ASSERT_TRUE(runUntil([] { return game().m_rotating; }));
    run(0.1F);
    // Both bounds keep the next check honest: near 0 or 90 it would also pass for a title that
    // jumps instead of following.
    ASSERT_GT(game().m_angle, 10);
    ASSERT_LT(game().m_angle, 80);
    EXPECT_EQ(title.sprite().rotation(), game().m_angle);

    run(1);
    // Rotation counts clockwise, so 90 points the title's own x axis down the frame, {0, -1},
    // which is the player's right when held right.
    EXPECT_EQ(title.sprite().rotation(), 90);
    EXPECT_EQ(menu.sprite().rotation(), 90);
    EXPECT_TRUE(standsUpright(title.sprite(), Held::Right));
    // The turned menu must still take a tap, save the choice and open again from the flag.
    tap("russia");
    EXPECT_EQ(savedProgress("Lang"), 6);
    tap("ButtonFlag");
    EXPECT_TRUE(runUntil([&] { return sees("xml/langmenu.xml>Exit"); }));
}

TEST_F(TurnedTitle, TheLanguageMenuStandsWhereThePlayerSawItOverTheTitle) {
    // From the middle of what the player sees, to the player's right and up.
    const auto seenAt = [](Held held, const cPicture& picture) {
        // The offset from the middle is projected on the player's two directions. Held left, a
        // picture 30 units above the middle of the frame gives {30, 0}, which is 30 to the
        // player's right.
        const Vec2 offset = centreOf(picture) - screenArea().size().half();
        const auto along = [&](Vec2 way) { return offset.x * way.x + offset.y * way.y; };
        return Vec2{along(rightWhenHeld(held)), along(upWhenHeld(held))};
    };
    for (const Held held : kEveryTurn) {
        SCOPED_TRACE(turnOf(held, kScreenShapes[0]));
        startHeld(held);
        tap("ButtonFlag");
        run(1);
        const Vec2 menu = seenAt(held, *findPicture("xml/langmenu.xml"));
        if (held == Held::Left || held == Held::Right) {
            EXPECT_NEAR(menu.x, 0, 0.5F);
            EXPECT_NEAR(menu.y, 0, 0.5F);
        } else {
            // Over the middle of the quarrel, where Play stands.
            EXPECT_NEAR(menu.x, seenAt(held, *findPicture("StartSinglePlayer")).x, 5);
        }
    }
}

using Curtain = FlowTest;

/// The two ends of the bottom edge of what the player sees, a little inside.
std::array<Vec2, 2> bottomCorners(Held held) {
    const Vec2 half = screenArea().size().half();
    // Each direction lies along one axis, so one product is zero and the other is the way to the
    // edge, shortened by 2 percent. In a 1000 by 600 frame held left, the bottom middle is {990,
    // 300} and the corners are {990, 6} and {990, 594}.
    const auto reach = [&](Vec2 way) {
        return way * ((std::abs(way.x) * half.x + std::abs(way.y) * half.y) * 0.98F);
    };
    const Vec2 bottom = half - reach(upWhenHeld(held));
    return {bottom - reach(rightWhenHeld(held)), bottom + reach(rightWhenHeld(held))};
}

// A point is a rectangle without size, so the half unit of slack applies to it as well.
bool holds(const Rect& area, Vec2 point) { return encloses(area, {point.x, point.y, 0, 0}); }

/// The curtain must just have closed.
void expectUprightCurtain(const GameHost& game, Held held) {
    const engine::Node& logo = game.findPicture("LogoLoading")->sprite();
    const engine::Node& clouds = game.findPicture("Clouds")->sprite();
    const engine::Node& text = *dynamic_cast<const cText&>(*game.find("txt_load")).label();
    for (const engine::Node* part : {&logo, &clouds, &text}) {
        EXPECT_TRUE(standsUpright(*part, held)) << part->parent()->name();
    }
    EXPECT_TRUE(encloses(screenArea(), areaOf(logo)));
    EXPECT_TRUE(encloses(screenArea(), areaOf(text)));
    for (const Vec2 corner : bottomCorners(held)) EXPECT_TRUE(holds(areaOf(clouds), corner));
    // The arguments are the other way round than for the logo: the curtain has to cover the
    // screen, while the logo has to fit in it.
    EXPECT_TRUE(encloses(areaOf(cPreLoad::getInstance()->sprite()), screenArea()));
}

TEST_F(Curtain, ShowsTheLaunchLogoUprightHoweverTheDeviceIsHeld) {
    // Gravity points to the player's down, the opposite of upWhenHeld() for the same hold.
    for (const auto& [gravity, held] : {std::pair{engine::Acceleration{0, -1}, Held::Upright},
                                        std::pair{engine::Acceleration{1, 0}, Held::Left},
                                        std::pair{engine::Acceleration{0, 1}, Held::UpsideDown},
                                        std::pair{engine::Acceleration{-1, 0}, Held::Right}}) {
        SCOPED_TRACE(turnOf(held, frame_size));
        // Set before the launch, so the logo has no earlier upright moment to turn from.
        device.gravity = gravity;
        launch(appInit());
        const engine::Node& logo = findPicture("Logo")->sprite();
        EXPECT_TRUE(standsUpright(logo, held));
        EXPECT_TRUE(encloses(screenArea(), areaOf(logo)));
        for (const Vec2 corner : bottomCorners(held)) {
            EXPECT_TRUE(holds(areaOf(findPicture("Clouds")->sprite()), corner));
        }
    }
}

TEST_F(Curtain, StandsUprightOverTheTitleTheMapAndALevelInEveryTurn) {
    lay(20, rowOf("w b ."));
    for (const Held held : kEveryTurn) {
        SCOPED_TRACE(turnOf(held, kScreenShapes[0]));
        setCampaignAt(20);
        start();
        hold(held);
        // One round passes three curtains: title to map, map to level, and map back to title. Each
        // is checked straight after the tap that closes it, before it can open again.
        tap("StartSinglePlayer");
        expectUprightCurtain(*this, held);
        tapLevel(20);
        tap("Play");
        expectUprightCurtain(*this, held);
        dismissTargets();
        tap("menu");
        tap("button_exit");
        tap("GotoMainButton");
        expectUprightCurtain(*this, held);
    }
}

}  // namespace
