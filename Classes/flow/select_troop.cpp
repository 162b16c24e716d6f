/*
 * Runs the bar beside the board during a level: bonuses, target icons, sleep counter and the add
 * menu. A table links each bonus button to its stock, its unlocking level, its shop offer and its
 * effect on the board, and a tap either spends one from the profile or opens the shop. Two flags
 * govern input: m_paused makes taps do nothing, and m_add_menu_open keeps the bonus buttons
 * disabled while the board is paused. ShowMenu lifts the pause that clear sets.
 */
#include "flow/select_troop.h"

#include "board/board.h"
#include "board/bonus.h"
#include "flow/game_play_menu.h"
#include "flow/level.h"
#include "framework/music_control.h"
#include "framework/profile.h"
#include "framework/screen_builder.h"
#include "meta/buy_gold_menu.h"

namespace {

// The first two members point into cProfile, so one piece of code can read and spend any of the
// three stocks.
struct sBarBonus {
    int cProfile::*stock;
    int cProfile::*first_level;
    eBuyBonusType offer;
    eBonusShowStatus effect;
    Vec2 place_at_4_by_3;
};

// In the order of the buttons.
constexpr std::array<sBarBonus, 3> kBonuses{{
    {&cProfile::count_sleep,
     &cProfile::open_bonus_sleep,
     eBuyBonusSleep,
     eBonusShowSleep,
     {50, 26}},
    {&cProfile::count_molnia,
     &cProfile::open_bonus_molnia,
     eBuyBonusMolnia,
     eBonusShowBall,
     {50, 70}},
    {&cProfile::count_plusodin,
     &cProfile::open_bonus_plusodin,
     eBuyBonusPlusOdin,
     eBonusShowPlus,
     {50, 114}},
}};

constexpr float kButtonScaleAt4By3 = 0.8F;
constexpr Vec2 kSleepCounterAt4By3{40, 160};
constexpr std::array<Vec2, 4> kTargetPlaces{{{15, 208}, {15, 235}, {39, 208}, {39, 235}}};
constexpr int kSwitchOnFrame = 0;
constexpr int kSwitchOffFrame = 2;

cSelectTroop& bar() { return *cLevel::getInstance()->m_hud; }

bool isPlayerTurn() { return cLevel::getInstance()->getLevelStatus() == eLevelStatusPlayerTurn; }

// The first level itself counts: with a first level of 12, the bonus is locked on global level 11
// and open on 12.
bool isUnlocked(const sBarBonus& bonus) {
    const cLevel& controller = *cLevel::getInstance();
    return controller.m_current_cell.global >= controller.m_profile->*bonus.first_level;
}

// The bar can be cleared or its menu closed while there is no board, hence the test.
void pauseBoard(bool paused) {
    if (cBoard* const board = cLevel::getInstance()->m_board) board->SetPauseGamePlay(paused);
}

}  // namespace

// Parents come before their children: the gauges and the add menu must be loaded before the parts
// that hang on their sprites. m_exit gets no click handler here, since it is left to the
// controller.
bool cSelectTroop::loadFromXML(const std::string& path) {
    const cScreenBuilder screen(path);
    screen.loadPanel(*this);
    m_music = screen.sound("Music");
    m_win_music = screen.sound("WinMusic");
    m_shadow = screen.picture("Shadow", *this).invisible();
    m_gauges = screen.picture("Gauges", sprite());
    m_share_back = screen.picture("Shar_back", m_gauges->sprite());
    m_share_up = screen.picture("Shar_up", m_gauges->sprite());
    m_share_text = screen.text("yellow_txt", m_gauges->sprite());
    m_bonus_buttons = {
        screen.button("button_sleep", sprite()).onClick(ClickPlayerBonusSleep),
        screen.button("button_molnia", sprite()).onClick(ClickPlayerBonusMolnia),
        screen.button("button_plusodin", sprite()).onClick(ClickPlayerBonusPlusOdin)};
    m_sleep_counter = screen.picture("NumberSleep", sprite()).invisible();
    m_star = screen.picture("star", m_gauges->sprite());
    m_menu_button = screen.button("menu", sprite()).shown().onClick(ClickOpenMenuAdd);
    m_add_menu = screen.picture("menu_add", sprite()).hidden();
    m_music_switch = screen.picture("button_music", m_add_menu->sprite()).onClick(ClickMusic);
    m_exit = screen.button("button_exit", m_add_menu->sprite());
    m_sound_switch = screen.picture("button_sound", m_add_menu->sprite()).onClick(ClickSound);
    m_points_text = screen.text("player_points", m_gauges->sprite());
    m_target_icons = screen.templates("Win_Type", sprite());
    if (isNearFourByThree()) fitNearFourByThree();
    return true;
}

