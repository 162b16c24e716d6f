// The profile's analytics client: each hit is one GET, sent and forgotten.

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/profile.h"
#include "framework/settings.h"

using engine::concat;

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
        concat(endpoint, "v=1&tid=", setting(eSetting::AnalyticsProperty), "&cid=", UniqueId,
               parameters, "&an=MorvaneAndroid&av=", m_ver_text,
               "&aid=", setting(eSetting::AnalyticsAppId), "&aiid=com.android.vending"),
        onSendStatistic);
}

void cProfile::onSendStatistic(int status) { engine::logDebug("analytics status ", status); }
