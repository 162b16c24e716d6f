/*
 * Ties what the store sells to the gold it gives. The shop's buttons and the price refresh address
 * the rows by position, so moving or adding a row means changing those too.
 */
#pragma once

#include <array>
#include <string>

#include "meta/buy_gold_menu.h"

struct sGoldPack {
    // Handed to buyItem, and matched against the id in the store's answer.
    const char* item_id;
    // The key for looking up the market's price, where item_id is not used.
    const char* product_id;
    int gold;
    double price;
    std::string* price_text;  ///< where the market's own price is kept
    const char* description;
};

/// The shop's five packs, then the discount offer.
constexpr std::array kGoldPacks{
    sGoldPack{"desyat_pack", "10_pack", 10, 0.99, &cBuyGoldMenu::m_price_one,
              "Test refund of an item"},
    sGoldPack{"petdesyat_pyat_pack", "55_pack", 55, 1.99, &cBuyGoldMenu::m_price_two,
              "Test cancellation of an item"},
    sGoldPack{"sto_desyat_pack", "110_pack", 110, 4.99, &cBuyGoldMenu::m_price_three,
              "Test purchase of an item"},
    sGoldPack{"dvesty_shestdisat_pack", "260_pack", 260, 8.99, &cBuyGoldMenu::m_price_four,
              "Test item unavailable"},
    sGoldPack{"petsot_desyt_pack", "510_pack", 510, 12.99, &cBuyGoldMenu::m_price_five,
              "Test item unavailable"},
    sGoldPack{"dvesty_dvadtsat_pack", "220_pack", 220, 4.99, &cBuyGoldMenu::m_price_220off,
              "Test item unavailable"},
};
