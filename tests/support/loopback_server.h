#pragma once

#include <string>
#include <string_view>

/// An HTTP server on this machine that answers only when told to.
class LoopbackServer {
public:
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// Waits for a request, sends the response, and returns the request.
    std::string answer(std::string_view response = "HTTP/1.1 204 No Content\r\n\r\n") const;

    std::string url;  ///< ends in '?'

private:
    int m_socket;
};
