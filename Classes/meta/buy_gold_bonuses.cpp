// What the shop sells for gold, and the lives that it gives away.

#include <algorithm>

#include "board/board.h"
#include "engine/engine.h"
#include "flow/pre_start_menu.h"
#include "flow/select_troop.h"
#include "framework/screen_builder.h"
#include "framework/settings.h"
#include "meta/buy_gold_menu.h"
#include "meta/clocks.h"
#include "meta/shortcuts.h"

using namespace meta;

namespace {

constexpr int kBundleSize = 3;

// One thing on sale. The member pointer says which counter of the profile it fills, so that buying
// and giving need no case for each type.
struct sBundle {
    const char* name;  ///< as in the screen file's "bonus_sleep", "bonus_sleep_price", "text_sleep"
    int price;
    int cProfile::*stock;
};

// In the order of `eBuyBonusType`.
constexpr std::array kBundles{
    sBundle{"sleep", 19, &cProfile::count_sleep},
    sBundle{"molnia", 21, &cProfile::count_molnia},
    sBundle{"plusodin", 23, &cProfile::count_plusodin},
    sBundle{"heart", 10, &cProfile::Life},
};

// Adds three of the item through addCapped and saves at once, so that no caller has to remember
// to.
void giveBundle(eBuyBonusType type) {
    addCapped(profile().*kBundles[type].stock, kBundleSize);
    profile().saveProgress();
}

// The gold is taken first, and a refused payment gives nothing. Callers answer false by opening
// the gold shop.
bool buyBundle(eBuyBonusType type) {
    if (!payGold(kBundles[type].price)) return false;
    giveBundle(type);
    return true;
}

void showIf(bool condition, cPicture* picture) {
    condition ? picture->showPicture() : picture->hidePicture();
}

}  // namespace

void cBuyGoldMenu::loadBonusPanel(const cScreenBuilder& screen) {
    engine::Node& panel = loadBack(screen, eBonus, "back_buybonus");
    // The purse and the widgets of each bonus are kept out of the panel's parts: open shows every
    // part, whereas dressBonusPanel has to choose among these.
    m_purse = screen.picture("GoldShow", panel).onClick(ClickBuyGoldInBonus);
    for (std::size_t type = 0; type < kBundles.size(); ++type) {
        const std::string name = kBundles[type].name;
        m_bonus_widgets[type] = {
            .picture = screen.picture(("bonus_" + name).c_str(), panel),
            .price = screen.picture(("bonus_" + name + "_price").c_str(), panel),
            .title = screen.text(("text_" + name).c_str(), panel),
        };
    }
    m_panels[eBonus].parts = {
        screen.button("button_bonus_exit", panel).onClick(ClickExitBonusMenu),
        screen.button("button_buy_bonus", panel).onClick(ClickBuyBonus),
    };
}

void cBuyGoldMenu::ShowBuyBonusMenu(int type) {
    // The type indexes both the bundle table and the widgets, so it is forced into their range: -1
    // becomes the first bonus, and anything too large becomes the heart.
    m_bonus_type = static_cast<eBuyBonusType>(std::clamp<int>(type, 0, eBuyBonusHeart));
    // Stays in force through a detour to the gold shop, until ClickExitBonusMenu lifts it.
    setLevelPaused(true);
    show(eBonus);
}

void cBuyGoldMenu::dressBonusPanel() {
    for (const sBonusWidgets& widgets : m_bonus_widgets) {
        // Compares addresses, which picks out the one entry on sale without a counter.
        const bool is_on_sale = &widgets == &m_bonus_widgets[m_bonus_type];
        showIf(is_on_sale, widgets.picture);
        showIf(is_on_sale, widgets.price);
        widgets.title->setVisible(is_on_sale);
    }
    showIf(m_bonus_type != eBuyBonusHeart, m_purse);
    m_purse->setCaption(profile().Gold);
}

void cBuyGoldMenu::setLevelPaused(bool paused) {
    // Board and HUD are tested separately, as the panel can also be opened with no level running.
    if (controller().m_board) controller().m_board->SetPauseGamePlay(paused);
    if (controller().m_hud) controller().m_hud->setPauseShowAddMenu(paused);
}

