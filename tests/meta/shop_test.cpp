/*
 * Plays purchases through taps on a simulated device and checks the gold, lives and hits that
 * result, and which screen is left in front. A device variable picks how the market answers and is
 * set before the game starts; answers that come unasked are imitated by dispatching store events
 * directly. A parameterised fixture built on the plain one repeats two walks through the shop's
 * entrances under four market answers, and puts the gold back to 8 after each purchase so that the
 * next one starts alike.
 */
#include <array>
#include <vector>

#include "engine/engine.h"
#include "framework/localize.h"
#include "framework/settings.h"
#include "map_game.h"
#include "meta/buy_gold_menu.h"
#include "store/store.h"

namespace {

using testing::Contains;

// How long the game waits for a market that does not answer. The tests bracket it: at 36 the wait
// panel must still be up, at 37.1 it must be gone.
constexpr float kWaitTime = 37;

class Shop : public MapGame {
protected:
    void setMarket(const char* outcome) { device.variables["MORVANE_MARKET"] = outcome; }
    void outwait() { run(kWaitTime + 0.1F, cPicture::kLongestStep); }

    /// What the store says when a silent market answers after all.
    static void payLate(const char* product) {
        const store::VirtualItem* const pack = store::Store::get().purchasableItem(product);
        engine::events().dispatch(store::event::kCurrencyBalanceChanged,
                                  {{store::key::kPurchasable, pack}});
    }
    static void cancelLate() { engine::events().dispatch(store::event::kMarketPurchaseCancelled); }

