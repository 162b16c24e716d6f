#pragma once

#include <cstdint>
#include <string>

// The two waits that run on the wall clock.

/// Gives the lives that have come due, up to a full set, and saves.
void refillLives();
/// "28:30", and "0:00" once a life is due.
std::string nextLifeText();

/// At most a day; negative once the time has passed, or when the clock is behind the time at which
/// the chest was last taken.
std::int64_t secondsToDailyChest();
/// "1:01:01", and "0:00:00" once the chest is due.
std::string dailyChestText();
