// The five counters that stand in a corner of the map.

#include <algorithm>

#include "engine/log.h"
#include "framework/screen_builder.h"
#include "meta/buy_gold_menu.h"
#include "meta/clocks.h"
#include "meta/fortune_menu.h"
#include "meta/map_right_menu.h"
#include "meta/shortcuts.h"
#include "meta/sunduk_menu.h"
#include "meta/teleport_menu.h"
#include "meta/world.h"

using namespace meta;

namespace {

// The counters appear one after another, at 0.3, 0.4, 0.5, 0.6 and 0.7 seconds.
constexpr float kFirstButtonDelay = 0.3F;
constexpr float kButtonInterval = 0.1F;

// The comparisons are strict, so rectangles that merely touch do not overlap: one from 0 to 10 and
// another starting at 10 leave both counters and panels in place.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

void pressCounter(const sClick& click) {
    click.sender.showPicture();
    cLevel::pauseWorldForMenu();
}

}  // namespace

void cWorld::loadHud(const cScreenBuilder& screen) {
    m_heart_button = screen.button("HeartButton", *this).hidden().onClick(clickOnHeart);
    m_star_button = screen.button("StarButton", *this).hidden().onClick(clickOnStar);
    m_gold_button = screen.button("GoldButton", *this).hidden().onClick(clickOnGold);
    m_chest_button = screen.button("SundukButton", *this).hidden().onClick(clickOnSunduk);
    // The parts that hang on a counter are loaded after it, because its button has to exist to be
    // their parent.
    m_chest_ready = screen.picture("RedyIco", m_chest_button->sprite()).hidden();
    m_hint_shadow = screen.picture("HelpFortuneShadow", *m_chest_button).hidden();
    m_wheel_button = screen.button("FortuneButton", *this).hidden().onClick(clickOnFortune);
    m_hint_hand = screen.picture("HelpHand", m_wheel_button->sprite()).invisible();
    m_life_time = screen.text("time_txt", m_heart_button->sprite()).invisible();
}

// The order matters: it sets the sequence in which the counters appear, and the index of a button
// here is its index in m_counter_aside.
std::array<cButton*, 5> cWorld::hudButtons() const {
    return {m_heart_button, m_gold_button, m_star_button, m_chest_button, m_wheel_button};
}

void cWorld::showHud() {
    // All five are about to be shown, so none may still be marked as aside, or clearCountersFrom
    // would take a visible counter for a hidden one.
    m_counter_aside = {};
    float delay = kFirstButtonDelay;
    for (cButton* const button : hudButtons()) {
        button->showPictureAfterAnotherPicture(*this, delay);
        delay += kButtonInterval;
    }
    m_life_time->setVisible(true);
}

// Smaller buttons move towards their corner, and close the gaps between them.
void cWorld::placeHud() {
    // Zero at full scale. At 0.7, a button of 100 by 80 gives (50, 40) * -0.3 = (-15, -12).
    Vec2 offset = m_heart_button->lookRect().size().half() * (m_icon_scale - 1);
    const auto place = [&](cButton* button, const cButton* gap_of) {
        // The offset is shared by the calls below and grows from one to the next, so their order
        // is the order of the column. With heights of 80 and a start of -12, the heart stays at
        // -12, gold gets 8 and the star 28. Upright, the buttons share one offset.
        if (m_turned && gap_of) offset.y += gap_of->lookRect().height / 4;
        button->setRestingScale(m_icon_scale);
        button->setPosition(offset);
    };
    place(m_heart_button, nullptr);
    place(m_gold_button, m_gold_button);
    place(m_star_button, m_star_button);
    place(m_chest_button, m_heart_button);
    place(m_wheel_button, m_heart_button);
}

void cWorld::clearCountersFrom(const std::vector<Rect>& areas) {
    const std::array<cButton*, 5> buttons = hudButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Sprite& counter = buttons[i]->sprite();
        // Measured in the scene after scaling and turning, so the areas passed in must be in scene
        // coordinates too.
        const Rect drawn = counter.transformToScene().bounds(counter.size());
        const bool is_covered =
            std::ranges::any_of(areas, [&](const Rect& area) { return overlap(area, drawn); });
        // Acts on a change alone, so a counter that stays covered or clear is not hidden or shown
        // again.
        if (is_covered == m_counter_aside[i]) continue;
        m_counter_aside[i] = is_covered;
        is_covered ? buttons[i]->hidePicture() : buttons[i]->showPicture();
    }
    refreshHud();
}

void cWorld::refreshHud() {
    // Any refresh restarts the one-second wait in update, including those made when the map
    // resumes or the counters move.
    m_hud_tick = 0;
    // Comes before Life is read, so that lives regained since the last refresh are in the caption.
    refillLives();
    const cProfile& player = profile();
    m_heart_button->setCaption(player.Life);
    m_life_time->setText(player.Life < cProfile::kFullLives ? nextLifeText() : "full");
    m_gold_button->setCaption(player.Gold);
    // Reads as owned over needed, such as 12/30.
    m_star_button->setCaption(engine::concat(player.count_star_world[player.World], '/',
                                             player.need_open_world[player.World]));
    m_wheel_button->setCaption(player.TotalPoints);

    // The chest is due once the time has dropped below zero; at exactly 0 the countdown still
    // shows. The caption and the ready icon exclude each other.
    const bool chest_is_due = secondsToDailyChest() < 0;
    m_chest_button->setCaption(chest_is_due ? "" : dailyChestText());
    m_chest_button->setCaptionVisible(!chest_is_due);
    if (!chest_is_due) {
        m_chest_ready->setVisible(false);
    } else if (!m_chest_ready->isVisible()) {
        m_chest_ready->showPicture();
    }
}

// The side menu stands over the map, and so over the shadow. Closed, with its tabs away, it lies
// beyond the screen's edge, but a turn of the device swings it into view.
void cWorld::showWheelHint() {
    // Pausing the map has turned this button off with the rest, so it is switched on by itself.
    m_wheel_button->activate_action(true);
    m_hint_shadow->showPicture();
    m_hint_hand->showPicture();
    controller().m_side_menu->setVisible(false);
}

void cWorld::hideWheelHint() {
    m_hint_shadow->hidePicture();
    m_hint_hand->setVisible(false);
    controller().m_side_menu->setVisible(true);
}

void cWorld::clickOnGold(const sClick& click) {
    pressCounter(click);
    cBuyGoldMenu::getInstance()->ShowBuyMenu();
}

void cWorld::clickOnHeart(const sClick& click) {
    pressCounter(click);
    cBuyGoldMenu::getInstance()->ShowBuyBonusMenu(eBuyBonusHeart);
}

void cWorld::clickOnSunduk(const sClick& click) {
    pressCounter(click);
    // Takes the countdown away while the menu opens. The next refreshHud brings it back if the
    // chest is not yet due.
    click.sender.setCaptionVisible(false);
    controller().m_chest_menu->ShowMenuBonusInDay();
}

void cWorld::clickOnFortune(const sClick& click) {
    pressCounter(click);
    controller().m_fortune_menu->ShowMenuBonusInDay();
}

void cWorld::clickOnStar(const sClick& click) {
    pressCounter(click);
    // The star counter leads to the portal's menu, which says how many stars are missing and sells
    // them.
    controller().m_teleport_menu->ShowMenu();
}
