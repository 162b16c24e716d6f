/*
 * Turns each entry of kGoldPacks into a currency pack that joins an item, a market product, the
 * gold amount and the currency's id.
 */
#include "meta/morvane_assets.h"

#include "engine/log.h"
#include "meta/gold_packs.h"

cMorvaneAssets::cMorvaneAssets() {
    for (const sGoldPack& pack : kGoldPacks) {
        const store::VirtualItem item{engine::concat(pack.gold, " Gold"), pack.description,
                                      pack.item_id};
        const store::MarketItem product{pack.product_id, pack.price};
        m_packs.push_back({{item, product}, pack.gold, m_gold.item_id});
    }
}
