/*
 * Runs the shop as one node with several panels, of which one at most is open. Opening a panel
 * closes the one before, shows the shared shadow and the panel's parts, and then lets the panel
 * dress itself. An answer to the player may cover a panel, which is remembered and reopened on
 * dismissal. Return flags set on the way to the gold shop decide where leaving it leads.
 */
#include "meta/buy_gold_menu.h"

#include <algorithm>
#include <utility>

#include "flow/menu_game_over.h"
#include "framework/dialog.h"
#include "framework/screen_builder.h"
#include "meta/map_right_menu.h"
#include "meta/shortcuts.h"
#include "meta/teleport_menu.h"

using namespace meta;

namespace {

constexpr int kZOrder = 600;
constexpr float kLifeRefreshTime = 1;

// Clears the flag in any case: one whose screen is gone must not wait for a later visit.
bool takeReturn(bool& flag, bool screen_exists) {
    return std::exchange(flag, false) && screen_exists;
}

}  // namespace

cBuyGoldMenu::cBuyGoldMenu() { setZOrder(kZOrder); }

bool cBuyGoldMenu::loadFromXML(const std::string& path) {
    const cScreenBuilder screen(path);
    setName(path);
    m_shadow = screen.picture("Shadow", *this).hidden();
    loadPackPanels(screen);
    loadStorePanels(screen);
    loadBonusPanel(screen);
    loadNoLivesPanel(screen);
    scheduleUpdate();
    listenToTouches();
    return true;
}

engine::Node& cBuyGoldMenu::loadBack(const cScreenBuilder& screen, ePanel panel, const char* name) {
    m_panels[panel].back = screen.picture(name, *this).hidden();
    // The back's sprite becomes the parent of the panel's widgets, so placing it moves them all.
    return m_panels[panel].back->sprite();
}

void cBuyGoldMenu::swallow(engine::TouchEvent& touch) const {
    if (m_open != eNoPanel) touch.stopPropagation();
}

// A panel that is asked for while the player reads an answer waits until that is dismissed.
void cBuyGoldMenu::show(ePanel panel) {
    if (controller().m_side_menu) controller().m_side_menu->setPauseWorld();
    if (showsAnswer()) {
        m_under_answer = panel;
    } else {
        open(panel);
    }
}

// An answer may come over any screen, so it pauses nothing that it would have to resume.
void cBuyGoldMenu::showAnswer(ePanel panel) {
    // A second answer over a first keeps the panel noted earlier; otherwise dismissing it would
    // bring back the old answer.
    if (!showsAnswer()) m_under_answer = m_open;
    open(panel);
}

void cBuyGoldMenu::open(ePanel panel) {
    close();
    m_open = panel;
    setVisible(true);
    m_shadow->showPicture();
    m_panels[panel].back->showPicture();
    for (cPicture* const part : m_panels[panel].parts) part->showPicture();
    if (panel == ePacks || panel == eOffer) showPrices();
    if (panel == eBonus) dressBonusPanel();
    if (panel == eNoLives) dressNoLivesPanel();
    // Comes after m_open is set, since only the open panel is placed.
    updateOrient(controller().m_angle);
}

void cBuyGoldMenu::close() {
    if (m_open == eNoPanel) return;
    // Clears the open panel while using its old value as the index. The test above keeps eNoPanel
    // from being used as one.
    m_panels[std::exchange(m_open, eNoPanel)].back->hidePicture();
    m_shadow->hidePicture();
    setVisible(false);
}

void cBuyGoldMenu::dismissAnswer() {
    switch (m_under_answer) {
        case eNoPanel: return close();
        // Once an answer has been read there is nothing left to wait for, so the waiting panel is
        // not shown again.
        case eWait: return leave();
        default: return open(m_under_answer);
    }
}

// Back to whichever menu sent the player for gold.
void cBuyGoldMenu::leave() {
    close();
    const cLevel& game = controller();
    const bool sells_lives = m_bonus_type == eBuyBonusHeart;
    // Lives are sold over the map and the other bonuses within a level, so the screen that must
    // still exist differs. The first flag that holds wins, and the later ones are not looked at.
    if (takeReturn(m_return_bonus, sells_lives ? game.m_world != nullptr : game.m_hud != nullptr)) {
        ShowBuyBonusMenu(m_bonus_type);
    } else if (takeReturn(m_return_trywin, game.m_result_menu)) {
        game.m_result_menu->showTryWinMenu();
    } else if (takeReturn(m_return_nomorelife, game.m_start_dialog)) {
        show(eNoLives);
    } else if (takeReturn(m_return_teleport, game.m_teleport_menu)) {
        game.m_teleport_menu->ShowMenu();
    } else {
        returnToGame();
    }
}

void cBuyGoldMenu::returnToGame() {
    close();
    resumeMap();
}

void cBuyGoldMenu::updateOrient(float angle) {
    if (m_open != eNoPanel) placeInTheMiddle(m_panels[m_open].back->sprite(), angle);
}

void cBuyGoldMenu::update(float dt) {
    // A long stall counts as one step of limited length, so it cannot use up the whole wait at
    // once.
    dt = std::min(dt, cPicture::kLongestStep);
    if (m_open == eWait) {
        m_wait_time -= dt;
        // Leaving closes the waiting panel, which also ends this countdown.
        if (m_wait_time < 0) leave();
    } else if (m_open == eNoLives) {
        m_life_tick += dt;
        // The refresh sets the tick back to 0, so the text is renewed about once a second, not at
        // each frame.
        if (m_life_tick > kLifeRefreshTime) refreshLifeTime();
    }
}
