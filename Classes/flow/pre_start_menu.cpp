/*
 * Decides what stands between the choice of a level and its start. ShowMenu tests a chain of
 * conditions and opens a single menu, with the start dialog as the last branch. showDialog keeps a
 * copy of the cell, shows the stars from the controller's best result and reads the level's file
 * for its bonuses; Play then starts the level from that copy. The world is paused while the dialog
 * is up, and HideMenu releases it.
 */
#include "flow/pre_start_menu.h"

#include <algorithm>

#include "board/board.h"
#include "engine/log.h"
#include "flow/level.h"
#include "framework/pause.h"
#include "framework/profile.h"
#include "framework/screen_builder.h"
#include "meta/buy_gold_menu.h"
#include "meta/fortune_menu.h"
#include "meta/like_menu.h"
#include "meta/map_right_menu.h"
#include "meta/sunduk_menu.h"
#include "meta/teleport_menu.h"

namespace {

constexpr int kDialogZ = 500;
constexpr int kMostGoldForOffer = 19;
constexpr int kLevelsBetweenOffers = 10;
constexpr int kLevelsBetweenInvitations = 15;

bool isWheelTutorialDue(const cProfile& profile) {
    return profile.TotalPoints >= cFortuneMenu::kSpinPrice && profile.HelpFortune <= 0;
}

// Nineteen gold still qualifies, twenty does not. The level test is strict: after an offer at
// level 5, 5 + 10 < 15 is false, so the next one can come at level 16.
bool isOfferDue(const cProfile& profile) {
    return profile.Gold <= kMostGoldForOffer &&
           profile.OffMenuLastLevel + kLevelsBetweenOffers < profile.Level;
}

// Each page that the player has opened makes the invitation rarer.
bool isInvitationDue(const cProfile& profile) {
    // With the last invitation at level 20 and LikeMenuClk at 0, the limit is 20 + 15 * 1 = 35 and
    // level 36 is the first to qualify. With LikeMenuClk at 2 it is 20 + 15 * 3 = 65, so level 66.
    return profile.LikeMenuLastLevel + kLevelsBetweenInvitations * (1 + profile.LikeMenuClk) <
           profile.Level;
}

}  // namespace

bool cPreStartMenu::loadFromXML(const std::string& path) {
    const cScreenBuilder screen(path);
    loadPanelWithLight(screen);
    setZOrder(kDialogZ);
    m_play = screen.button("Play", sprite()).hidden().onClick(ClickPlay);
    m_exit = screen.button("Exit", sprite()).hidden().onClick(ClickExit);
    m_stars = {screen.picture("Star", sprite()).hidden(),
               screen.picture("Star1", sprite()).hidden(),
               screen.picture("Star2", sprite()).hidden()};
    // The elements are numbered from 1, so the seven places are BonusPlace1 to BonusPlace7.
    for (int number = 1; cPicture * &place : m_bonus_places) {
        place = screen.picture(engine::concat("BonusPlace", number++).c_str(), sprite()).hidden();
    }
    m_level_numbers = screen.text("level_numbers", sprite());
    m_bonus_looks = screen.templates("Bonus_Type", *this);
    return true;
}

// The first condition that holds wins, so the order of the branches is their priority. Even with
// skipOffers set, the wheel's tutorial, the gold offer, the invitation and the lack of lives still
// come before the dialog.
void cPreStartMenu::ShowMenu(const sLevelCell& cell, bool skipOffers) {
    const cLevel& controller = *cLevel::getInstance();
    cProfile& profile = *controller.m_profile;
    if (cell.level >= kLevelsPerWorld) {
        controller.m_teleport_menu->ShowMenu();
    } else if (isWheelTutorialDue(profile)) {
        // HideMenu unpauses the world, so the pause has to follow it; in the other order the
        // tutorial would open over an unpaused world.
        HideMenu();
        controller.m_side_menu->setPauseWorld();
        controller.m_fortune_menu->ShowMenuHelp();
    } else if (isOfferDue(profile)) {
        // Recorded before the shop opens, so that the next call at this level finds the offer no
        // longer due and goes on to the later conditions.
        profile.OffMenuLastLevel = profile.Level;
        profile.saveProgress();
        controller.m_shop->ShowBuyOffMenu();
    } else if (!skipOffers && cell.chest_enabled && !cell.chest_opened) {
        controller.m_chest_menu->ShowMenu(cell);
    } else if (!skipOffers && cell.wheel_enabled && !cell.wheel_used) {
        controller.m_fortune_menu->ShowMenu(cell);
    } else if (isInvitationDue(profile)) {
        controller.m_like_menu->ShowMenu(cell);
    } else if (profile.Life <= 0) {
        controller.m_shop->ShowNoMoreLifeMenu(cell);
    } else {
        showDialog(cell);
    }
}

