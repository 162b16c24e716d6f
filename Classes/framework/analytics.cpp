// The profile's analytics client: each hit is one GET, sent and forgotten.

#include <string_view>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/profile.h"
#include "framework/settings.h"

using engine::concat;

namespace {

// The id and the version come from the progress file, which may hold anything: escaped, they
// cannot add parameters to a hit or break its address.
std::string queryValue(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    constexpr std::string_view kUnreserved = "-._~";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool is_plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                              (c >= 'a' && c <= 'z') || kUnreserved.find(c) != kUnreserved.npos;
        if (is_plain) {
            escaped += c;
        } else {
            escaped += {'%', kHex[byte >> 4], kHex[byte & 15]};
        }
    }
    return escaped;
}

}  // namespace

void cProfile::SendStatistic(const std::string& type, const std::string& extra) const {
    sendHit(concat("&t=", type, "&", extra));
}

void cProfile::SendStatistic(const std::string& type, const std::string& extra, int number) const {
    SendStatistic(type, concat(extra, number));
}

void cProfile::SendStatisticAction(const std::string& category, const std::string& action,
                                   const std::string& label, int value) const {
    sendHit(concat("&t=event&ec=", category, "&ea=", action, "&el=", label, "&ev=", value));
}

void cProfile::sendHit(const std::string& parameters) const {
    const std::string endpoint = setting(eSetting::AnalyticsUrl);
    if (endpoint.empty()) return;
    engine::http().get(
        concat(endpoint, "v=1&tid=", setting(eSetting::AnalyticsProperty), "&cid=",
               queryValue(UniqueId), parameters, "&an=MorvaneAndroid&av=", queryValue(m_ver_text),
               "&aid=", setting(eSetting::AnalyticsAppId), "&aiid=com.android.vending"),
        onSendStatistic);
}

void cProfile::onSendStatistic(int status) { engine::logDebug("analytics status ", status); }
