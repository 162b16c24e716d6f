#pragma once

#include <cstdint>
#include <string>

// The two waits that run on the wall clock.

/// Gives the lives that have come due, up to a full set, and saves.
void refillLives();
/// "28:30", and "0:00" once a life is due.
std::string nextLifeText();

/// Negative once the time has passed.
std::int64_t secondsToDailyChest();
/// "1:01:01", and "0:00:00" once the chest is due.
std::string dailyChestText();
