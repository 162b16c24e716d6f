// The hand that leads the player through a tutorial level, a help page at each stop.

#include <algorithm>
#include <utility>

#include "board/board.h"
#include "engine/engine.h"
#include "flow/help_menu.h"
#include "flow/level.h"

namespace {

// Off the player's lower left corner.
constexpr Vec2 kHandStart{-250, -250};
constexpr Vec2 kHandAboveCell{0, 50};
constexpr float kHandLift = 150;
constexpr float kHandFlightTime = 1;

engine::Affine turning(float degrees) { return engine::Affine::place({}, degrees, {1, 1}); }

Vec2 pointAt(const sHandPlace& place, float angle) {
    return place.anchor + turning(angle).applyToDirection(place.offset);
}

}  // namespace

void cBoard::showHandHelp() {
    if (m_help_targets.empty()) return;
    m_help_index = 0;
    // The screen's corner, turned about the screen's middle as the player sees it.
    const Vec2 middle = engine::view().visibleSize().half();
    m_hand_to = {middle, kHandStart - middle};
    pointHandAtTarget();
}

bool cBoard::changeTargetHelpHand(sGridPos at, bool force) {
    if (m_help_index >= m_help_targets.size()) return false;
    cHelpMenu& help = *cHelpMenu::getInstance();
    const sHelpHandTarget& target = m_help_targets[m_help_index];
    if (force || at == target.cell) {
        help.HideMenu(target.page);
        if (++m_help_index < m_help_targets.size()) {
            pointHandAtTarget();
        } else {
            m_hand_time.reset();
            help.hand().hidePicture();
        }
    }
    return help.chkPauseTurn();
}

void cBoard::pointHandAtTarget() {
    cHelpMenu& help = *cHelpMenu::getInstance();
    const sHelpHandTarget& target = m_help_targets[m_help_index];
    m_hand_from = std::exchange(m_hand_to, {cell(target.cell).pos, kHandAboveCell});
    m_hand_time = 0;
    placeHelpHand();
    help.ShowMenu(target.page);
    if (help.chkShowHand(target.page)) {
        help.hand().showPicture();
    } else {
        help.hand().hidePicture();
    }
}

void cBoard::updateHelpHand(float dt) {
    if (!m_hand_time) return;
    const bool arrived = (*m_hand_time += dt) > kHandFlightTime;
    placeHelpHand();
    // It taps only once it has arrived.
    cHelpMenu::getInstance()->hand().setPlayAnimation(arrived);
    if (arrived) m_hand_time.reset();
}

// Both ends and the arc are taken in the player's frame, so that the hand rises towards the top
// of the screen as the player holds it, and stands on the player's side of its cell.
void cBoard::placeHelpHand() {
    if (m_help_index >= m_help_targets.size()) return;
    const float angle = cLevel::getInstance()->layoutAngle();
    const float progress = m_hand_time ? std::min(*m_hand_time / kHandFlightTime, 1.0F) : 1;
    const engine::Affine to_player = turning(-angle);
    const Vec2 on_arc = pointOnArc(to_player.apply(pointAt(m_hand_from, angle)),
                                   to_player.apply(pointAt(m_hand_to, angle)), kHandLift, progress);
    engine::Node& hand = cHelpMenu::getInstance()->hand().sprite();
    hand.setPosition(turning(angle).apply(on_arc));
    hand.setRotation(angle);
}