    void enterLevelWithBonuses(const DrawnLevel& level = wonLevel()) {
        setCampaignAt(35);
        startOnLevel(*this, level, 35);
    }
    // Proves that a level takes input again: the move is made, and the status has to leave the
    // player's turn before runUntil's limit of 2. A panel that still swallowed touches would leave
    // the status as it was and give false.
    bool canMove() {
        makeMove(*this, kOnlyMove);
        return runUntil(
            [] { return cLevel::getInstance()->getLevelStatus() != eLevelStatusPlayerTurn; }, 2);
    }
    void openNoLivesPanel() {
        // With no lives, a tap on a level brings up the panel instead of the start dialog.
        // updateTimeMinusLife starts the half hour anew, hence the 30:00 that one test reads.
        player().Life = 0;
        player().updateTimeMinusLife();
        tapLevel();
    }
};

TEST_F(Shop, EachPackShowsItsPriceAndCreditsItsGold) {
    startAndPlay();
    // The balance runs on through the loop from the 50 at the start: 60, 115, 225, 485, 995.
    int total = 50;
    for (const auto& [button, gold] : {std::pair{"button_buy_one", 10},
                                       {"button_buy_two", 55},
                                       {"button_buy_three", 110},
                                       {"button_buy_four", 260},
                                       {"button_buy_five", 510}}) {
        tap("GoldButton");
        EXPECT_EQ(textOf(button), store::Store::get()
                                      .purchasableItem(engine::concat(gold, "_pack"))
                                      ->market_item->price_text);
        tap(button);
        tap("button_success_exit");
        EXPECT_EQ(savedProgress("Gold"), total += gold);
        EXPECT_THAT(hits(), Contains(engine::concat("BuyMenu/TryBuy/Wait/", gold)));
        EXPECT_EQ(hits().back(), engine::concat("BuyMenu/TryBuy/Success/", gold));
    }
}

TEST_F(Shop, ThePackPaidForIsCreditedNotThePackLastTried) {
    setMarket("silent");
    startAndPlay();
    tap("GoldButton");
    tap("button_buy_five");
    outwait();
    tap("GoldButton");
    tap("button_buy_one");
    // By now the ten pack is the last one tried, yet the event names the 510 pack: 50 + 510 = 560.
    // The ten given straight to the store must not add to that, while the second answer does,
    // making 570.
    payLate("510_pack");
    EXPECT_EQ(hits().back(), "BuyMenu/TryBuy/Success/510");
    store::Store::get().giveItem("currency_gold", 10);
    EXPECT_EQ(savedProgress("Gold"), 560);
    payLate("10_pack");
    EXPECT_EQ(savedProgress("Gold"), 570);
    tap("button_success_exit");
    EXPECT_TRUE(mapIsFree());
}

TEST_F(Shop, EachBundleCostsItsPriceAndTheLevelGoesOn) {
    // Exactly the three prices: 63 - 19 = 44, 44 - 21 = 23, 23 - 23 = 0.
    setProgress("Gold", 19 + 21 + 23);
    enterLevelWithBonuses();
    for (const auto& [name, gold_left] :
         {std::pair{"sleep", 44}, {"molnia", 23}, {"plusodin", 0}}) {
        tap(engine::concat("button_", name));
        EXPECT_TRUE(sees(engine::concat("bonus_", name, "_price")));
        tap("button_buy_bonus");
        EXPECT_EQ(savedProgress("Gold"), gold_left);
        EXPECT_EQ(savedProgress(engine::concat("count_", name).c_str()), 3);
    }
    EXPECT_TRUE(canMove());
}

TEST_F(Shop, EachPageGivesThreeLivesOnce) {
    startAndPlay();
    for (const char* offer : {"LifefromFacebook", "LifefromTwitter"}) {
        openNoLivesPanel();
        EXPECT_EQ(textOf("text_next_time"), "30:00");
        // Unequal means that exactly one of the two offers is shown.
        EXPECT_NE(sees("LifefromFacebook"), sees("LifefromTwitter"));
        tap(offer);
        EXPECT_EQ(savedProgress("Life"), 3);
        EXPECT_TRUE(mapIsHeld());
        tapIn(kStartDialog, "Exit");
    }
    EXPECT_EQ(device.opened_pages.size(), 2U);
    openNoLivesPanel();
    EXPECT_FALSE(sees("LifefromFacebook") || sees("LifefromTwitter"));
    tap("button_nomorelife_menu_exit");
    EXPECT_TRUE(mapIsFree());
}

// The lives of the first page are for opening the game's page there, the page that the
// invitation's Like opens: in every language the offer asks for a like, not for a share.
TEST_F(Shop, TheFirstPagesOfferAsksForALikeInEveryLanguage) {
    struct sLabel {
        const char* language;
        const char* words;
    };
    constexpr std::array kLabels{
        sLabel{"en", "Like our page"},   sLabel{"it", "Metti mi piace"},
        sLabel{"es", "Dale me gusta"},   sLabel{"de", "Seite liken"},
        sLabel{"fr", "Aime notre page"}, sLabel{"ru", "Поставь лайк"},
        sLabel{"ja", "いいね！する"},    sLabel{"zh", "点赞主页"},
    };
    for (const auto& [language, words] : kLabels) {
        setProgress("Lang", cLocalize::slotOfLanguage(language));
        startAndPlay();
        openNoLivesPanel();
        EXPECT_EQ(textOf("LifefromFacebook"), words) << language;
    }
    tap("LifefromFacebook");
    EXPECT_EQ(device.opened_pages, std::vector{setting(eSetting::FacebookPage)});
}

TEST_F(Shop, NoPanelComesUpSideways) {
    startAndPlay();
    hold(Held::Left);
    openNoLivesPanel();
    EXPECT_EQ(findPicture("back_nomorelife")->sprite().rotation(), -90);
    cancelLate();
    EXPECT_EQ(findPicture("back_cancell")->sprite().rotation(), -90);
}

TEST_F(Shop, ALateAnswerStandsInForAnotherPanelAndGivesItBack) {
    setProgress("Gold", 0);
    enterLevelWithBonuses();
    tap("button_sleep");
    cancelLate();
    // The success panel takes the place of the cancel panel and hides the bonus panel; once it is
    // closed, the bonus panel is back and shows the new gold, 0 + 55.
    payLate("55_pack");
    EXPECT_FALSE(sees("back_buybonus") || sees("back_cancell"));
    tap("button_success_exit");
    EXPECT_EQ(textOf("GoldShow"), "55");
    tap("button_bonus_exit");
    EXPECT_TRUE(canMove());
}

TEST_F(Shop, ALateAnswerOverAnotherScreenShieldsItAndLeavesItAsItWas) {
    start();
    cancelLate();
    tap("StartSinglePlayer");
    run(0.5F);
    EXPECT_TRUE(sees("StartSinglePlayer"));
    tap("button_cancell_exit");

    tap("StartSinglePlayer");
    run(1.5F);
    tapLevel();
    payLate("10_pack");
    tap("button_success_exit");
    EXPECT_TRUE(sees(kStartDialog));
    EXPECT_TRUE(mapIsHeld());

    startOnLevel(*this, wonLevel(), kLevel);
    cancelLate();
    tap("button_cancell_exit");
    EXPECT_TRUE(canMove());
}

TEST_F(Shop, AReturnToAScreenThatIsGoneIsDropped) {
    startAndPlay();
    // Asks for a return to the try-win screen, though the shop is opened from the map and there is
    // no such screen. Closing the shop has to free the map and clear the flag.
    cBuyGoldMenu::getInstance()->m_return_trywin = true;
    tap("GoldButton");
    tap("button_buy_exit");
    EXPECT_TRUE(mapIsFree());
    EXPECT_FALSE(cBuyGoldMenu::getInstance()->m_return_trywin);
}

/// Each place that opens the shop, under each answer of the market.
class Purchase : public Shop, public testing::WithParamInterface<std::string> {
protected:
    Purchase() {
        setProgress("Gold", 8);
        setMarket(GetParam().c_str());
    }

