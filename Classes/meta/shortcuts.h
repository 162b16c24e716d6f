#pragma once

// What the .cpp files of this folder share. Their screens all live under the controller.

#include "flow/level.h"
#include "framework/profile.h"

namespace meta {

/// A touch that travels further than this is a drag, and taps nothing where it ends.
constexpr float kLongestTap = 12;

inline cLevel& controller() { return *cLevel::getInstance(); }
inline cProfile& profile() { return *cProfile::getInstance(); }

/// Gives the map and its side tabs back to the player, when the last menu closes.
void resumeMap();
/// After a chest, a wheel or the invitation: on to the start dialog of the level that the player
/// was heading for, or back to the map when there is none.
void goOnTo(sLevelCell* level);

/// Takes the price from the player's gold, if there is that much. The caller saves.
bool payGold(int price);

}  // namespace meta
