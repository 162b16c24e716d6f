/*
 * Runs HTTP transfers on one worker thread and hands their results to whichever thread asks for
 * them. get() queues a request and wakes the worker, which starts it, drives libcurl's multi
 * handle and queues the resulting status; deliverResponses() then runs the callbacks on its
 * caller's thread. The mutex guards the two queues, while the table of transfers is touched by the
 * worker alone as long as it runs.
 */
#include "desktop/curl_http.h"

#include <chrono>
#include <optional>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kTimeoutSeconds = 20;
constexpr std::size_t kMostTransfers = 32;
constexpr int kIdlePollMs = 60'000;
constexpr int kClosingPollMs = 20;
constexpr std::chrono::milliseconds kClosingGrace{400};

// Without a write function libcurl would print the body to standard output, and returning less
// than the full length would abort the transfer.
std::size_t discardBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

CURL* makeTransfer(const std::string& url) {
    CURL* const handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, discardBody);
#if CURL_AT_LEAST_VERSION(7, 87, 0)
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Dropping a transfer must not wait for a name lookup that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
#endif
    return handle;
}

}  // namespace

// The worker may be asleep in a poll of up to a minute, hence the wake-up. m_thread is declared
// last, so it is joined before the queues and handles it uses are destroyed.
CurlHttp::~CurlHttp() {
    m_thread.request_stop();
    if (m_multi) curl_multi_wakeup(m_multi.get());
}

void CurlHttp::get(const std::string& url, Callback callback) {
    const std::scoped_lock lock(m_mutex);
    m_requests.emplace_back(url, std::move(callback));
    if (!m_thread.joinable()) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi.reset(curl_multi_init());
        m_thread = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }
    curl_multi_wakeup(m_multi.get());
}

// The callbacks run with the lock released, so that one of them may call get() without deadlocking
// on m_mutex.
void CurlHttp::deliverResponses() {
    std::unique_lock lock(m_mutex);
    const auto responses = std::exchange(m_responses, {});
    lock.unlock();
    for (const auto& [status, callback] : responses) callback(status);
}

void CurlHttp::work(const std::stop_token& stop) {
    std::optional<Clock::time_point> deadline;
    while (true) {
        if (!deadline && stop.stop_requested()) deadline = Clock::now() + kClosingGrace;
        startRequests();
        int running = 0;
        curl_multi_perform(m_multi.get(), &running);
        collectResponses();
        if (deadline && (m_transfers.empty() || Clock::now() > *deadline)) break;
        curl_multi_poll(m_multi.get(), nullptr, 0, deadline ? kClosingPollMs : kIdlePollMs,
                        nullptr);
    }
    // libcurl wants an easy handle taken out of its multi handle before cleanup. The callbacks of
    // these transfers are not called.
    for (const auto& [handle, transfer] : m_transfers) {
        curl_multi_remove_handle(m_multi.get(), handle);
    }
}

void CurlHttp::startRequests() {
    const std::scoped_lock lock(m_mutex);
    // With nothing under way, 40 queued requests become 32 transfers and 8 responses with status
    // 0.
    for (auto& [url, callback] : std::exchange(m_requests, {})) {
        // A server that hangs must not make them pile up.
        CURL* const handle = m_transfers.size() < kMostTransfers ? makeTransfer(url) : nullptr;
        if (handle) {
            m_transfers[handle] = {Handle<CURL, curl_easy_cleanup>(handle), std::move(callback)};
            curl_multi_add_handle(m_multi.get(), handle);
        } else {
            m_responses.emplace_back(0, std::move(callback));
        }
    }
}

void CurlHttp::collectResponses() {
    int left = 0;
    while (const CURLMsg* const message = curl_multi_info_read(m_multi.get(), &left)) {
        auto ended = m_transfers.extract(message->easy_handle);
        long status = 0;
        // Stays 0 when no response arrived, as after a failed name lookup.
        curl_easy_getinfo(ended.key(), CURLINFO_RESPONSE_CODE, &status);
        // Goes by the extracted key, because removing the handle invalidates the message.
        curl_multi_remove_handle(m_multi.get(), ended.key());
        const std::scoped_lock lock(m_mutex);
        m_responses.emplace_back(static_cast<int>(status), std::move(ended.mapped().callback));
    }
}

}  // namespace desktop
