#pragma once

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "desktop/sdl.h"
#include "engine/services.h"

namespace desktop {

/// HTTP through libcurl, on a thread that starts with the first request.
class CurlHttp : public engine::Http {
public:
    /// Gives the requests under way a moment to finish, then drops them.
    ~CurlHttp() override;

    void get(const std::string& url, Callback callback) override;
    void deliverResponses() override;

private:
    struct Transfer {
        Handle<CURL, curl_easy_cleanup> handle;
        Callback callback;
    };

    void work(const std::stop_token& stop);
    void startRequests();
    void collectResponses();

    Handle<CURLM, curl_multi_cleanup> m_multi;
    std::map<CURL*, Transfer> m_transfers;  // the thread's own
    std::mutex m_mutex;
    std::vector<std::pair<std::string, Callback>> m_requests;
    std::vector<std::pair<int, Callback>> m_responses;
    std::jthread m_thread;
};

}  // namespace desktop
