/*
 * Turns the store's events into log lines and, for a few of them, into calls on the shop. The
 * constructor ties each event name to a static handler, and the handlers keep no state of their
 * own. A change of currency balance leads to the success panel, and a cancelled purchase or an
 * unexpected error to the cancel panel. Refreshed market items fill the shop's static price
 * strings, from which it later captions its buttons. The remaining events end in the log.
 */
#include "meta/handle_store.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "meta/buy_gold_menu.h"
#include "meta/gold_packs.h"
#include "store/store.h"

using namespace store::key;

namespace {

using Event = cHandleStore::Event;

// Indices into `kGoldPacks`.
constexpr std::array kPriceRefreshOrder{0, 5, 1, 2, 3, 4};

std::string hyphens(std::size_t count) { return std::string(count, '-'); }

template <class... Pieces>
void trace(const Pieces&... pieces) {
    store::logDebug("cHandleStore >>>", engine::concat(pieces...));
}

/// The debug line, if there are pieces for one, and then the numbered marker.
template <class... Pieces>
void note(int marker, const Pieces&... pieces) {
    // Without pieces the call is dropped at compile time, so a bare marker is not preceded by an
    // empty debug line.
    if constexpr (sizeof...(pieces) > 0) trace(pieces...);
    engine::logDebug("qovKessa-error- ", marker, ' ', hyphens(35));
}

std::string itemId(Event event, const char* key = kPurchasable) {
    const auto* const item = event.get<const store::VirtualItem*>(key);
    // An event without the item gives an empty id. onCurrencyBalanceChanged relies on this: the
    // shop finds no pack for an empty id and credits nothing.
    return item ? item->item_id : "";
}

std::string balanceOf(Event event, const char* key) {
    // The log shows the id, the new balance and the amount added, in that order: a balance of 65
    // after a gain of 55 ends in "65 55".
    return engine::concat(itemId(event, key), ' ', event.get<int>(kBalance), ' ',
                          event.get<int>(kAmountAdded));
}

std::string errorOf(Event event) { return event.get<std::string>(kErrorMessage); }

void showCancel() {
    // The store may speak when there is no shop, and the event is then left at its log line.
    if (cBuyGoldMenu* const shop = cBuyGoldMenu::getInstance()) shop->ShowCancellMenu();
}

}  // namespace

cHandleStore::cHandleStore() {
    using namespace store::event;
    // The handlers are static, so plain function pointers will do and no listener holds on to this
    // object. A new handler needs a row here, or it is not called.
    const std::pair<const char*, void (*)(Event)> listeners[] = {
        {kBillingNotSupported, onBillingNotSupported},
        {kBillingSupported, onBillingSupported},
        {kCurrencyBalanceChanged, onCurrencyBalanceChanged},
        {kGoodBalanceChanged, onGoodBalanceChanged},
        {kGoodEquipped, onGoodEquipped},
        {kGoodUnEquipped, onGoodUnEquipped},
        {kGoodUpgrade, onGoodUpgrade},
        {kItemPurchaseStarted, onItemPurchaseStarted},
        {kItemPurchased, onItemPurchased},
        {kMarketItemsRefreshFailed, onMarketItemsRefreshFailed},
        {kMarketItemsRefreshStarted, onMarketItemsRefreshStarted},
        {kMarketItemsRefreshed, onMarketItemsRefreshed},
        {kMarketPurchase, onMarketPurchase},
        {kMarketPurchaseCancelled, onMarketPurchaseCancelled},
        {kMarketPurchaseStarted, onMarketPurchaseStarted},
        {kMarketPurchaseVerification, onMarketPurchaseVerification},
        {kRestoreTransactionsFinished, onRestoreTransactionsFinished},
        {kRestoreTransactionsStarted, onRestoreTransactionsStarted},
        {kStoreInitialized, onKessaStoreInitialized},
        {kUnexpectedErrorInStore, onUnexpectedErrorInStore},
        {kIabServiceStarted, onIabServiceStarted},
        {kIabServiceStopped, onIabServiceStopped},
        {kMarketRefund, onMarketRefund},
    };
    for (const auto& [name, handler] : listeners) engine::events().addListener(name, handler);
}

// The events that the shop acts on.

void cHandleStore::onCurrencyBalanceChanged(Event event) {
    // Two different items are read from this event: the currency for the log, and below it the
    // purchasable, whose id names the pack to credit. Passing the currency's id on would match no
    // pack, and a paid purchase would add no gold.
    note(3, "CurrencyBalanceChanged: ", balanceOf(event, kCurrency));
    if (cBuyGoldMenu* const shop = cBuyGoldMenu::getInstance())
        shop->ShowSuccessMenu(itemId(event));
}

