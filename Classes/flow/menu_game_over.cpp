/*
 * Shows how a level ended and what the player may do next. One menu wears several faces: a win, an
 * offer of a second chance, a defeat and the question of leaving the level. Each show method goes
 * through showFace, which clears the last face, and then reveals its own widgets. A win also
 * starts a count-up that update advances frame by frame. Buying the second chance spends gold,
 * changes the board and hands control back to the turn cycle.
 */
#include "flow/menu_game_over.h"

#include "board/board.h"
#include "engine/log.h"
#include "flow/level.h"
#include "flow/select_troop.h"
#include "framework/profile.h"
#include "framework/screen_builder.h"
#include "meta/buy_gold_menu.h"

namespace {

constexpr float kLightDegreesPerSecond = 54;
// The Next and go-to-map buttons are drawn lying on their side.
constexpr float kButtonRotation = 90;

// The second chance is offered for a share in this range, in percent.
constexpr int kLowestShareForOffer = 21;
constexpr int kHighestShareForOffer = 59;
constexpr int kSecondChancePrice = 9;
constexpr float kShareRemoved = 0.3F;

}  // namespace

bool cMenuGameOver::loadFromXML(const std::string& path) {
    const cScreenBuilder screen(path);
    screen.loadPanel(*this);
    m_stars = {screen.picture("Star", sprite()).hidden(),
               screen.picture("Star1", sprite()).hidden(),
               screen.picture("Star2", sprite()).hidden()};
    m_restart = screen.button("RestartButton", sprite());
    m_next = screen.button("NextButton", sprite());
    m_light = screen.picture("Light", sprite()).invisible();
    m_goto_map = screen.button("GotoMainButton", sprite());
    // The face pictures stay hidden: showFace lends their look to the menu itself.
    m_win_look = screen.picture("MenuWin", sprite()).hidden();
    m_ribbon = screen.picture("Fortune_levels", sprite()).hidden();
    m_die_look = screen.picture("MenuDie", sprite()).hidden();
    m_try_look = screen.picture("MenuTry", sprite()).hidden();
    // A child of the menu and not of its sprite, so the rotation set on the sprite leaves it
    // unturned.
    m_shadow = screen.picture("Shadow", *this).hidden();
    m_win_sound = screen.sound("Sound_LevelComplete");
    m_try_sound = screen.sound("Sound_LevelTry");
    m_lose_sound = screen.sound("Sound_LevelMinusLife");
    m_total_text = screen.text("win_total_txt", sprite());
    m_buy = screen.button("Buy", sprite()).onClick(ClickShowRemoveBrakkel);
    m_exit = screen.button("Exit", sprite()).onClick(ClickShowDieMenu);
    m_title = screen.text("gameover_up_txt", sprite());
    // Numbers start at 1, so the first line is try_win_line_1_txt, and the screen needs one text
    // for each entry.
    for (int number = 1; cText * &line : m_offer_lines) {
        line = screen.text(engine::concat("try_win_line_", number++, "_txt").c_str(), sprite());
    }
    return true;
}

void cMenuGameOver::ShowMenu(bool won) {
    const cLevel& controller = *cLevel::getInstance();
    controller.m_hud->setPauseShowAddMenu(true);
    const int share = controller.m_board->getPlayerPercent();
    if (won) {
        showWinMenu();
    } else if (share >= kLowestShareForOffer && share <= kHighestShareForOffer) {
        showTryWinMenu();
    } else {
        showDieMenu();
    }
}

void cMenuGameOver::showWinMenu() {
    const cLevel& controller = *cLevel::getInstance();
    const cBoard& board = *controller.m_board;
    showFace(*m_win_look, m_win_sound);
    m_light->showPicture();
    m_ribbon->showPicture();
    for (int i = 0; i < board.getCountStar(); ++i) m_stars[i]->showPicture();
    m_next->sprite().setRotation(kButtonRotation);
    m_next->showPicture();
    m_total_text->setText(0);
    m_total_text->setVisible(true);
    // The score is already in the saved total by now, so this count is for show.
    m_count_up.emplace(controller.m_win_score);
}

