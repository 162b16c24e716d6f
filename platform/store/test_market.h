#pragma once

#include <string_view>

#include "store/market.h"

namespace store {

/// A market that takes no money. It answers on the next frame, so it must last as long as the
/// engine steps.
class TestMarket final : public Market {
public:
    /// How purchases end: "success", "cancel", "error" or "silent". Another word warns and fails.
    explicit TestMarket(std::string_view outcome);

    bool connect(const Credentials& credentials, MarketListener& listener) override;
    void requestPrices(std::span<const MarketItem> items) override;
    void purchase(const std::string& product_id) override;

private:
    enum class Outcome { Success, Cancel, Error, Silent };

    void answer(const std::string& product_id);

    Outcome m_outcome = Outcome::Error;
    MarketListener* m_listener = nullptr;
    int m_orders = 0;
};

}  // namespace store
