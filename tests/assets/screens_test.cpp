/*
 * Visits the stops of the screen tour and checks how the screens are laid out, which controls
 * answer a tap and how things are turned. tour picks the stops, and visit brings a new game to
 * each, runs one check on it and expects no warnings. The checks gather the shown nodes with
 * visible and compare their boxes in scene coordinates. Taps are noted in g_fired, a global that
 * checkControls empties before each one. Since a game is not reused, a check may replace its
 * callbacks.
 */
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "assets_fixture.h"
#include "engine/label.h"
#include "engine/log.h"
#include "framework/button.h"
#include "framework/sprite_uv.h"
#include "framework/text.h"

namespace {

using engine::Node;

template <class T>
void collectVisible(Node& node, std::vector<T*>& found) {
    // A hidden node ends the walk, so what hangs under it is not found even if its own flag says
    // visible.
    if (!node.isVisible()) return;
    if (T* const match = dynamic_cast<T*>(&node)) found.push_back(match);
    for (const auto& child : node.children()) collectVisible(*child, found);
}

template <class T>
std::vector<T*> visible(const GameHost& game) {
    std::vector<T*> found;
    collectVisible(game.scene(), found);
    return found;
}

/// "xml/likemenu.xml>Exit".
std::string pathOf(const Node& node) {
    // Built from the root down. A nameless node adds neither a name nor a ">", so a nameless
    // picture between "xml/likemenu.xml" and "Exit" leaves the path as above.
    const std::string above = node.parent() ? pathOf(*node.parent()) : "";
    return above + (above.empty() || node.name().empty() ? "" : ">") + node.name();
}

// A Rect has no angle, so a turned node is represented by its bounds in the scene.
Rect areaOf(const Node& node) { return node.transformToScene().bounds(node.size()); }

Rect screenArea() {
    const Size size = engine::view().visibleSize();
    return {0, 0, size.width, size.height};
}

/// Whether `inner` lies in `outer`, give or take the slack.
bool encloses(const Rect& outer, const Rect& inner, float slack = 0.5F) {
    return inner.x >= outer.x - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y >= outer.y - slack && inner.y + inner.height <= outer.y + outer.height + slack;
}

// The point is taken as a box of no size, without slack; a point right on the edge counts as
// inside.
bool holds(const Rect& area, Vec2 point) { return encloses(area, {point.x, point.y, 0, 0}, 0); }

bool overlap(const Rect& a, const Rect& b) {
    // Strict comparisons, so boxes that merely touch do not overlap: one from 0 to 10 and one from
    // 10 to 20 fail at 10 < 10.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

/// The letters of a label, without the space between lines.
Rect inkOf(const engine::Label& label) {
    // The middle share of the height that counts as letters. A label 100 high keeps 17.5 to 82.5;
    // its width is kept whole.
    constexpr float kInkShare = 0.65F;
    const Size size = label.size();
    const engine::Affine to_scene = label.transformToScene();
    const Vec2 a = to_scene.apply({0, size.height * (1 - kInkShare) / 2});
    const Vec2 b = to_scene.apply({size.width, size.height * (1 + kInkShare) / 2});
    // A turn can swap which corner has the smaller coordinates, hence the minimum and the absolute
    // difference. Two opposite corners are enough for quarter turns.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

/// The nearest sprite that a label or a picture's sprite is drawn on. A caption may stand beside
/// its own picture.
const Node* panelOf(const Node& drawn) {
    // The walk starts at the parent, so a sprite is not its own panel, and it passes over sprites
    // that do not hold the centre of what is drawn.
    for (const Node* node = drawn.parent(); node; node = node->parent()) {
        if (dynamic_cast<const engine::Sprite*>(node) &&
            holds(areaOf(*node), areaOf(drawn).centre())) {
            return node;
        }
    }
    return nullptr;
}

/// What may leave the screen: the map and the side menu's list scroll, and parachutes drift.
bool travels(const Node& node) {
    const std::string path = pathOf(node);
    // Buttons within a world's file are excepted, so they must stay on screen like other controls.
    const bool on_landscape =
        path.find("levels/world_") != std::string::npos && path.find("Button") == std::string::npos;
    return on_landscape || testing::Value(path, testing::ContainsRegex(">(ico_[0-9]+|Parashut)"));
}

// Each text is held against its panel, the screen's edge and the texts before it, so a pair is
// compared once.
void checkTexts(GameHost& game) {
    std::vector<const engine::Label*> earlier;
    for (const cText* const text : visible<cText>(game)) {
        const engine::Label* const label = text->label();
        // The label has a visibility of its own, which visible did not test, as it looked at the
        // text node.
        if (!label || !label->isVisible() || label->text().empty()) continue;
        const Rect ink = inkOf(*label);
        const Node* const panel = panelOf(*label);
        const std::string which = engine::concat(pathOf(*text), " \"", label->text(), '"');
        EXPECT_TRUE(!panel || encloses(areaOf(*panel), ink)) << which << " leaves its panel";
        // A text wholly off the screen passes, as does one wholly on it; what fails is a text that
        // the edge cuts through.
        EXPECT_TRUE(travels(*text) || !overlap(screenArea(), ink) || encloses(screenArea(), ink))
            << which << " is cut by the screen's edge";
        for (const engine::Label* const other : earlier) {
            // Texts on different panels may overlap, since one panel can cover another; so may
            // texts without a panel.
            EXPECT_FALSE(panel && panel == panelOf(*other) && overlap(ink, inkOf(*other)))
                << which << " runs into \"" << other->text() << '"';
        }
        earlier.push_back(label);
    }
}

// A control is shown, active and has a callback for a press or a release. A cButton must also not
// be disabled; a plain picture has no such status to ask for.
bool isControl(const cPicture& picture) {
    const auto* const button = dynamic_cast<const cButton*>(&picture);
    return picture.sprite().isVisible() && picture.isActive() &&
           (!button || button->status() != eButtonDisable) &&
           (picture.hasClickCallback(ePictureClickUp) ||
            picture.hasClickCallback(ePictureClickDown));
}

// The controls whose callbacks ran since the last clear. The pointers are of use only while the
// game that owns the controls exists.
std::vector<const cPicture*> g_fired;

/// Makes a control only note its clicks, so that the screen stays as it is for the next tap.
void disarm(cPicture& control) {
    for (const ePictureClickStatus status : {ePictureClickDown, ePictureClickUp}) {
        // A callback is replaced only where there was one, so the control still reacts to the same
        // phases of a touch as before.
        if (!control.hasClickCallback(status)) continue;
        control.setClickUpDownMoveCancell(
            [](const sClick& click) { g_fired.push_back(&click.sender); }, status);
    }
}

/// The shop, the goals panel and the curtain keep every touch from what is behind them.
bool isBehindModal(const GameHost& game, const cPicture& control) {
    // A screen counts as open while its Shadow is seen. A control whose path contains that
    // screen's name belongs to it and can still be tapped; the curtain, by contrast, blocks them
    // all.
    const auto is_behind = [&](std::string_view screen) {
        return game.sees(engine::concat(screen, ">Shadow")) &&
               pathOf(control).find(screen) == std::string::npos;
    };
    return game.sees("LogoLoading") || is_behind("xml/buygoldmenu.xml") ||
           is_behind("xml/pausemenu.xml");
}

void checkControls(GameHost& game) {
    std::vector<cPicture*> controls = visible<cPicture>(game);
    std::erase_if(controls, [](const cPicture* picture) { return !isControl(*picture); });
    // They are all disarmed before the first tap, because a tap may also reach a control other
    // than the one it is meant for.
    for (cPicture* const control : controls) disarm(*control);
    for (const cPicture* const control : controls) {
        const Vec2 centre = GameHost::centreOf(*control);
        const std::string which = pathOf(*control);
        // Asks the picture's own hit test, apart from the touch below, so it also covers controls
        // that a modal screen blocks.
        EXPECT_TRUE(control->PictureBoundingBox(centre))
            << which << " is not hit where it is drawn";
        // A frame has a clear margin, which may lie beyond the edge.
        EXPECT_TRUE(travels(*control) || encloses(screenArea(), areaOf(control->sprite()), 4))
            << which << " is not on screen";
        // A centre off the screen cannot be tapped, and one behind a modal screen is not supposed
        // to answer.
        if (!holds(screenArea(), centre) || isBehindModal(game, *control)) continue;

        g_fired.clear();
        game.touch(engine::TouchPhase::Began, centre);
        game.touch(engine::TouchPhase::Ended, centre);
        // Another panel may lie over it, and the map scrolls under its counters.
        const auto answers_for_it = [&](const cPicture* fired) {
            // A different control may answer if it has another parent, or if the tapped one
            // travels. A sibling that fires instead is a failure.
            return fired == control || fired->parent() != control->parent() || travels(*control);
        };
        // any_of is false for an empty list, so a tap that fires nothing fails even for a control
        // that travels.
        EXPECT_TRUE(std::ranges::any_of(g_fired, answers_for_it)) << which << " does not fire";
        // A board cell stacks several nameless pictures, which all stand for that cell.
        if (control->name().empty() || travels(*control)) continue;
        // Only siblings are compared. One whose hit area takes in this centre could catch the taps
        // meant for this control.
        for (const cPicture* const other : controls) {
            EXPECT_FALSE(other != control && other->parent() == control->parent() &&
                         !travels(*other) && other->PictureBoundingBox(centre))
                << which << " lies under " << other->name();
        }
    }
}

bool liesOn(const Node& node, const Node& holder) {
    // Starts at the parent, so a node does not lie on itself.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above == &holder) return true;
    }
    return false;
}

Rect shrunk(const Rect& area, float by) {
    // Each side moves in by the amount, so the size loses it twice: 20 by 10 shrunk by 1 is 18 by
    // 8.
    return {area.x + by, area.y + by, area.width - 2 * by, area.height - 2 * by};
}

/// The bar's controls and its sleep counter lie on its post, and the switches on its tray, clear
/// of one another.
void checkBar(GameHost& game) {
    cPicture* const bar = game.findPicture("xml/gameplaymenu.xml");
    // Leaves checkBar at once, as the lines below use the bar; visit still goes on to look at the
    // warnings.
    ASSERT_NE(bar, nullptr);
    const cPicture* const tray = game.findPicture("xml/gameplaymenu.xml>menu_add");
    std::vector<cPicture*> parts;
    collectVisible(*bar, parts);
    std::erase_if(parts, [](const cPicture* part) {
        // The sleep counter is kept by name, because it need not be a control.
        return !isControl(*part) && part->name() != "NumberSleep";
    });
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Without a tray each part is measured against the bar. Otherwise the part's ancestors
        // decide, not its position, so a switch that slips off the tray is still judged by the
        // tray.
        const bool on_tray = tray && liesOn(*parts[i], tray->sprite());
        const Rect area = areaOf(parts[i]->sprite());
        EXPECT_TRUE(encloses(areaOf((on_tray ? tray : bar)->sprite()), area))
            << pathOf(*parts[i]) << " leaves the " << (on_tray ? "tray" : "bar");
        for (std::size_t j = 0; j < i; ++j) {
            // Shrinking one of the two lets neighbours share less than half a unit: if one ends at
            // 100 and the next starts at 99.6, the latter counts from 100.1. Each pair is looked
            // at once, as j stays below i.
            EXPECT_FALSE(overlap(shrunk(area, 0.5F), areaOf(parts[j]->sprite())))
                << pathOf(*parts[i]) << " runs into " << parts[j]->name();
        }
    }
}

bool hasClick(const cPicture& picture) {
    // Looser than isControl: inactive pictures and disabled buttons count too, which is how
    // checkCloseButtons sees controls that are switched off.
    return picture.sprite().isVisible() && (picture.hasClickCallback(ePictureClickUp) ||
                                            picture.hasClickCallback(ePictureClickDown));
}

/// "Exit", or such as "button_buy_exit"; the bar's "button_exit" leaves the level.
bool closes(const cPicture& control) {
    // MatchesRegex needs the whole name to match, and the pattern wants something between two
    // underscores, which "button_exit" does not have.
    return testing::Value(control.name(), testing::MatchesRegex("Exit|button_.+_exit"));
}

Rect common(const Rect& a, const Rect& b) {
    // Boxes that lie apart give a negative width or height: 0 to 10 and 15 to 20 give x 15 and
    // width -5. The caller has to test both for being above zero.
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x,
            std::min(a.y + a.height, b.y + b.height) - y};
}