void cBuyGoldMenu::ClickBuyBonus(const sClick& click) {
    // Too little gold leads to the gold shop instead, and the level stays paused meanwhile.
    if (!buyBundle(getInstance()->m_bonus_type)) return ClickBuyGoldInBonus(click);
    if (controller().m_hud) controller().m_hud->updateBonus();
    // Leaving by the exit handler also resumes the level, which a plain close would not do.
    ClickExitBonusMenu(click);
}

void cBuyGoldMenu::ClickBuyGoldInBonus(const sClick&) {
    // Read by leave, which reopens this panel for the same bonus once the player is done with the
    // gold shop.
    getInstance()->m_return_bonus = true;
    getInstance()->ShowBuyMenu();
}

void cBuyGoldMenu::ClickExitBonusMenu(const sClick&) {
    setLevelPaused(false);
    getInstance()->returnToGame();
}

void cBuyGoldMenu::loadNoLivesPanel(const cScreenBuilder& screen) {
    engine::Node& panel = loadBack(screen, eNoLives, "back_nomorelife");
    m_no_lives_title = screen.text("text_nomorelife", panel);
    m_life_caption = screen.text("text_next_life", panel);
    m_life_time = screen.text("text_next_time", panel);
    // Both offers stay out of the panel's parts, because dressNoLivesPanel shows at most one of
    // them.
    m_facebook_lives =
        screen.picture("LifefromFacebook", panel).onClick(ClickBuyLifeBuyFacebookLike);
    m_twitter_lives = screen.picture("LifefromTwitter", panel).onClick(ClickBuyLifeBuyTwitterLike);
    m_panels[eNoLives].parts = {
        screen.picture("LifefromGold", panel).onClick(ClickBuyLifeByGold),
        screen.button("button_nomorelife_menu_exit", panel).onClick(ClickExitNoMoreLifeMenu),
    };
}

void cBuyGoldMenu::ShowNoMoreLifeMenu(const sLevelCell& cell) {
    // Remembered so that goOnToLevel can open the start dialog for this level once lives have been
    // obtained.
    m_cell = cell;
    show(eNoLives);
}

void cBuyGoldMenu::dressNoLivesPanel() {
    for (cText* const text : {m_no_lives_title, m_life_caption, m_life_time})
        text->setVisible(true);
    // A value of 1 means that the offer is still open. Twitter's turn comes only when Facebook's
    // is used up, and with both used neither is shown.
    showIf(profile().Facebook == 1, m_facebook_lives);
    showIf(profile().Facebook != 1 && profile().Twitter == 1, m_twitter_lives);
    refreshLifeTime();
}

void cBuyGoldMenu::refreshLifeTime() {
    // Restarts the count that update keeps, so the next refresh is a full interval away.
    m_life_tick = 0;
    if (profile().Life < cProfile::kFullLives) m_life_time->setText(nextLifeText());
}

void cBuyGoldMenu::goOnToLevel() {
    close();
    controller().m_start_dialog->ShowMenu(m_cell, false);
}

void cBuyGoldMenu::ClickBuyLifeByGold(const sClick&) {
    cBuyGoldMenu& shop = *getInstance();
    if (buyBundle(eBuyBonusHeart)) return shop.goOnToLevel();
    // The purchase failed for want of payment, so leave is told to bring this panel back after the
    // gold shop.
    shop.m_return_nomorelife = true;
    shop.ShowBuyMenu();
}

void cBuyGoldMenu::visitForLives(int& offer, eSetting page) {
    // The offer is a field of the profile, so it must be cleared before giveBundle saves: the used
    // offer and the new lives are then stored together.
    offer = 0;
    giveBundle(eBuyBonusHeart);
    engine::device().openUrl(setting(page));
    goOnToLevel();
}

void cBuyGoldMenu::ClickBuyLifeBuyFacebookLike(const sClick&) {
    getInstance()->visitForLives(profile().Facebook, eSetting::FacebookPage);
}

void cBuyGoldMenu::ClickBuyLifeBuyTwitterLike(const sClick&) {
    getInstance()->visitForLives(profile().Twitter, eSetting::TwitterPage);
}
