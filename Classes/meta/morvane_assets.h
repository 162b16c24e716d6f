/*
 * Describes the game's offer to the store through views of its own members, with goods and
 * categories left empty.
 */
#pragma once

#include <memory>
#include <vector>

#include "store/catalogue.h"

/// What the game offers to the store: one currency and the gold packs.
class cMorvaneAssets : public store::Catalogue {
public:
    static std::unique_ptr<cMorvaneAssets> create() { return std::make_unique<cMorvaneAssets>(); }

    cMorvaneAssets();

    int getVersion() const override { return 0; }
    // The span points at the member itself, so it must not outlive this object.
    std::span<const store::VirtualCurrency> getCurrencies() const override { return {&m_gold, 1}; }
    std::span<const store::PurchasableItem> getGoods() const override { return {}; }
    std::span<const store::CurrencyPack> getCurrencyPacks() const override { return m_packs; }
    std::span<const std::string> getCategories() const override { return {}; }

private:
    // Initialised before the constructor's body runs, which copies its item_id into the packs.
    store::VirtualCurrency m_gold{.name = "GOLD_CURRECY", .item_id = "currency_gold"};
    std::vector<store::CurrencyPack> m_packs;
};
