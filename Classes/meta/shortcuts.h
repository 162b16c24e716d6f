#pragma once

// What the .cpp files of this folder share. Their screens all live under the controller.

#include <optional>

#include "flow/level.h"
#include "framework/profile.h"

namespace meta {

inline cLevel& controller() { return *cLevel::getInstance(); }
inline cProfile& profile() { return *cProfile::getInstance(); }

/// Gives the map and its side tabs back to the player, when the last menu closes.
void resumeMap();
/// After a chest, a wheel or the invitation: on to the start dialog of the level that the player
/// was heading for, or back to the map when there is none.
void goOnTo(const std::optional<sLevelCell>& level);

/// Whether a finger has travelled too far for a tap. A drag taps nothing where it ends.
bool isDrag(Vec2 travel);

/// Takes the price from the player's gold, if there is that much. The caller saves.
bool payGold(int price);

}  // namespace meta
