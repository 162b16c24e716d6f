#pragma once

#include <span>
#include <string>

#include "store/catalogue.h"

namespace store {

/// Never to be shown or logged.
struct Credentials {
    std::string secret;
    std::string public_key;  ///< for checking the signatures of purchases
};

/// Where a market's answers go. They come on the main thread, never inside the call that asked.
class MarketListener {
public:
    virtual ~MarketListener() = default;

    virtual void onPrices(std::span<const MarketItem> items) = 0;
    virtual void onPricesFailed(const std::string& reason) = 0;
    /// A market may report a payment again; `order_id` tells it from a new one.
    virtual void onPaid(const std::string& product_id, const std::string& order_id) = 0;
    virtual void onCancelled(const std::string& product_id) = 0;
    virtual void onFailed(const std::string& reason) = 0;
};

/// A billing service. Every call returns at once, and an answer may never come.
class Market {
public:
    virtual ~Market() = default;

    /// False when the device cannot pay. The listener outlives the market.
    virtual bool connect(const Credentials& credentials, MarketListener& listener) = 0;
    virtual void requestPrices(std::span<const MarketItem> items) = 0;
    virtual void purchase(const std::string& product_id) = 0;
};

}  // namespace store
