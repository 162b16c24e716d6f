// The hand that leads the player through a tutorial level, a help page at each stop.

#include <algorithm>

#include "board/board.h"
#include "flow/help_menu.h"

namespace {

constexpr Vec2 kHandStart{-250, -250};
constexpr Vec2 kHandAboveCell{0, 50};
constexpr float kHandLift = 150;
constexpr float kHandFlightTime = 1;

}  // namespace

void cBoard::showHandHelp() {
    if (m_help_targets.empty()) return;
    m_help_index = 0;
    m_hand_to = kHandStart;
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
    m_hand_from = std::exchange(m_hand_to, cell(target.cell).pos + kHandAboveCell);
    m_hand_time = 0;
    help.ShowMenu(target.page);
    if (help.chkShowHand(target.page)) {
        help.hand().showPicture();
    } else {
        help.hand().hidePicture();
    }
}

void cBoard::updateHelpHand(float dt) {
    if (!m_hand_time) return;
    cPicture& hand = cHelpMenu::getInstance()->hand();
    const float progress = (*m_hand_time += dt) / kHandFlightTime;
    hand.sprite().setPosition(
        pointOnArc(m_hand_from, m_hand_to, kHandLift, std::min(progress, 1.0F)));
    // It taps only once it has arrived.
    hand.setPlayAnimation(progress > 1);
    if (progress > 1) m_hand_time.reset();
}
