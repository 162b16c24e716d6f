#pragma once

#include <vector>

class cPicture;

/// What chests and the wheel give. The screen files list the prizes' pictures in this order.
enum ePrizeKind {
    ePrizeLives3,
    ePrizeLives5,
    ePrizeSleep5,
    ePrizeSleep3,
    ePrizeGold10,
    ePrizeGold15,
    ePrizeMolnia5,
    ePrizeMolnia3,
    ePrizePlusOdin3,
    ePrizePlusOdin5,
};
constexpr int kPrizeKindCount = ePrizePlusOdin5 + 1;

/// Adds the prize to the profile. The caller saves it, with whatever else it settles.
void givePrize(ePrizeKind kind);

/// Gives `picture` the prize's look, if `looks` has one for it.
void dressAsPrize(cPicture& picture, const std::vector<cPicture*>& looks, ePrizeKind kind);
