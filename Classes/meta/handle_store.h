#pragma once

#include <string>

#include "engine/events.h"

/// Listens to the store: logs all that it says, and passes its answers and prices to the shop.
class cHandleStore {
public:
    using Event = const engine::Dictionary&;

    cHandleStore();

    /// The market's price text of a product; empty when it has reported none.
    static std::string getQovPrice(const std::string& product_id);

private:
    static void onBillingNotSupported(Event event);
    static void onBillingSupported(Event event);
    static void onCurrencyBalanceChanged(Event event);
    static void onGoodBalanceChanged(Event event);
    static void onGoodEquipped(Event event);
    static void onGoodUnEquipped(Event event);
    static void onGoodUpgrade(Event event);
    static void onItemPurchased(Event event);
    static void onItemPurchaseStarted(Event event);
    static void onMarketPurchaseCancelled(Event event);
    static void onMarketPurchase(Event event);
    static void onMarketPurchaseStarted(Event event);
    static void onMarketPurchaseVerification(Event event);
    static void onRestoreTransactionsStarted(Event event);
    static void onRestoreTransactionsFinished(Event event);
    static void onUnexpectedErrorInStore(Event event);
    static void onKessaStoreInitialized(Event event);
    static void onMarketItemsRefreshed(Event event);
    static void onMarketItemsRefreshStarted(Event event);
    static void onMarketItemsRefreshFailed(Event event);
    static void onMarketRefund(Event event);
    static void onIabServiceStarted(Event event);
    static void onIabServiceStopped(Event event);
};
