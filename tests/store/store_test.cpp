/*
 * Checks purchases, gifts and prices in the store against two markets: TestMarket, which answers
 * by itself on a later frame, and a scripted one, whose listener the test calls directly. The
 * fixture is its own headless host. Each open() starts a fresh scene and store, and listeners turn
 * the store's events into short strings in `outcomes`. The tests then buy, let frames pass where
 * an answer is due, and compare those strings and the balance.
 */
#include "store/store.h"

#include <gmock/gmock.h>

#include <array>
#include <optional>

#include "engine/log.h"
#include "store/test_market.h"
#include "support/headless_host.h"

namespace {

using namespace store;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TwoPacks : public Catalogue {
public:
    int getVersion() const override { return 0; }
    std::span<const VirtualCurrency> getCurrencies() const override { return m_currencies; }
    std::span<const PurchasableItem> getGoods() const override { return {}; }
    std::span<const CurrencyPack> getCurrencyPacks() const override { return m_packs; }
    std::span<const std::string> getCategories() const override { return {}; }

private:
    std::array<VirtualCurrency, 1> m_currencies{{{"Coins", "", "coins"}}};
    // A pack has two names: buyItem() takes the item's, such as "many", while the market reports
    // the product's, such as "many_product".
    std::array<CurrencyPack, 2> m_packs{{
        {{{"Few", "", "few"}, MarketItem{"few_product", 1}}, 10, "coins"},
        {{{"Many", "", "many"}, MarketItem{"many_product", 5}}, 500, "coins"},
    }};
};

/// A market whose answers the test gives by hand.
struct ScriptedMarket : Market {
    bool connect(const Credentials& given, MarketListener& to) override {
        credentials = given;
        listener = &to;
        return can_pay;
    }
    void requestPrices(std::span<const MarketItem>) override {}
    void purchase(const std::string&) override {}

    bool can_pay = true;
    Credentials credentials;
    MarketListener* listener = nullptr;
};

class StoreTest : public testing::Test, public HeadlessHost {
protected:
    void open(std::unique_ptr<Market> market) {
        shop.reset();
        // Tests that call open() in a loop count on the launch to drop the listeners of the round
        // before; otherwise each outcome would be recorded twice.
        launchEmptyScene();
        outcomes.clear();
        record(event::kCurrencyBalanceChanged, "balance");
        record(event::kMarketPurchaseCancelled, "cancelled");
        record(event::kUnexpectedErrorInStore, "error");
        shop.emplace("the secret", std::move(market));
        // The catalogue is a temporary that ends with this statement, so nothing may keep the
        // spans it hands out.
        shop->initialize(TwoPacks(), {{kPublicKeySetting, std::string("the key")}});
    }

    ScriptedMarket& openScripted(bool can_pay = true) {
        auto market = std::make_unique<ScriptedMarket>();
        // Moving the pointer leaves the market where it is, so this reference holds for as long as
        // the store keeps the market.
        ScriptedMarket& script = *market;
        // Set before open(), because connect() returns it while the store is being opened.
        script.can_pay = can_pay;
        open(std::move(market));
        return script;
    }

    void record(const char* name, std::string outcome) {
        engine::events().addListener(name, [this, outcome](const engine::Dictionary& values) {
            const auto* const pack = values.get<const VirtualItem*>(key::kPurchasable);
            const int added = values.get<int>(key::kAmountAdded);
            // A payment of 500 for "many" reads "balance +500 for many"; a gift of 7 has no pack
            // and reads "balance +7"; an error with neither is just "error".
            outcomes.push_back(engine::concat(outcome, added ? engine::concat(" +", added) : "",
                                              pack ? " for " + pack->item_id : ""));
        });
    }

    std::optional<Store> shop;
    std::vector<std::string> outcomes;
};

TEST_F(StoreTest, TheTestMarketAnswersOnALaterFrameAsItIsSet) {
    const struct {
        const char* setting;
        std::vector<std::string> outcomes;
        int balance;
    } cases[] = {
        {"success", {"balance +500 for many"}, 500},
        {"cancel", {"cancelled for many"}, 0},
        {"error", {"error"}, 0},
        {"silent", {}, 0},
        {"misspelt", {"error"}, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.setting);
        open(std::make_unique<TestMarket>(expected.setting));
        shop->buyItem("many");
        // The answer must not come from within buyItem(), even when it is a failure.
        EXPECT_THAT(outcomes, IsEmpty());
        run(1);
        EXPECT_EQ(outcomes, expected.outcomes);
        EXPECT_EQ(shop->itemBalance("coins"), expected.balance);
    }
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("misspelt")));
}

TEST_F(StoreTest, ThePricesOfTheTestMarketSayThatNoMoneyIsTaken) {
    open(std::make_unique<TestMarket>("success"));
    std::vector<MarketItem> reported;
    // Added after open(), this still hears the prices, since they are reported on a later frame.
    engine::events().addListener(event::kMarketItemsRefreshed, [&](const auto& values) {
        reported = values.template get<std::vector<MarketItem>>(key::kMarketItems);
    });
    step();
    EXPECT_EQ(reported.size(), 2U);
    EXPECT_EQ(shop->purchasableItem("many_product")->market_item->price_text, "0.00 (test)");
    EXPECT_EQ(shop->purchasableItem("no_product"), nullptr);
}

TEST_F(StoreTest, BuyingAPackTwicePaysTwiceAndAGiftCompletesNoPurchase) {
    open(std::make_unique<TestMarket>("success"));
    shop->giveItem("coins", 7);
    shop->buyItem("few");
    shop->buyItem("few");
    step();
    EXPECT_THAT(outcomes, ElementsAre("balance +7", "balance +10 for few", "balance +10 for few"));
    // The gift and both payments add up: 7 + 10 + 10.
    EXPECT_EQ(shop->itemBalance("coins"), 27);
}

TEST_F(StoreTest, EachPaymentCreditsItsOwnPackOnceHoweverLateAndOftenItIsReported) {
    const ScriptedMarket& market = openScripted();
    shop->buyItem("many");
    shop->buyItem("few");
    market.listener->onPaid("few_product", "order 2");
    market.listener->onPaid("many_product", "order 1");
    // The same order again adds nothing, whereas a product that no pack has, as below, gives an
    // error.
    market.listener->onPaid("many_product", "order 1");
    market.listener->onPaid("no_product", "order 3");
    EXPECT_THAT(outcomes, ElementsAre("balance +10 for few", "balance +500 for many", "error"));
}

TEST_F(StoreTest, APurchaseThatCannotStartFailsOnALaterFrame) {
    // Two ways to fail: an item the catalogue lacks, and a market that refused to connect.
    for (const auto& [can_pay, item] : {std::pair{true, "no_pack"}, std::pair{false, "few"}}) {
        openScripted(can_pay);
        shop->buyItem(item);
        EXPECT_THAT(outcomes, IsEmpty());
        step();
        EXPECT_THAT(outcomes, ElementsAre("error"));
    }
}

TEST_F(StoreTest, TheCredentialsReachTheMarket) {
    const ScriptedMarket& market = openScripted();
    // The secret comes from the store's constructor and the key from the settings given to
    // initialize(); connect() gets both together.
    EXPECT_EQ(market.credentials.secret, "the secret");
    EXPECT_EQ(market.credentials.public_key, "the key");
}

}  // namespace
