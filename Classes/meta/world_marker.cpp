// The player's marker on the map, and its walk to the next level.

#include <algorithm>

#include "flow/pre_start_menu.h"
#include "meta/map_right_menu.h"
#include "meta/shortcuts.h"
#include "meta/teleport_menu.h"
#include "meta/world.h"

using namespace meta;

namespace {

constexpr float kMarkerScale = 0.2F;
constexpr Vec2 kMarkerFromCell{-15, 20};
constexpr float kWalksPerSecond = 0.6F;
constexpr float kWalkLift = 25;

// Until the player goes through the portal, the marker waits on the world's last level.
int markerLevel() {
    const int level = profile().Level;
    return profile().OpenWorld < level / kLevelsPerWorld ? level - 1 : level;
}

}  // namespace

void cWorld::placeMarker() {
    const int level = markerLevel();
    for (cPicture* const part : {m_player_def, m_player_ico}) part->sprite().setScale(kMarkerScale);
    if (!m_walking) moveMarkerTo(cellAt(level % kLevelsPerWorld).position);

    if (level / kLevelsPerWorld != profile().World) {
        for (cPicture* const part : {m_player_def, m_player_ico, m_ring}) part->setVisible(false);
        return;
    }
    m_ring->sprite().setPosition(cellAt(profile().toLocalLevel()).position + scrollShift());
    m_ring->setRestingScale(m_icon_scale);
    m_ring->showPicture();
}

void cWorld::moveMarkerTo(Vec2 map_point) {
    for (cPicture* const part : {m_player_def, m_player_ico}) {
        part->setPosition(map_point + scrollShift() + kMarkerFromCell);
    }
}

void cWorld::set_move_profile() {
    m_walking = true;
    m_walk_t = 0;
    set_focus_profile();
    // Or the menu that ends the walk could come up over an open side menu.
    controller().m_side_menu->setPauseWorld();
}

void cWorld::move_profile(float dt) {
    if (!m_walking) return;
    const int goal = profile().toLocalLevel();
    if (goal == 0) {
        m_walking = false;
        controller().m_teleport_menu->ShowMenu();
        return;
    }

    const Vec2 from = m_cells[goal - 1].position;
    const Vec2 to = m_cells[goal].position;
    m_walk_t += kWalksPerSecond * dt;
    m_walking = m_walk_t <= 1;
    scrollBy(kWalksPerSecond * dt * (from.x - to.x));
    moveMarkerTo(pointOnArc(from, to, kWalkLift, std::min(m_walk_t, 1.0F)));
    if (m_walking) return;
    cLevel::pauseWorldForMenu();
    controller().m_start_dialog->ShowMenu(m_cells[goal].record, false);
}