void cSelectTroop::fitNearFourByThree() {
    for (std::size_t i = 0; i < kBonuses.size(); ++i) {
        m_bonus_buttons[i]->setRestingScale(kButtonScaleAt4By3);
        m_bonus_buttons[i]->sprite().setPosition(kBonuses[i].place_at_4_by_3);
    }
    // The counter gets its place through the end of its transition, whereas the buttons are moved
    // directly.
    m_sleep_counter->transition().position.end = kSleepCounterAt4By3;
}

void cSelectTroop::ShowMenu() {
    showPicture();
    m_paused = false;
    // Needs the bar to be visible already, or the turn would be skipped.
    updateOrient(cLevel::getInstance()->layoutAngle());
    for (std::size_t i = 0; i < kBonuses.size(); ++i) {
        m_bonus_buttons[i]->setVisible(isUnlocked(kBonuses[i]));
    }
    m_music.Play();
    // This sets the captions whoever's turn it is. The next call then disables the buttons if the
    // player is not to move; on its own it would leave the captions as they were.
    updateBonus();
    showPlayerTurn(isPlayerTurn());
}

void cSelectTroop::HideMenu() {
    hidePicture();
    m_music.Stop();
}

// The buttons are drawn lying on their side.
void cSelectTroop::updateOrient(float angle) {
    if (!isVisible()) return;
    // At an angle of 0 the buttons are turned by 90 degrees, and at 90 by 180.
    for (cButton* button : m_bonus_buttons) button->sprite().setRotation(angle + 90);
    for (cPicture* picture : {m_gauges, m_sleep_counter, m_music_switch, m_sound_switch}) {
        picture->sprite().setRotation(angle);
    }
    // Stands outside the loop because m_exit is a cButton*, and a braced list in a range-based for
    // needs a single element type.
    m_exit->sprite().setRotation(angle);
    for (cPicture* icon : m_target_icons) icon->sprite().setRotation(angle);
}

void cSelectTroop::clear() {
    for (cPicture* icon : m_target_icons) icon->hidePicture();
    m_sleep_counter->hidePicture();
    m_star->setPictureFrame(0);
    // Has to work on an open menu to release the board, which closeAddMenu does only while
    // m_add_menu_open is set.
    closeAddMenu();
    m_paused = true;
}

// A type has one icon, so a second call with the same type moves that icon to the new place.
void cSelectTroop::setTargets(int place, int type) {
    const auto place_index = static_cast<std::size_t>(place);
    const auto icon_index = static_cast<std::size_t>(type);
    // Negative arguments turn into huge indexes in the casts above and are rejected here too.
    // Place 3 is the last valid one.
    if (place_index >= kTargetPlaces.size() || icon_index >= m_target_icons.size()) return;
    cPicture& icon = *m_target_icons[icon_index];
    icon.showPicture();
    icon.sprite().setPosition(kTargetPlaces[place_index]);
    icon.setClickUpDownMoveCancell(ClickOpenShowTarget, ePictureClickUp);
}

void cSelectTroop::showSleepNumber(bool show, int turns) {
    // The picture is shown or hidden only when its state changes, so repeated calls with a new
    // number of turns just update the caption.
    if (show && !m_sleep_counter->isVisible()) m_sleep_counter->showPicture();
    if (!show && m_sleep_counter->isVisible()) m_sleep_counter->hidePicture();
    m_sleep_counter->setCaption(turns);
}

// An open add menu outweighs the player's turn: a call with true then still disables the buttons.
// closeAddMenu asks for the turn again, so nothing is lost.
void cSelectTroop::showPlayerTurn(bool playerTurn) {
    if (playerTurn && !m_add_menu_open) return updateBonus();
    for (cButton* button : m_bonus_buttons) button->setStatus(eButtonDisable);
}