/// A close button lies over no other control, even one that its dialog has switched off, except
/// where its own panel hides that control: beside the map's tabs it would be hard to tell from
/// them. A panel's frame lies 8 inside its picture, which holds its shadow.
void checkCloseButtons(GameHost& game) {
    constexpr float kPanelMargin = 8;
    const std::vector<cPicture*> pictures = visible<cPicture>(game);
    for (const cPicture* const control : pictures) {
        if (!isControl(*control) || !closes(*control)) continue;
        // Taking 1 off each side forgives a sliver of overlap at the edge.
        const Rect area = shrunk(areaOf(control->sprite()), 1);
        const Node* const panel = panelOf(control->sprite());
        for (const cPicture* const other : pictures) {
            const Rect both = common(area, areaOf(other->sprite()));
            // The panel excuses an overlap only if the whole shared patch lies within its frame. A
            // close button that juts out over the frame and touches a control there fails.
            EXPECT_FALSE(other != control && hasClick(*other) && !travels(*other) &&
                         !other->name().empty() && both.width > 0 && both.height > 0 &&
                         !(panel && encloses(shrunk(areaOf(*panel), kPanelMargin), both)))
                << pathOf(*control) << " lies over " << pathOf(*other);
        }
    }
}

/// Clockwise, in degrees.
float drawnAngle(const Node& drawn) {
    // The x axis shows which way the drawing's left to right points in the scene. The minus makes
    // clockwise positive where y grows upwards: an axis of (0, 1) gives -90 and (0, -1) gives 90.
    // Scale does not matter, as atan2 depends on the ratio.
    const Vec2 x_axis = drawn.transformToScene().x_axis;
    return std::atan2(-x_axis.y, x_axis.x) * 180 / std::numbers::pi_v<float>;
}

