/*
 * Checks the catalogue of gold packs and the log lines that the store's event handler writes,
 * event by event. The second test needs just a host with an empty scene and a living handler; it
 * dispatches one shared set of values with each event and compares the host's debug lines with a
 * table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "meta/handle_store.h"
#include "meta/morvane_assets.h"
#include "store/store.h"
#include "support/headless_host.h"

namespace {

using namespace store::event;
using namespace store::key;
using testing::ElementsAre;

TEST(Catalogue, SellsSixPacksOfItsOneCurrency) {
    const cMorvaneAssets catalogue;
    ASSERT_EQ(catalogue.getCurrencies().size(), 1U);
    std::vector<std::string> names;
    for (const store::CurrencyPack& pack : catalogue.getCurrencyPacks()) {
        names.push_back(pack.name);
        // The id carries the amount, as in 510_pack, and the shop tests look a pack up by it.
        EXPECT_EQ(pack.market_item->product_id, engine::concat(pack.amount, "_pack"));
        EXPECT_EQ(pack.currency_item_id, catalogue.getCurrencies()[0].item_id);
    }
    // The order is part of the check, with the 220 pack last and out of size order.
    EXPECT_THAT(names,
                ElementsAre("10 Gold", "55 Gold", "110 Gold", "260 Gold", "510 Gold", "220 Gold"));
}

TEST(StoreEvents, EachIsLoggedWithItsMarkerEvenBeforeThereIsAShop) {
    HeadlessHost host;
    host.launchEmptyScene();
    // Has to stay in scope until the last dispatch, as it is what writes the lines.
    const cHandleStore handler;
    const store::VirtualItem item{.item_id = "id"};
    // One dictionary serves all the events, each taking what it needs. It stores pointers to item,
    // which must outlive the dispatches.
    const engine::Dictionary values{{kCurrency, &item},
                                    {kPurchasable, &item},
                                    {kBalance, 7},
                                    {kAmountAdded, 2},
                                    {kErrorMessage, std::string("oops")}};
    // A marker of 0 or a null message means that no such line may appear.
    const struct {
        const char* event;
        int marker;
        const char* message;
    } cases[] = {
        {kBillingNotSupported, 1, nullptr},
        {kBillingSupported, 2, nullptr},
        {kCurrencyBalanceChanged, 3, "CurrencyBalanceChanged: id 7 2"},
        {kGoodBalanceChanged, 4, "GoodBalanceChanged:  7 2"},
        {kGoodEquipped, 5, nullptr},
        {kGoodUnEquipped, 6, "GoodUnEquipped: "},
        {kGoodUpgrade, 7, "GoodUpgrade:  with upgrade "},
        {kItemPurchased, 8, "ItemPurchased: id "},
        {kItemPurchaseStarted, 9, "ItemPurchaseStarted: id"},
        {kMarketPurchaseCancelled, 10, "MarketPurchaseCancelled: id"},
        {kMarketPurchase, 11, "MarketPurchase: id"},
        {kMarketPurchaseStarted, 12, "MarketPurchaseStarted: id"},
        {kMarketPurchaseVerification, 13, "MarketPurchaseVerification: id"},
        {kRestoreTransactionsStarted, 14, "RestoreTransactionsStarted"},
        {kRestoreTransactionsFinished, 15, "RestoreTransactionsFinished: NO"},
        {kUnexpectedErrorInStore, 16, "UnexpectedErrorInStore: oops"},
        {kStoreInitialized, 17, "onKessaStoreInitialized"},
        {kMarketItemsRefreshStarted, 19, "MarketItemsRefreshStarted"},
        {kMarketRefund, 20, "MarketRefund"},
        {kIabServiceStarted, 21, "IabServiceStarted"},
        {kIabServiceStopped, 22, "IabServiceStopped"},
        {kMarketItemsRefreshFailed, 0, "MarketItemsRefreshFailed oops"},
    };
    for (const auto& one : cases) {
        host.debug_lines.clear();
        engine::events().dispatch(one.event, values);
        // Message first, marker second: the matcher wants exactly these lines in this order, so an
        // extra line fails as well.
        std::vector<testing::Matcher<std::string>> lines;
        if (one.message) lines.push_back(testing::EndsWith(one.message));
        if (one.marker) lines.push_back(testing::HasSubstr(engine::concat("- ", one.marker, " -")));
        EXPECT_THAT(host.debug_lines, testing::ElementsAreArray(lines)) << one.event;
    }
}

}  // namespace
