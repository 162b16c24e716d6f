/*
 * Runs the chest dialog for a chest on the way to a level and for the daily chest, told apart by
 * whether m_cell holds a cell. Both ways in go through showPanel and, unless the daily chest is
 * not yet due, on to offerChests, which draws the prizes before the player chooses. openChest pays
 * out and saves at once, then reveals what each chest held. Leaving hides the dialog and hands
 * m_cell to goOnTo.
 */
#include "meta/sunduk_menu.h"

#include <algorithm>
#include <cstdlib>

#include "framework/screen_builder.h"
#include "meta/clocks.h"
#include "meta/map_right_menu.h"
#include "meta/shortcuts.h"
#include "meta/world.h"

using namespace meta;

namespace {

constexpr int kZOrder = 500;
constexpr float kPrizeLightSpeed = -24;
constexpr float kPulseTime = 0.5F;
constexpr float kPulseScale = 1.1F;

// In seconds after the panel has come up, or after a chest is opened.
constexpr std::array kCellChestDelays{0.1F, 0.2F, 0.3F};
// One delay for each chest, from left to right in m_chests.
constexpr std::array kDailyChestDelays{0.3F, 0.5F, 0.7F};
constexpr float kCellRiddleDelay = 0.4F;
constexpr float kPrizeDelay = 0.5F;
// A row for each chest that may be chosen.
constexpr std::array kContentDelays{
    std::array{0.2F, 1.0F, 1.5F},
    std::array{1.0F, 0.2F, 1.5F},
    std::array{1.5F, 1.0F, 0.2F},
};

// Gives the static click handlers their menu, which the controller must hold by then.
cSundukMenu& chestMenu() { return *controller().m_chest_menu; }

// The daily chest holds more kinds as the player advances.
int dailyKindCount(int level) {
    // The highest level is tested first. Kinds count from 0, so each result is the last kind
    // allowed plus one: level 15 gives 5 + 1 = 6, which is kinds 0 to 5.
    if (level >= 30) return kPrizeKindCount;
    if (level >= 20) return ePrizeMolnia3 + 1;
    if (level >= 15) return ePrizeGold15 + 1;
    return ePrizeSleep3 + 1;
}

// The chests have a generator of their own, so that they do not disturb the board's draws.
ePrizeKind drawPrize(int kind_count) {
    // The clamp keeps the divisor between 1 and the number of kinds, so a count of 0 can't divide
    // by zero and a large one can't leave the prize table.
    const auto kind =
        static_cast<ePrizeKind>(lrand48() % std::clamp(kind_count, 1, kPrizeKindCount));
    // Chests pay no gold; such a draw turns into five lives. With six kinds, three of the six
    // possible draws therefore end as ePrizeLives5.
    return kind == ePrizeGold10 || kind == ePrizeGold15 ? ePrizeLives5 : kind;
}

}  // namespace

bool cSundukMenu::loadFromXML(const std::string& path) {
    const cScreenBuilder screen(path);
    loadPanelWithLight(screen);
    setZOrder(kZOrder);
    m_play = screen.button("Play", sprite()).hidden().onClick(ClickExit);
    m_exit = screen.button("Exit", sprite()).hidden().onClick(ClickExit);
    m_riddle = screen.picture("Vopros", sprite()).hidden();
    m_choose_text = screen.text("youchois_txt", sprite());
    m_daily_text = screen.text("daybonus_txt", sprite()).invisible();
    m_available_text = screen.text("available_txt", sprite()).invisible();
    m_time_text = screen.text("time_txt", sprite()).invisible();
    m_chests[0] = screen.picture("sunduk_one", sprite()).hidden().onPress(ClickSunduk1);
    m_chests[1] = screen.picture("sunduk_two", sprite()).hidden().onPress(ClickSunduk2);
    m_chests[2] = screen.picture("sunduk_three", sprite()).hidden().onPress(ClickSunduk3);
    m_prize_light = screen.picture("bonus_up_light", sprite()).hidden();
    m_prize = screen.picture("bonus_up", sprite()).hidden();
    m_contents[0] = screen.picture("bonus_one", sprite()).hidden();
    m_contents[1] = screen.picture("bonus_two", sprite()).hidden();
    m_contents[2] = screen.picture("bonus_three", sprite()).hidden();
    // dressAsPrize indexes this list by kind, so the file's order must match ePrizeKind.
    m_prizes = screen.templates("PresentBonus", *this);
    return true;
}

void cSundukMenu::ShowMenu(const sLevelCell& cell) {
    showPanel(cell, kCellRiddleDelay);
    offerChests(*m_choose_text, cell.chest_size, kCellChestDelays);
    m_pulse = true;
}