/// How the named controls and texts on screen are turned, and the stop's landmark.
std::map<std::string, float> anglesOf(const GameHost& game, const TourStop& stop) {
    std::map<std::string, float> angles;
    std::set<std::string> repeated;
    const auto note = [&](const std::string& path, const Node& drawn) {
        // emplace keeps the first angle and reports a path that is already there. Such a path
        // could stand for different nodes in two games, so it is no use for comparing.
        if (!angles.emplace(path, drawnAngle(drawn)).second) repeated.insert(path);
    };
    for (const cPicture* const control : visible<cPicture>(game)) {
        if (isControl(*control) && !control->name().empty() && !travels(*control))
            note(pathOf(*control), control->sprite());
    }
    for (const cText* const text : visible<cText>(game)) {
        const engine::Label* const label = text->label();
        if (label && label->isVisible() && !label->text().empty()) note(pathOf(*text), *label);
    }
    // Noted under a fixed key, so it can be compared even when its node has no name or its path is
    // repeated.
    const Node* const landmark = game.find(stop.landmark);
    const cPicture* const picture = dynamic_cast<const cPicture*>(landmark);
    const cText* const text = dynamic_cast<const cText*>(landmark);
    if (picture) note("the landmark", picture->sprite());
    if (text && text->label()) note("the landmark", *text->label());
    // Erased at the end and not on the second sighting, since a third node of that path would
    // otherwise be entered afresh.
    for (const std::string& path : repeated) angles.erase(path);
    return angles;
}