void cPreStartMenu::showDialog(const sLevelCell& cell) {
    m_cell = cell;
    const cLevel& controller = *cLevel::getInstance();
    controller.m_side_menu->setPauseWorld();
    showPicture();
    m_play->showPictureAfterAnotherPicture(*this, 0);
    m_exit->showPictureAfterAnotherPicture(*this, 0);
    m_shadow->showPicture();
    m_light->showPicture();

    const int stars = controller.bestStars(m_cell);
    if (stars > 0) m_stars[0]->showPictureAfterAnotherPicture(*this, 0);
    if (stars > 1) m_stars[1]->showPictureAfterAnotherPicture(*this, 0);
    if (stars > 2) m_stars[2]->showPicture();

    m_level_numbers->setText(levelNumbers(m_cell.world, m_cell.level));
    m_level_numbers->setVisible(true);
    loadStartFromXML(m_cell.level_path);
    updateOrient(controller.m_angle);
}

// Gives one place to each bonus type, in the order of first appearance. Types 3, 3, 1 fill the
// first two places with looks 3 and 1, and the other five stay hidden. Types beyond the seventh
// are not shown.
void cPreStartMenu::loadStartFromXML(const std::string& level_path) {
    const auto level = cXml::loadXML(level_path, cBoard::kLevelNeeds);
    std::vector<std::size_t> kinds;
    for (const cXmlNode& bonus : level->getNode("Board").getElem("Bonus").children()) {
        // The board leaves out a bonus that stands on no cell, and so offers none.
        if (!cBoard::recordCell(bonus)) continue;
        const auto kind = static_cast<std::size_t>(bonus.get<int>("Type"));
        // A negative type has become a huge number in the cast, so this one comparison rejects it
        // as well as a type that has no look.
        if (kind >= m_bonus_looks.size() || std::ranges::count(kinds, kind) > 0) continue;
        kinds.push_back(kind);
    }
    for (std::size_t i = 0; i < std::min(kinds.size(), m_bonus_places.size()); ++i) {
        m_bonus_places[i]->setPicture(*m_bonus_looks[kinds[i]]);
        m_bonus_places[i]->showPicture();
        m_bonus_places[i]->setRandomFrame();
    }
}

void cPreStartMenu::HideMenu() {
    cLevel::getInstance()->m_side_menu->setUnPauseWorld();
    hidePanel();
    m_play->hidePicture();
    m_exit->hidePicture();
    for (cPicture* star : m_stars) star->hidePicture();
    // All the places are cleared, because the next level may have fewer bonuses and fills only as
    // many as it needs.
    for (cPicture* place : m_bonus_places) place->hidePicture();
    m_level_numbers->setVisible(false);
}

void cPreStartMenu::ClickPlay(const sClick& click) {
    click.sender.setVisible(false);
    cPause::getInstance()->unPause();
    cLevel& controller = *cLevel::getInstance();
    // The pointer leads to the dialog's own m_cell, which the next showDialog overwrites.
    controller.runSinglePlayer(&controller.m_start_dialog->m_cell, false);
}

void cPreStartMenu::ClickExit(const sClick&) {
    cLevel::getInstance()->m_start_dialog->HideMenu();
    cPause::getInstance()->unPause();
}