    void buy(const char* button = "button_buy_two", int gold = 55) {
        const long long before = savedProgress("Gold");
        tap(button);
        // Silence needs no tap: the wait panel goes away by itself, and no other panel is left to
        // close.
        if (GetParam() == "silent") {
            run(kWaitTime - 1, cPicture::kLongestStep);
            EXPECT_TRUE(sees("back_wait"));
            run(1.1F);
        } else if (GetParam() == "success") {
            tap("button_success_exit");
        } else {
            tap("button_cancell_exit");
            EXPECT_EQ(hits().back(), engine::concat("BuyMenu/TryBuy/Cancell/", gold));
        }
        EXPECT_FALSE(sees("back_wait"));
        EXPECT_EQ(savedProgress("Gold") - before, GetParam() == "success" ? gold : 0);
        // A success would leave 8 + 55 = 63 gold, perhaps enough to pay for the next thing
        // outright, and the shop would not open. Saving matters because the next call reads its
        // starting balance from the saved progress.
        player().Gold = 8;
        player().saveProgress();
    }
};

TEST_P(Purchase, OnTheMapLeadsBackToWhereItBegan) {
    setCampaignAt(40, 0);
    setProgress("World", 0);
    setProgress("OffMenuLastLevel", 0);
    startAndPlay();

    // This tap meets the special offer instead of a level, and the offer's own button buys the 220
    // pack.
    tapLevel();
    buy("button_buy_off", 220);
    EXPECT_TRUE(mapIsFree());

    tap("GoldButton");
    buy();
    EXPECT_TRUE(mapIsFree());

    tap("HeartButton");
    tap("button_buy_bonus");
    buy();
    EXPECT_TRUE(sees("bonus_heart") && mapIsHeld());
    tap("button_bonus_exit");

    tap("StarButton");
    tap("Buy");
    buy();
    EXPECT_TRUE(sees("txt_teleport_no_stars_count") && mapIsHeld());
    tapIn(kPortalMenu, "Exit");

    openNoLivesPanel();
    tap("LifefromGold");
    buy();
    EXPECT_TRUE(sees("back_nomorelife") && mapIsHeld());
}

TEST_P(Purchase, InALevelLeadsBackToWhereItBegan) {
    enterLevelWithBonuses(narrowlyLostLevel());
    tap("button_molnia");
    tap("GoldShow");
    buy();
    EXPECT_TRUE(sees("bonus_molnia"));
    tap("button_bonus_exit");

    playToEnd(*this, cPicture::kLongestStep);
    tap("Buy");
    buy();
    EXPECT_TRUE(sees("try_win_line_1_txt"));
}

// The same words serve as the market variable and as the endings of the test names, so they have
// to stay distinct and free of characters GoogleTest refuses in a name.
INSTANTIATE_TEST_SUITE_P(Markets, Purchase, testing::Values("success", "cancel", "error", "silent"),
                         [](const auto& test) { return test.param; });

}  // namespace