// Raises the goal of the count, 5000 and 300 more giving 5300, and adds just the new points to the
// profile. Without a win on show the points are dropped.
void cMenuGameOver::addWinPoints(int points) {
    if (!m_count_up) return;
    m_count_up = cCountUp(m_count_up->score() + points);
    addCapped(cProfile::getInstance()->TotalPoints, points);
    cProfile::getInstance()->saveProgress();
}

void cMenuGameOver::showTryWinMenu() {
    showFace(*m_try_look, m_try_sound);
    m_title->setVisible(true);
    for (cText* line : m_offer_lines) line->setVisible(true);
    m_buy->showPicture();
    m_exit->showPicture();
}

void cMenuGameOver::showDieMenu() {
    showFace(*m_die_look, m_lose_sound);
    m_title->setVisible(true);
    m_restart->showPicture();
}

void cMenuGameOver::showGotoMainMenu() {
    showFace(*m_die_look, m_lose_sound);
    m_goto_map->sprite().setRotation(kButtonRotation);
    m_goto_map->showPicture();
}

void cMenuGameOver::showFace(const cPicture& look, const cMusic& sound) {
    // Must come before the callers show their widgets, or it would hide them again.
    clearFace();
    sound.Play();
    setPicture(look);
    showPicture();
    m_shadow->showPicture();
    // updateOrient skips a hidden menu, so a turn made meanwhile is caught up here.
    sprite().setRotation(cLevel::getInstance()->layoutAngle());
}

void cMenuGameOver::clearFace() {
    for (cButton* button : {m_restart, m_next, m_goto_map, m_buy, m_exit})
        button->setVisible(false);
    for (cPicture* star : m_stars) star->setVisible(false);
    for (cPicture* picture : {m_light, m_ribbon}) picture->setVisible(false);
    for (cText* text : {m_title, m_total_text}) text->setVisible(false);
    for (cText* line : m_offer_lines) line->setVisible(false);
    // Ends the win's updates: update returns early without a count.
    m_count_up.reset();
}

void cMenuGameOver::HideMenu() {
    hidePicture();
    m_shadow->hidePicture();
    clearFace();
}

void cMenuGameOver::updateOrient(float angle) {
    if (isVisible()) sprite().setRotation(angle);
}

void cMenuGameOver::update(float dt) {
    cPicture::update(dt);
    if (!m_count_up) return;
    m_light->turnBy(kLightDegreesPerSecond * dt);
    if (m_count_up->step(dt)) m_total_text->setText(m_count_up->shown());
}

void cMenuGameOver::ClickShowRemoveBrakkel(const sClick&) {
    cLevel& controller = *cLevel::getInstance();
    cProfile& profile = *controller.m_profile;
    controller.m_result_menu->HideMenu();
    // Exactly 9 gold is enough and leaves 0; with 8 the shop opens and nothing is spent.
    if (profile.Gold < kSecondChancePrice) {
        controller.m_shop->m_return_trywin = true;
        return controller.m_shop->ShowBuyMenu();
    }
    profile.Gold -= kSecondChancePrice;
    profile.saveProgress();
    controller.m_hud->setPauseShowAddMenu(false);
    controller.m_board->removeBlackBrakkel(kShareRemoved);
    // Comes after the removal, so that the player's turn is prepared on the changed board. It also
    // leaves the result status, in which stepStatus does nothing.
    controller.setLevelStatus(eLevelStatusToPlayer);
}

void cMenuGameOver::ClickShowDieMenu(const sClick&) {
    cLevel::getInstance()->m_result_menu->showDieMenu();
    cLevel::getInstance()->m_hud->setPauseShowAddMenu(false);
}