void cSundukMenu::ShowMenuBonusInDay() {
    showPanel(std::nullopt, 0);
    // The daily chest keeps its own title, so that it is not taken for a chest of the trail.
    if (secondsToDailyChest() <= 0) {
        offerChests(*m_daily_text, dailyKindCount(profile().Level), kDailyChestDelays);
        return;
    }
    // Before the chest is due, nothing is drawn and no chest appears, just the title and the
    // countdown.
    for (cText* const text : {m_time_text, m_daily_text, m_available_text}) text->setVisible(true);
    m_time_text->setText(dailyChestText());
}

void cSundukMenu::showPanel(const std::optional<sLevelCell>& cell, float riddle_delay) {
    // The side tabs stay off while the dialog holds the map. resumeMap turns them on again when
    // the player goes back to it.
    controller().m_side_menu->setPauseWorld();
    // addBonus reads it to decide what to mark as used, and ClickExit to decide where to go.
    m_cell = cell;
    showPicture();
    m_exit->showPictureAfterAnotherPicture(*this, 0);
    m_shadow->showPictureAfterAnotherPicture(*this, 0);
    m_riddle->showPictureAfterAnotherPicture(*this, riddle_delay);
    m_light->showPicture();
    updateOrient(controller().m_angle);
}

void cSundukMenu::offerChests(cText& title, int kind_count, const Delays& delays) {
    title.setVisible(true);
    for (int i = 0; i < kChestCount; ++i) {
        // Each chest's prize is settled before the choice, so the reveal can show what the other
        // two held.
        m_draw[i] = drawPrize(kind_count);
        m_chests[i]->showPictureAfterAnotherPicture(*this, delays[i]);
    }
}

// Hides the parts of both modes, whichever was open, so that the next opening starts without
// leftovers.
void cSundukMenu::HideMenu() {
    hidePanel();
    for (cButton* const button : {m_play, m_exit}) button->hidePicture();
    for (cPicture* const part : {m_riddle, m_prize, m_prize_light}) part->hidePicture();
    for (cPicture* const chest : m_chests) chest->hidePicture();
    for (cPicture* const content : m_contents) content->hidePicture();
    for (cText* const text : {m_choose_text, m_daily_text, m_available_text, m_time_text}) {
        text->setVisible(false);
    }
}

void cSundukMenu::openChest(int chosen) {
    // Paid and saved before the reveal begins, so leaving during the animation loses nothing.
    addBonus(m_draw[chosen]);
    m_riddle->hidePicture();
    dressAsPrize(*m_prize, m_prizes, m_draw[chosen]);
    m_prize->showPictureAfterAnotherPicture(*this, kPrizeDelay);
    m_prize_light->showPictureAfterAnotherPicture(*this, kPrizeDelay);
    for (int i = 0; i < kChestCount; ++i) {
        m_chests[i]->hidePicture();
        dressAsPrize(*m_contents[i], m_prizes, m_draw[i]);
        // The chosen chest reveals its content first. For the middle one that is at 0.2 s, then
        // the left at 1.0 s and the right at 1.5 s.
        m_contents[i]->showPictureAfterAnotherPicture(*this, kContentDelays[chosen][i]);
    }
    m_play->showPicture();
}

void cSundukMenu::addBonus(ePrizeKind kind) {
    // A trail chest is marked in the profile and on the map by its cell. The daily chest has no
    // cell, so its time is updated instead.
    if (m_cell) {
        profile().updateSunduk(m_cell->world, m_cell->level);
        controller().m_world->updateSunduk(*m_cell);
    } else {
        profile().updateTimeDayBonus();
    }
    givePrize(kind);
    // In one save with the chest's marks, which no close of the game can split.
    profile().saveProgress();
}

void cSundukMenu::updateVisible(float dt) {
    m_prize_light->turnBy(kPrizeLightSpeed * dt);
    if (m_pulse) stepPulse(dt);
    // An open countdown stops at its last second. The chests come with the next opening.
    if (m_time_text->isVisible() && secondsToDailyChest() >= 1) {
        m_time_text->setText(dailyChestText());
    }
}

void cSundukMenu::stepPulse(float dt) {
    m_pulse_time += dt;
    // The pulse moves on after each half second, through chests 0, 1, 2 and back to 0.
    if (m_pulse_time > kPulseTime) {
        m_pulse_time = 0;
        m_pulse_index = (m_pulse_index + 1) % kChestCount;
    }
    for (int i = 0; i < kChestCount; ++i) {
        // The other chests are set back to 1 in the same pass, so just one is enlarged at a time.
        m_chests[i]->sprite().setScale(i == m_pulse_index ? kPulseScale : 1);
    }
}

void cSundukMenu::ClickSunduk1(const sClick&) { chestMenu().openChest(0); }
void cSundukMenu::ClickSunduk2(const sClick&) { chestMenu().openChest(1); }
void cSundukMenu::ClickSunduk3(const sClick&) { chestMenu().openChest(2); }

// Serves both Play and Exit. HideMenu does not touch m_cell, so the way on is still known after
// it.
void cSundukMenu::ClickExit(const sClick&) {
    chestMenu().HideMenu();
    goOnTo(chestMenu().m_cell);
}