void cHandleStore::onMarketPurchaseCancelled(Event event) {
    note(10, "MarketPurchaseCancelled: ", itemId(event));
    showCancel();
}

void cHandleStore::onUnexpectedErrorInStore(Event event) {
    // The shop is told the same as for a cancelled purchase; the error text goes no further than
    // the log.
    note(16, "UnexpectedErrorInStore: ", errorOf(event));
    showCancel();
}

void cHandleStore::onMarketItemsRefreshed(Event event) {
    trace("onMarketItemsRefreshed");
    // This loop only logs. The prices that the shop shows are looked up again below, through the
    // store's own items.
    for (const store::MarketItem& item : event.get<std::vector<store::MarketItem>>(kMarketItems)) {
        trace("Market Item: ", item.product_id, ' ', item.price_text);
    }
    engine::logDebug("qovKessa-refresh", hyphens(36));
    // Every pack's index must be in the list, or its price stays unset. The order matters to the
    // log alone, since each lookup stands by itself. The strings are static, so they can be filled
    // before there is a shop. A product without a price gets an empty string, which showPrices
    // skips.
    for (const int index : kPriceRefreshOrder) {
        *kGoldPacks[index].price_text = getQovPrice(kGoldPacks[index].product_id);
    }
    engine::logDebug(cBuyGoldMenu::m_price_one);
}

std::string cHandleStore::getQovPrice(const std::string& product_id) {
    // The marker is logged on each call, so one refresh writes it six times, once for each pack.
    note(18);
    const store::PurchasableItem* const item = store::Store::get().purchasableItem(product_id);
    // A product may be unknown to the store, or known but without market data yet. Both give an
    // empty text, and testing the item first keeps the second test from reading through null.
    if (!item || !item->market_item) return "";
    engine::logDebug("Stage 1");
    engine::logDebug("GetMarket");
    engine::logDebug(item->market_item->price_text);
    engine::logDebug(hyphens(50));
    return item->market_item->price_text;
}

// The events that are only logged.

void cHandleStore::onBillingNotSupported(Event) { note(1); }
void cHandleStore::onBillingSupported(Event) { note(2); }
void cHandleStore::onGoodBalanceChanged(Event event) {
    note(4, "GoodBalanceChanged: ", balanceOf(event, kGood));
}
void cHandleStore::onGoodEquipped(Event) { note(5); }
void cHandleStore::onGoodUnEquipped(Event event) {
    note(6, "GoodUnEquipped: ", itemId(event, kEquippable));
}
void cHandleStore::onGoodUpgrade(Event event) {
    // The good and its upgrade are separate items under separate keys, so the id is read twice.
    note(7, "GoodUpgrade: ", itemId(event, kGood), " with upgrade ", itemId(event, kUpgrade));
}
void cHandleStore::onItemPurchased(Event event) {
    // No gold is credited here. That is left to onCurrencyBalanceChanged, and crediting in both
    // would pay the pack out twice.
    note(8, "ItemPurchased: ", itemId(event), ' ', event.get<std::string>(kPayload));
}
void cHandleStore::onItemPurchaseStarted(Event event) {
    note(9, "ItemPurchaseStarted: ", itemId(event));
}
void cHandleStore::onMarketPurchase(Event event) { note(11, "MarketPurchase: ", itemId(event)); }
void cHandleStore::onMarketPurchaseStarted(Event event) {
    note(12, "MarketPurchaseStarted: ", itemId(event));
}
void cHandleStore::onMarketPurchaseVerification(Event event) {
    note(13, "MarketPurchaseVerification: ", itemId(event));
}
void cHandleStore::onRestoreTransactionsStarted(Event) { note(14, "RestoreTransactionsStarted"); }
void cHandleStore::onRestoreTransactionsFinished(Event event) {
    note(15, "RestoreTransactionsFinished: ", event.get<bool>(kSuccess) ? "YES" : "NO");
}
void cHandleStore::onKessaStoreInitialized(Event) { note(17, "onKessaStoreInitialized"); }
void cHandleStore::onMarketItemsRefreshStarted(Event) { note(19, "MarketItemsRefreshStarted"); }
void cHandleStore::onMarketItemsRefreshFailed(Event event) {
    // Prices from an earlier refresh stay as they are. This goes through trace, so it has no
    // numbered marker.
    trace("MarketItemsRefreshFailed ", errorOf(event));
}
void cHandleStore::onMarketRefund(Event) { note(20, "MarketRefund"); }
void cHandleStore::onIabServiceStarted(Event) { note(21, "IabServiceStarted"); }
void cHandleStore::onIabServiceStopped(Event) { note(22, "IabServiceStopped"); }
