/*
 * Plays a billing service by posting ready-made answers to the engine, so that they reach the
 * listener after the asking call has returned, as Market demands. The constructor settles how
 * purchases end. connect must come before the other calls, because the posted answers go through
 * m_listener.
 */
#include "store/test_market.h"

#include <map>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"

namespace store {
namespace {

constexpr const char* kPriceText = "0.00 (test)";

}  // namespace

TestMarket::TestMarket(std::string_view outcome) {
    const std::map<std::string_view, Outcome> outcomes{{"success", Outcome::Success},
                                                       {"cancel", Outcome::Cancel},
                                                       {"error", Outcome::Error},
                                                       {"silent", Outcome::Silent}};
    if (const auto found = outcomes.find(outcome); found != outcomes.end()) {
        m_outcome = found->second;
    } else {
        engine::logWarning("the test market knows no outcome called \"", outcome, '"');
    }
}

bool TestMarket::connect(const Credentials&, MarketListener& listener) {
    m_listener = &listener;
    return true;
}

void TestMarket::requestPrices(std::span<const MarketItem> items) {
    // Copied because the span's memory may be gone when the posted call runs: Store::initialize
    // passes a local vector.
    std::vector<MarketItem> priced(items.begin(), items.end());
    for (MarketItem& item : priced) item.price_text = kPriceText;
    engine::Engine::get().post([this, priced] { m_listener->onPrices(priced); });
}

void TestMarket::purchase(const std::string& product_id) {
    engine::Engine::get().post([this, product_id] { answer(product_id); });
}

void TestMarket::answer(const std::string& product_id) {
    switch (m_outcome) {
        // Counting up gives the orders "1", "2" and so on. Store ignores an order that it has
        // already credited, so a repeated number would add nothing.
        case Outcome::Success: return m_listener->onPaid(product_id, std::to_string(++m_orders));
        case Outcome::Cancel: return m_listener->onCancelled(product_id);
        case Outcome::Error: return m_listener->onFailed("the test market is set to fail");
        case Outcome::Silent: return;
    }
}

}  // namespace store
