/*
 * Holds the small steps that the menus share: leaving for the map or a level, telling taps from
 * drags, and paying.
 */
#include "meta/shortcuts.h"

#include <cmath>

#include "flow/pre_start_menu.h"
#include "framework/pause.h"
#include "meta/map_right_menu.h"

namespace meta {

void resumeMap() {
    if (controller().m_side_menu) controller().m_side_menu->setUnPauseWorld();
    controller().m_pause->unPause();
}

void goOnTo(const std::optional<sLevelCell>& level) {
    level ? controller().m_start_dialog->ShowMenu(*level, true) : resumeMap();
}

bool isDrag(Vec2 travel) {
    constexpr float kLongestTap = 12;
    // A travel of (9, 9) is about 12.7 long and counts as a drag, while exactly 12 is still a tap.
    return std::hypot(travel.x, travel.y) > kLongestTap;
}

bool payGold(int price) {
    if (profile().Gold < price) return false;
    profile().Gold -= price;
    return true;
}

}  // namespace meta
