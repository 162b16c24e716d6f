/*
 * Listens on a loopback port and answers one connection per call of answer(), which blocks until a
 * client connects. The constructor publishes the address in `url`, so clients may connect before
 * answer() runs and wait in the backlog.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/log.h"

LoopbackServer::LoopbackServer() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Clients that honour this variable then bypass a configured proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays zero, so the system picks a free one; getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_socket, generic, size) != 0 || listen(m_socket, SOMAXCONN) != 0 ||
        getsockname(m_socket, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    url = engine::concat("http://127.0.0.1:", ntohs(address.sin_port), "/collect?");
}

LoopbackServer::~LoopbackServer() { close(m_socket); }

std::string LoopbackServer::answer(std::string_view response) const {
    const int client = accept(m_socket, nullptr, nullptr);
    std::string request;
    // Reads up to the blank line that ends the headers, never a body.
    for (char byte; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) request += byte;
    send(client, response.data(), response.size(), MSG_NOSIGNAL);
    close(client);
    return request;
}
