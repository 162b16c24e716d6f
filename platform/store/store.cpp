/*
 * Sells the currency packs of a catalogue through a Market and turns what happens into engine
 * events. initialize comes first: it fills m_currencies and m_packs, connects and asks for prices.
 * buyItem then hands a product to the market, whose answers come back later through the listener
 * methods; onPaid credits a pack through changeBalance, the path that giveItem takes as well.
 * Events that name an item carry a pointer into those two vectors, which nothing but initialize
 * resizes, so the pointers hold until the store is destroyed.
 */
#include "store/store.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>

#include "engine/engine.h"
#include "engine/log.h"

namespace store {
namespace {

// Set by the constructor and cleared by the destructor, so a new store may be made once the old
// one is gone.
Store* g_store = nullptr;

void raise(const char* name, const engine::Dictionary& values = {}) {
    engine::events().dispatch(name, values);
}

void raiseFor(const char* name, const VirtualItem* item) {
    raise(name, {{key::kPurchasable, item}});
}

}  // namespace

void logDebug(std::string_view tag, std::string_view message) {
    engine::logDebug(tag, ' ', message);
}

Store::Store(std::string secret, std::unique_ptr<Market> market)
    : m_secret(std::move(secret)), m_market(std::move(market)) {
    assert(!g_store);
    g_store = this;
}

Store::~Store() { g_store = nullptr; }

Store& Store::get() {
    assert(g_store);
    return *g_store;
}

void Store::initialize(const Catalogue& catalogue, const engine::Dictionary& settings) {
    std::ranges::copy(catalogue.getCurrencies(), std::back_inserter(m_currencies));
    std::vector<MarketItem> products;
    for (const CurrencyPack& pack : catalogue.getCurrencyPacks()) {
        // Packs without a market item are left out, which is why the other methods read
        // pack.market_item without a check.
        if (!pack.market_item) continue;
        m_packs.push_back(pack);
        products.push_back(*pack.market_item);
    }

    // The packs are in place before the market can answer, as onPrices and onPaid look them up.
    // When the device cannot pay, no prices are asked for and buyItem refuses, yet
    // kStoreInitialized still follows.
    m_can_pay = m_market->connect({m_secret, settings.get<std::string>(kPublicKeySetting)}, *this);
    raise(m_can_pay ? event::kBillingSupported : event::kBillingNotSupported);
    if (m_can_pay) {
        raise(event::kIabServiceStarted);
        raise(event::kMarketItemsRefreshStarted);
        m_market->requestPrices(products);
    }
    raise(event::kStoreInitialized);
}

const PurchasableItem* Store::purchasableItem(std::string_view product_id) const {
    return packOfProduct(product_id);
}

const CurrencyPack* Store::packOfProduct(std::string_view product_id) const {
    const auto found = std::ranges::find_if(m_packs, [&](const CurrencyPack& pack) {
        return pack.market_item->product_id == product_id;
    });
    return found == m_packs.end() ? nullptr : &*found;
}

int Store::itemBalance(const std::string& item_id) const {
    // Unlike operator[], find adds no entry for an item that was never credited.
    const auto found = m_balances.find(item_id);
    return found == m_balances.end() ? 0 : found->second;
}

void Store::giveItem(const std::string& item_id, int amount) {
    changeBalance(item_id, amount, nullptr);
}

void Store::changeBalance(const std::string& currency_id, int amount,
                          const VirtualItem* paid_pack) {
    const auto currency = std::ranges::find(m_currencies, currency_id, &VirtualItem::item_id);
    // Checked before m_balances is touched, so an unknown id leaves no entry behind.
    if (currency == m_currencies.end()) return onFailed("there is no currency " + currency_id);

    int& balance = m_balances[currency_id];
    // Adding in 64 bits keeps the sum from overflowing before the clamp: 2147483640 + 100 is
    // stored as 2147483647, and 3 - 5 as 0. kAmountAdded below still carries the amount that was
    // passed in.
    balance =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + amount, 0, INT_MAX));
    const VirtualItem* const item = &*currency;
    raise(event::kCurrencyBalanceChanged, {{key::kCurrency, item},
                                           {key::kBalance, balance},
                                           {key::kAmountAdded, amount},
                                           {key::kPurchasable, paid_pack}});
}

void Store::buyItem(std::string_view item_id) {
    const auto pack = std::ranges::find(m_packs, item_id, &VirtualItem::item_id);
    if (pack == m_packs.end() || !m_can_pay) {
        // Posted, so that a refusal comes after buyItem has returned, just like a market's answer.
        // The item_id view may be gone by then, so the reason is built as a string of its own now.
        // The store must still exist when the engine runs the call.
        engine::Engine::get().post(
            [this, reason = engine::concat(item_id, " cannot be bought")] { onFailed(reason); });
        return;
    }
    raiseFor(event::kItemPurchaseStarted, &*pack);
    raiseFor(event::kMarketPurchaseStarted, &*pack);
    m_market->purchase(pack->market_item->product_id);
}

void Store::onPrices(std::span<const MarketItem> items) {
    for (CurrencyPack& pack : m_packs) {
        MarketItem& product = *pack.market_item;
        const auto reported = std::ranges::find(items, product.product_id, &MarketItem::product_id);
        // A product that the market left out loses its text, so that no earlier price lingers.
        product.price_text = reported == items.end() ? "" : reported->price_text;
    }
    // The span is a mere view of the market's memory, so the event gets a vector of its own. It
    // holds what was reported, including products that have no pack here.
    raise(event::kMarketItemsRefreshed,
          {{key::kMarketItems, std::vector<MarketItem>(items.begin(), items.end())}});
}

void Store::onPricesFailed(const std::string& reason) {
    raise(event::kMarketItemsRefreshFailed, {{key::kErrorMessage, reason}});
}

void Store::onPaid(const std::string& product_id, const std::string& order_id) {
    const CurrencyPack* const pack = packOfProduct(product_id);
    if (!pack) return onFailed("there is no product " + product_id);
    // insert tells whether the order is new: if order "7" for 100 coins is reported twice, the
    // second report ends here without events and the balance rises by 100 once.
    if (!m_credited_orders.insert(order_id).second) return;

    // Converted so that kPurchasable holds the same pointer type here as in raiseFor.
    const VirtualItem* const item = pack;
    raiseFor(event::kMarketPurchase, item);
    changeBalance(pack->currency_item_id, pack->amount, item);
    raise(event::kItemPurchased, {{key::kPurchasable, item}, {key::kPayload, order_id}});
}

void Store::onCancelled(const std::string& product_id) {
    // For a product that has no pack the event carries a null item.
    raiseFor(event::kMarketPurchaseCancelled, packOfProduct(product_id));
}

void Store::onFailed(const std::string& reason) {
    raise(event::kUnexpectedErrorInStore, {{key::kErrorMessage, reason}});
}

}  // namespace store