class Screens : public ShippedAssets {
protected:
    using Check = std::function<void(GameHost&)>;

    /// Checks every stop of the tour, or only those named.
    void tour(const char* language, Held held, Size frame, const Check& check,
              const std::vector<std::string>& only = {}) {
        for (const TourStop& stop : screenTour()) {
            // An empty list stands for the whole tour.
            if (!only.empty() && std::ranges::find(only, stop.name) == only.end()) continue;
            SCOPED_TRACE(engine::concat(stop.name, " in ", language, ", held ",
                                        static_cast<int>(held), ", ") +
                         testing::PrintToString(frame.width / frame.height));
            visit(stop, language, held, frame, check);
        }
    }

    void visit(const TourStop& stop, const char* language, Held held, Size frame,
               const Check& check) {
        GameHost game;
        // The frame size and the graphics are set before reach, which brings the game to the stop.
        // The graphics belong to the fixture and are shared by its visits.
        game.frame_size = frame;
        game.real_graphics = &graphics;
        stop.reach(game, language, held);
        check(game);
        EXPECT_THAT(game.warnings, IsEmpty());
    }
};

struct ScreensInLanguage : Screens, testing::WithParamInterface<const char*> {};

TEST_P(ScreensInLanguage, KeepEveryTextInsideItsPanel) {
    tour(GetParam(), Held::Upright, {1024, 768}, checkTexts);
    tour(GetParam(), Held::Left, {1280, 720}, checkTexts);
}