// Looks at stock and unlocking only, not at the turn. An empty stock keeps its button enabled with
// a "+", because a tap on it leads to the shop.
void cSelectTroop::updateBonus() {
    for (std::size_t i = 0; i < kBonuses.size(); ++i) {
        const int stock = cProfile::getInstance()->*kBonuses[i].stock;
        m_bonus_buttons[i]->setStatus(isUnlocked(kBonuses[i]) ? eButtonNormal : eButtonDisable);
        m_bonus_buttons[i]->setCaption(stock > 0 ? std::to_string(stock) : "+");
    }
}

// With a stock of 1, a tap lowers it to 0, saves, changes the caption to "+" and plays the effect;
// the next tap opens the shop instead. The turn, the pause and the lock are tested here again,
// whatever the button's status is.
void cSelectTroop::useBonus(std::size_t index) {
    const sBarBonus& bonus = kBonuses[index];
    if (!isPlayerTurn() || m_paused || !isUnlocked(bonus)) return;
    cLevel& controller = *cLevel::getInstance();
    int& stock = controller.m_profile->*bonus.stock;
    if (stock < 1) return controller.m_shop->ShowBuyBonusMenu(bonus.offer);

    // stock is a reference into the profile, so the decrement must come before the save and the
    // refresh of the captions.
    --stock;
    controller.m_profile->saveProgress();
    updateBonus();

    controller.m_board->playBarBonus(bonus.effect);
}

// Does not look at m_paused; the menu button's handler tests that before it calls.
void cSelectTroop::ShowAddMenu() {
    if (m_add_menu_open) {
        closeAddMenu();
    } else {
        openAddMenu();
    }
}

void cSelectTroop::openAddMenu() {
    m_add_menu_open = true;
    m_exit->showPicture();
    for (cPicture* part : {m_add_menu, m_music_switch, m_sound_switch, m_shadow})
        part->showPicture();
    showSwitches();
    pauseBoard(true);
    showPlayerTurn(false);
}

void cSelectTroop::closeAddMenu() {
    if (!m_add_menu_open) return;
    // Must be cleared before showPlayerTurn below, which would otherwise take the menu for open
    // and leave the bonus buttons disabled.
    m_add_menu_open = false;
    m_exit->hidePicture();
    for (cPicture* part : {m_add_menu, m_music_switch, m_sound_switch}) part->hidePicture();
    m_shadow->setVisible(false);
    pauseBoard(false);
    showPlayerTurn(isPlayerTurn());
}

// Reads the state back from the music control, so the pictures match it both on opening and after
// a tap on a switch.
void cSelectTroop::showSwitches() {
    const cMusicControl& control = *cMusicControl::getInstance();
    m_music_switch->setPictureFrame(control.isMusicPlayEnable() ? kSwitchOnFrame : kSwitchOffFrame);
    m_sound_switch->setPictureFrame(control.isSoundPlayEnable() ? kSwitchOnFrame : kSwitchOffFrame);
}

// The numbers are rows of kBonuses and must follow the order in which loadFromXML stores the
// buttons.
void cSelectTroop::ClickPlayerBonusSleep(const sClick&) { bar().useBonus(0); }
void cSelectTroop::ClickPlayerBonusMolnia(const sClick&) { bar().useBonus(1); }
void cSelectTroop::ClickPlayerBonusPlusOdin(const sClick&) { bar().useBonus(2); }

void cSelectTroop::ClickOpenMenuAdd(const sClick&) {
    if (!bar().m_paused) bar().ShowAddMenu();
}

void cSelectTroop::ClickOpenShowTarget(const sClick&) {
    if (!bar().m_paused) cLevel::getInstance()->m_targets_panel->ReShowMenu();
}

void cSelectTroop::ClickMusic(const sClick&) {
    cMusicControl::getInstance()->setMusicMute();
    bar().showSwitches();
}

void cSelectTroop::ClickSound(const sClick&) {
    cMusicControl::getInstance()->setSoundMute();
    bar().showSwitches();
}
