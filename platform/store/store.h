#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events.h"
#include "store/catalogue.h"
#include "store/events.h"
#include "store/market.h"

namespace store {

/// The name of the market's public key, a `std::string`, among the store's settings.
constexpr const char* kPublicKeySetting = "androidPublicKey";

void logDebug(std::string_view tag, std::string_view message);

/// Sells a catalogue's currency packs on a market, and tells the game through events (events.h).
/// There is one at a time. Its balances last as long as it does.
class Store final : private MarketListener {
public:
    Store(std::string secret, std::unique_ptr<Market> market);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store() override;

    static Store& get();

    /// Connects to the market and asks for the prices. Called once.
    void initialize(const Catalogue& catalogue, const engine::Dictionary& settings);

    std::span<const VirtualCurrency> currencies() const { return m_currencies; }
    /// Null for a product that the catalogue lacks.
    const PurchasableItem* purchasableItem(std::string_view product_id) const;

    int itemBalance(const std::string& item_id) const;
    void giveItem(const std::string& item_id, int amount);
    /// Starts the purchase of a currency pack. Its outcome comes on a later frame, if ever.
    void buyItem(std::string_view item_id);

private:
    void onPrices(std::span<const MarketItem> items) override;
    void onPricesFailed(const std::string& reason) override;
    void onPaid(const std::string& product_id, const std::string& order_id) override;
    void onCancelled(const std::string& product_id) override;
    void onFailed(const std::string& reason) override;

    const CurrencyPack* packOfProduct(std::string_view product_id) const;
    void changeBalance(const std::string& currency_id, int amount, const VirtualItem* paid_pack);

    std::string m_secret;
    std::vector<VirtualCurrency> m_currencies;
    std::vector<CurrencyPack> m_packs;
    std::map<std::string, int> m_balances;
    std::set<std::string> m_credited_orders;
    bool m_can_pay = false;
    std::unique_ptr<Market> m_market;
};

}  // namespace store
