#include "meta/clocks.h"

#include <algorithm>

#include "engine/log.h"
#include "meta/shortcuts.h"

using namespace meta;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kLifeWait = 30 * kMinute;
constexpr int kDailyChestWait = 24 * kHour;

// A clock that was set back counts as one full wait, which starts the count afresh.
std::int64_t secondsWaitedForLife() {
    const std::int64_t waited = wallClockSeconds() - profile().TimeWait;
    return waited < 0 ? kLifeWait : waited;
}

std::string sixtieths(std::int64_t number) {
    return engine::concat(number % 60 < 10 ? ":0" : ":", number % 60);
}

}  // namespace

void refillLives() {
    const std::int64_t missing = cProfile::kFullLives - profile().Life;
    const std::int64_t due = std::min(secondsWaitedForLife() / kLifeWait, missing);
    if (due <= 0) return;
    profile().pluslife(static_cast<int>(due));
    if (due < missing) profile().updateTimeMinusLife();
    profile().saveProgress();
}

std::string nextLifeText() {
    const auto left = std::max<std::int64_t>(kLifeWait - secondsWaitedForLife(), 0);
    return engine::concat(left / kMinute, sixtieths(left));
}

// As with lives, a clock that was set back counts as a wait that is over: the chest is due at once,
// and taking it starts the day afresh.
std::int64_t secondsToDailyChest() {
    const std::int64_t waited = wallClockSeconds() - profile().TimeWaitDayBonus;
    return waited < 0 ? -1 : kDailyChestWait - waited;
}

std::string dailyChestText() {
    const auto left = std::max<std::int64_t>(secondsToDailyChest(), 0);
    return engine::concat(left / kHour, sixtieths(left / kMinute), sixtieths(left));
}
