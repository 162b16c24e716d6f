/*
 * Looks up a prize's profile field and amount in one table, and picks a prize's picture by the
 * same index.
 */
#include "meta/prizes.h"

#include <array>

#include "framework/picture.h"
#include "meta/shortcuts.h"

using namespace meta;

namespace {

struct sPrize {
    // A pointer to a member lets a single line pay into different fields: ePrizeGold10 adds 10 to
    // Gold.
    int cProfile::*stock;
    int amount;
};

// In the order of `ePrizeKind`.
constexpr std::array<sPrize, kPrizeKindCount> kPrizes{{
    {&cProfile::Life, 3},
    {&cProfile::Life, 5},
    {&cProfile::count_sleep, 5},
    {&cProfile::count_sleep, 3},
    {&cProfile::Gold, 10},
    {&cProfile::Gold, 15},
    {&cProfile::count_molnia, 5},
    {&cProfile::count_molnia, 3},
    {&cProfile::count_plusodin, 3},
    {&cProfile::count_plusodin, 5},
}};

}  // namespace

void givePrize(ePrizeKind kind) { addCapped(profile().*kPrizes[kind].stock, kPrizes[kind].amount); }

void dressAsPrize(cPicture& picture, const std::vector<cPicture*>& looks, ePrizeKind kind) {
    // Without a look for this kind the picture stays as it was.
    if (kind < std::ssize(looks)) picture.setPicture(*looks[kind]);
}
