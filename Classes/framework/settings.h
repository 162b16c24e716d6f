#pragma once

#include <span>
#include <string>

enum class eSetting {
    AnalyticsUrl,
    AnalyticsProperty,
    AnalyticsAppId,
    StoreSecret,
    StorePublicKey,
    Market,
    SharePage,
    FacebookPage,
    TwitterPage,
};

struct sSettingInfo {
    const char* variable;  ///< the environment variable that overrides the build's default
    const char* fallback;
    const char* meaning;
    bool is_secret = false;  ///< never to be shown or logged
};

/// In the order of `eSetting`.
std::span<const sSettingInfo> allSettings();

std::string setting(eSetting which);
