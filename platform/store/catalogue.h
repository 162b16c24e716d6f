#pragma once

#include <optional>
#include <span>
#include <string>

namespace store {

struct VirtualItem {
    std::string name;
    std::string description;
    std::string item_id;
};

using VirtualCurrency = VirtualItem;

/// A product of the market.
struct MarketItem {
    std::string product_id;
    double price = 0;
    std::string price_text;  ///< with its currency; empty until the market has reported it
};

struct PurchasableItem : VirtualItem {
    std::optional<MarketItem> market_item;  ///< none for an item that the market does not sell
};

/// Made as `CurrencyPack{{{name, description, item_id}, MarketItem{product_id, price}}, 10, id}`.
struct CurrencyPack : PurchasableItem {
    int amount = 0;
    std::string currency_item_id;
};

/// What a game sells. The store copies what it needs when it is initialised.
class Catalogue {
public:
    virtual ~Catalogue() = default;

    virtual int getVersion() const = 0;
    virtual std::span<const VirtualCurrency> getCurrencies() const = 0;
    virtual std::span<const PurchasableItem> getGoods() const = 0;
    virtual std::span<const CurrencyPack> getCurrencyPacks() const = 0;
    virtual std::span<const std::string> getCategories() const = 0;
};

}  // namespace store
