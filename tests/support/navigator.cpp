#include "support/navigator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "board/board.h"
#include "engine/log.h"
#include "flow/level.h"
#include "framework/button.h"
#include "framework/profile.h"
#include "meta/world.h"

namespace {

// Enough for the longest wait there is, that for a silent store, several times over.
constexpr int kMostLooks = 600;
constexpr float kTimeBetweenLooks = 0.3F;
constexpr std::chrono::minutes kWaitForLife{31};
// The stretch of the screen, along the map, where no counter and no tab lies over a level.
constexpr float kClearMiddle = 0.68F;
constexpr float kClearReach = 0.17F;
// The map glides on after a drag, so a full pull would overshoot.
constexpr float kPullShare = 0.25F;
constexpr float kTimeForMapToRest = 0.5F;

constexpr const char* kShop = "xml/buygoldmenu.xml>Shadow";
constexpr const char* kNoLivesExit = "button_nomorelife_menu_exit";
constexpr const char* kPortalMenu = "xml/teleportmenu.xml";
constexpr const char* kTargetsPanel = "xml/pausemenu.xml>Shadow";

/// The way on from each menu. Of two that can be up together, the one in front comes first.
constexpr std::array kShopExits{
    "button_success_exit", "button_cancell_exit", "button_buy_exit",
    "button_off_exit",     "button_bonus_exit",   kNoLivesExit,
};
constexpr std::array kWaysOn{
    "xml/langmenu.xml>Exit",
    "StartSinglePlayer",
    "xml/menugameover.xml>NextButton",
    "xml/menugameover.xml>RestartButton",
    "xml/menugameover.xml>GotoMainButton",
    "xml/menugameover.xml>Exit",
    "xml/helphandmenu.xml>Play",
    "xml/sundukmenu.xml>sunduk_two",
    "xml/sundukmenu.xml>Exit",
    "xml/fortunemenu.xml>Exit",
    "xml/fortunemenu.xml>Spin",
    "xml/likemenu.xml>Exit",
    "xml/teleportmenu.xml>Exit",
};

const cLevel& controller() { return *cLevel::getInstance(); }

bool isControl(const cPicture& picture) {
    const auto* const button = dynamic_cast<const cButton*>(&picture);
    if (button && button->status() == eButtonDisable) return false;
    if (!picture.hasClickCallback(ePictureClickUp) &&
        !picture.hasClickCallback(ePictureClickDown)) {
        return false;
    }
    const Vec2 centre = GameHost::centreOf(picture);
    return isOnScreen(centre) && picture.PictureBoundingBox(centre);
}

void collectControls(engine::Node& node, std::vector<const cPicture*>& controls) {
    if (!node.isVisible()) return;
    const auto* const picture = node.takesTouches() ? dynamic_cast<cPicture*>(&node) : nullptr;
    if (picture && isControl(*picture)) controls.push_back(picture);
    for (const auto& child : node.children()) collectControls(*child, controls);
}

bool tapIfThere(GameHost& game, std::string_view name) {
    const cPicture* const picture = game.findPicture(name);
    if (!picture || !isControl(*picture)) return false;
    game.tap(*picture);
    return true;
}

template <class Names>
bool tapFirstOf(GameHost& game, const Names& names) {
    return std::ranges::any_of(names, [&](const char* name) { return tapIfThere(game, name); });
}

/// Taps a picture of the map, or drags it towards where it can be tapped.
void reachOnMap(GameHost& game, std::string_view name) {
    const Vec2 middle = engine::view().visibleSize().half();
    const Vec2 axis = cWorld::isTurned() ? Vec2{0, 1} : Vec2{1, 0};
    const auto along = [&](Vec2 v) { return v.x * axis.x + v.y * axis.y; };
    const float length = 2 * along(middle);
    // Looked up each time, since the map may go during a drag.
    const auto distance = [&] {
        const cPicture* const picture = game.findPicture(name);
        return picture ? kClearMiddle * length - along(GameHost::centreOf(*picture)) : 0;
    };

    if (const float before = distance(); std::abs(before) > kClearReach * length) {
        const Vec2 pull = axis * std::clamp(before, -length, length) * kPullShare;
        game.drag(middle - pull, middle + pull);
        game.run(kTimeForMapToRest, cPicture::kLongestStep);
        const bool is_at_end = std::abs(distance() - before) < 1;
        if (!is_at_end) return;
    }
    tapIfThere(game, name);
}

void actOnMap(GameHost& game, std::string_view goal) {
    if (!controller().m_world->isPaused()) return reachOnMap(game, goal);
    // The wheel's button works here only while the hint points at it. The tab closes the side menu.
    tapFirstOf(game, std::array{"FortuneButton", "Podlojka_map"});
}

/// One look at the screen, and at most one touch.
void act(GameHost& game, const char* in_start_dialog, std::string_view goal_on_map) {
    if (game.sees(kShop)) {
        if (game.sees(kNoLivesExit)) game.skipTime(kWaitForLife);
        tapFirstOf(game, kShopExits);
    } else if (tapFirstOf(game, kWaysOn) || tapIfThere(game, in_start_dialog)) {
        return;
    } else if (game.sees(kTargetsPanel)) {
        game.tapAt({0, 0});
    } else if (game.sees("menu_add")) {
        tapIfThere(game, "xml/gameplaymenu.xml>menu");
    } else if (controller().m_world) {
        actOnMap(game, goal_on_map);
    }
}

bool isFreeToMove(const GameHost& game) {
    // During a turn of the device the board swings, and its pieces may stand off the screen.
    return isOpenToMove(game) && !controller().m_rotating;
}

std::string newestLevelOnMap() {
    const cProfile& profile = *controller().m_profile;
    const int open = profile.Level - profile.World * kLevelsPerWorld + 1;
    return engine::concat("level_", std::clamp(open, 1, kLevelsPerWorld));
}

template <class HasArrived, class Act>
void findWay(GameHost& game, const char* goal, HasArrived has_arrived, Act act_once) {
    for (int look = 0; !has_arrived(); ++look) {
        if (look == kMostLooks) {
            throw std::runtime_error(
                engine::concat("no way to ", goal, ": ", describeScreen(game)));
        }
        act_once();
        for (float time = 0; time < kTimeBetweenLooks && !has_arrived();
             time += cPicture::kLongestStep) {
            game.step(cPicture::kLongestStep);
        }
    }
}

}  // namespace

