/*
 * Looks up the program's settings by number in one constant table, where each entry pairs an
 * environment variable with a default fixed at build time. `setting` asks the environment at each
 * call and caches nothing.
 */
#include "framework/settings.h"

#include <array>

#include "engine/engine.h"
#include "setting_defaults.h"

namespace {

// The position is the key: `eSetting::Market` is 5 and finds the sixth entry, so an enumerator and
// its entry must be added, moved or removed together. The closing `true` marks a secret.
constexpr std::array kSettings{
    sSettingInfo{"MORVANE_ANALYTICS_URL", MORVANE_ANALYTICS_URL,
                 "analytics endpoint, ending in '?'; when empty, nothing is sent"},
    sSettingInfo{"MORVANE_ANALYTICS_PROPERTY", MORVANE_ANALYTICS_PROPERTY, "analytics property id"},
    sSettingInfo{"MORVANE_ANALYTICS_APP_ID", MORVANE_ANALYTICS_APP_ID, "analytics application id"},
    sSettingInfo{"MORVANE_STORE_SECRET", MORVANE_STORE_SECRET, "the store's custom secret", true},
    sSettingInfo{"MORVANE_STORE_PUBLIC_KEY", MORVANE_STORE_PUBLIC_KEY,
                 "the market's key for purchase signatures", true},
    sSettingInfo{"MORVANE_MARKET", MORVANE_MARKET,
                 "how the test market answers: success, cancel, error or silent"},
    sSettingInfo{"MORVANE_SHARE_PAGE", MORVANE_SHARE_PAGE, "page of the title's share button"},
    sSettingInfo{"MORVANE_FACEBOOK_PAGE", MORVANE_FACEBOOK_PAGE, "first social page"},
    sSettingInfo{"MORVANE_TWITTER_PAGE", MORVANE_TWITTER_PAGE, "second social page"},
};

}  // namespace

// The table has static lifetime, so the span stays valid.
std::span<const sSettingInfo> allSettings() { return kSettings; }

std::string setting(eSetting which) {
    const sSettingInfo& info = kSettings[static_cast<std::size_t>(which)];
    // The default is used only when the environment gives no value at all, so an empty string from
    // it would stand.
    return engine::device().environment(info.variable).value_or(info.fallback);
}