INSTANTIATE_TEST_SUITE_P(All, ScreensInLanguage, testing::ValuesIn(kLanguages));

TEST_F(Screens, TheBarsNumbersStandUprightInPortrait) {
    GameHost game;
    // Kept in a variable because find returns an iterator into it; a temporary vector would be
    // gone before reach is called.
    std::vector<TourStop> stops = screenTour();
    std::ranges::find(stops, "level_sleep", &TourStop::name)->reach(game, "en", Held::Left);
    const cText* const score = dynamic_cast<cText*>(game.find("player_points"));
    const cText* const share = dynamic_cast<cText*>(game.find("yellow_txt"));
    const cText* const turns = game.findPicture("NumberSleep")->caption();
    for (const cText* const text : {score, share, turns}) {
        // With the device held this way, upright means a quarter turn in the scene: the text's x
        // axis points along the scene's y axis, so its y part is 1.
        EXPECT_NEAR(text->label()->transformToScene().x_axis.y, 1, 0.01) << pathOf(*text);
    }
}

struct ScreensWhenHeld : Screens, testing::WithParamInterface<Held> {};

TEST_P(ScreensWhenHeld, ShowEveryControlAndFireItWhereItIsDrawn) {
    for (const Size frame : kScreenShapes) {
        tour("en", GetParam(), frame, checkControls);
    }
}

TEST_P(ScreensWhenHeld, KeepTheBarsControlsOnTheBar) {
    for (const Size frame : kScreenShapes) {
        // Limited to named stops, as checkBar fails on a screen that has no bar.
        tour("en", GetParam(), frame, checkBar, {"level_world_1", "level_menu", "level_sleep"});
    }
}

TEST_P(ScreensWhenHeld, KeepEveryCloseButtonClearOfOtherControls) {
    for (const Size frame : kScreenShapes) {
        tour("en", GetParam(), frame, checkCloseButtons);
    }
}

TEST_P(ScreensWhenHeld, StandAfterATurnAsWhenOpenedThatWay) {
    const std::vector<TourStop> stops = screenTour();
    for (const Size frame : kScreenShapes) {
        for (const TourStop& turned : stops) {
            if (!turned.turned_while_open) continue;
            // Cuts the ending off the name, so "shop_turned" would be paired with "shop". The
            // result is used unchecked, so a turned stop needs a partner of that name in the tour.
            const TourStop& opened = *std::ranges::find(
                stops, turned.name.substr(0, turned.name.rfind("_turned")), &TourStop::name);
            SCOPED_TRACE(engine::concat(turned.name, " held ", static_cast<int>(GetParam()), ", ") +
                         testing::PrintToString(frame.width / frame.height));
            std::map<std::string, float> expected;
            std::map<std::string, float> angles;
            // Both visits use the same hold and shape; they differ in whether the device was
            // turned while the screen was open.
            visit(opened, "en", GetParam(), frame,
                  [&](GameHost& game) { expected = anglesOf(game, opened); });
            visit(turned, "en", GetParam(), frame,
                  [&](GameHost& game) { angles = anglesOf(game, turned); });
            // Makes sure that the turned screen yielded at least its landmark, so the loop below
            // has something to go through.
            ASSERT_TRUE(angles.contains("the landmark"));
            for (const auto& [path, angle] : angles) {
                // Controls and texts noted in just one of the two visits are passed over.
                if (!expected.contains(path)) continue;
                // Angles wrap round, so the difference is brought to within 180 either way: 179.9
                // against -179.9 differs by 359.8, which becomes -0.2 and passes.
                EXPECT_NEAR(std::remainder(angle - expected[path], 360.0F), 0, 0.5F)
                    << path << " stands at " << angle << " in place of " << expected[path];
            }
        }
    }
}

// Runs each ScreensWhenHeld test once for each of these holds; the tests go through the screen
// shapes themselves.
INSTANTIATE_TEST_SUITE_P(All, ScreensWhenHeld,
                         testing::Values(Held::Left, Held::Right, Held::UpsideDown, Held::Upright));

}  // namespace