bool isOnScreen(Vec2 point) {
    const Size screen = engine::view().visibleSize();
    return point.x >= 0 && point.x <= screen.width && point.y >= 0 && point.y <= screen.height;
}

bool isOpenToMove(const GameHost& game) {
    constexpr std::array kInFront{kShop, kTargetsPanel, "xml/menugameover.xml", "menu_add",
                                  "xml/helphandmenu.xml>Play"};
    return controller().getLevelStatus() == eLevelStatusPlayerTurn &&
           !controller().m_board->isGliding() &&
           std::ranges::none_of(kInFront, [&](const char* name) { return game.sees(name); });
}

std::vector<const cPicture*> controlsOnScreen(const GameHost& game) {
    std::vector<const cPicture*> controls;
    collectControls(game.scene(), controls);
    return controls;
}

std::string describeScreen(const GameHost& game) {
    std::string text = engine::concat("status ", int{controller().getLevelStatus()}, ", screens");
    for (const auto& screen : cLevel::getInstance()->children()) {
        if (screen->isVisible() && !screen->name().empty()) text += ' ' + screen->name();
    }
    text += ", controls";
    for (const cPicture* const control : controlsOnScreen(game)) {
        if (!control->name().empty()) text += ' ' + control->name();
    }
    return text;
}

void findWayToLevel(GameHost& game) {
    findWay(
        game, "a level", [&] { return isFreeToMove(game); },
        [&] { act(game, "xml/prestartmenu.xml>Play", newestLevelOnMap()); });
}

void findWayToPortal(GameHost& game) {
    findWay(
        game, "the portal", [&] { return game.sees(kPortalMenu) && !game.sees(kShop); },
        [&] { act(game, "xml/prestartmenu.xml>Exit", "teleport"); });
}
