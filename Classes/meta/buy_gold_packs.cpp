// What the shop sells for money, and the store's answers.

#include <algorithm>

#include "framework/screen_builder.h"
#include "meta/buy_gold_menu.h"
#include "meta/gold_packs.h"
#include "meta/shortcuts.h"
#include "store/store.h"

using namespace meta;

namespace {

constexpr float kLongestWait = 37;

// The number sent is the pack's gold, not its price in money.
void report(const char* outcome, int gold) {
    profile().SendStatisticAction("BuyMenu", "TryBuy", outcome, gold);
}

}  // namespace

void cBuyGoldMenu::loadPackPanels(const cScreenBuilder& screen) {
    engine::Node& packs = loadBack(screen, ePacks, "back_buymenu");
    engine::Node& offer = loadBack(screen, eOffer, "back_buyoffmenu");
    // The order is that of `kGoldPacks`: showPrices pairs button and pack by index, and the click
    // handlers pass the same indices to buyPack. A button moved here would show another pack's
    // price.
    m_pack_buttons = {
        screen.button("button_buy_one", packs).onClick(ClickBuyOneMenu),
        screen.button("button_buy_two", packs).onClick(ClickBuyTwoMenu),
        screen.button("button_buy_three", packs).onClick(ClickBuyThreeMenu),
        screen.button("button_buy_four", packs).onClick(ClickBuyFourMenu),
        screen.button("button_buy_five", packs).onClick(ClickBuyFiveMenu),
        screen.button("button_buy_off", offer).onClick(ClickBuyOneOffMenu),
    };
    // The last button is the offer's and goes to the other panel, so of the six only the first
    // five are taken here.
    m_panels[ePacks].parts.assign(m_pack_buttons.begin(), m_pack_buttons.end() - 1);
    m_panels[ePacks].parts.push_back(
        screen.button("button_buy_exit", packs).onClick(ClickExitBuyMenu));
    m_panels[eOffer].parts = {
        m_pack_buttons.back(),
        screen.button("button_off_exit", offer).onClick(ClickExitBuyOffMenu),
    };
}

void cBuyGoldMenu::loadStorePanels(const cScreenBuilder& screen) {
    engine::Node& wait = loadBack(screen, eWait, "back_wait");
    m_panels[eWait].parts = {screen.picture("menu_wait_wait", wait)};

    engine::Node& success = loadBack(screen, eSuccess, "back_success");
    m_panels[eSuccess].parts = {
        screen.picture("menu_wait_success", success),
        screen.button("button_success_exit", success).onClick(ClickExitSuccessMenu),
    };

    engine::Node& cancel = loadBack(screen, eCancel, "back_cancell");
    m_panels[eCancel].parts = {
        screen.picture("menu_wait_cancell", cancel),
        screen.button("button_cancell_exit", cancel).onClick(ClickExitCancellMenu),
    };
}

void cBuyGoldMenu::ShowBuyMenu() { show(ePacks); }

void cBuyGoldMenu::ShowBuyOffMenu() { show(eOffer); }

void cBuyGoldMenu::showPrices() {
    for (std::size_t i = 0; i < kGoldPacks.size(); ++i) {
        const std::string& price = *kGoldPacks[i].price_text;
        // A price that the market has not reported leaves the caption as it was, instead of
        // blanking the button.
        if (!price.empty()) m_pack_buttons[i]->setCaption(price);
    }
}

void cBuyGoldMenu::buyPack(std::size_t index) {
    const sGoldPack& pack = kGoldPacks[index];
    // Kept for ShowCancellMenu, which is given no item id to find the pack by.
    m_pending_gold = pack.gold;
    // The wait panel goes up before the store is asked; an answer that came during buyItem would
    // otherwise be covered by it.
    ShowWaitMenu();
    report("Wait", pack.gold);
    store::Store::get().buyItem(pack.item_id);
}

void cBuyGoldMenu::ShowWaitMenu() {
    m_wait_time = kLongestWait;
    show(eWait);
}

void cBuyGoldMenu::ShowSuccessMenu(std::string_view paid_item_id) {
    showAnswer(eSuccess);
    // The gold follows the id in the answer, not m_pending_gold, so a late answer for an earlier
    // pack still credits that pack: "sto_desyat_pack" adds 110 even if the 55 pack was tried
    // since. An empty or unknown id finds nothing, and the panel is all that is shown.
    const auto pack = std::ranges::find(kGoldPacks, paid_item_id, &sGoldPack::item_id);
    if (pack == kGoldPacks.end()) return;
    addCapped(profile().Gold, pack->gold);
    profile().saveProgress();
    report("Success", pack->gold);
}

void cBuyGoldMenu::ShowCancellMenu() {
    showAnswer(eCancel);
    report("Cancell", m_pending_gold);
}
