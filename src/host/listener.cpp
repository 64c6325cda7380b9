/*
 * Turns a text address into a nonblocking listening socket and a URL for it. `Listen` splits the
 * text at its last colon, so that the colons of an IPv6 host stay together, checks the port, and
 * looks up the host. It opens and binds the socket with the first result, and asks it for its port
 * only after that.
 */
#include "host/listener.h"

#include <fmt/core.h>
#include <netdb.h>
#include <sys/socket.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace lumvaro {
namespace {

// A plain number up to 65535 passes. `70000` overflows the type, an empty text has no digits, and
// `80x` stops before the closing zero. Port 0 passes too, and leaves the choice to the system.
bool IsPort(const std::string& text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && *end == '\0';
}

auto Resolve(std::string host, const std::string& port, const std::string& failure) {
    // Brackets belong to the way a URL writes an IPv6 address; the lookup wants `::1`, not
    // `[::1]`.
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const addrinfo hints = {.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), port.c_str(), &hints, &found)) {
        throw std::runtime_error(failure + ": " + gai_strerror(error));
    }
    return std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>(found, freeaddrinfo);
}

std::string PortOf(const Descriptor& socket) {
    sockaddr_storage storage{};
    auto* const address = reinterpret_cast<sockaddr*>(&storage);
    socklen_t size = sizeof storage;
    // The socket must be bound by now, since a requested port 0 becomes a real number only then.
    getsockname(socket.Get(), address, &size);
    std::array<char, NI_MAXSERV> port{};
    getnameinfo(address, size, nullptr, 0, port.data(), port.size(), NI_NUMERICSERV);
    return port.data();
}

} // namespace

Listener Listen(const std::string& address) {
    const std::string failure = "Cannot listen on " + address;
    const std::size_t colon = address.rfind(':');
    if (colon == std::string::npos || !IsPort(address.substr(colon + 1))) {
        throw std::runtime_error(failure + ": write it as ADDRESS:PORT");
    }
    const std::string host = address.substr(0, colon);
    const auto found = Resolve(host, address.substr(colon + 1), failure);

    Descriptor listening = Descriptor::Require(
        socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0), failure.c_str());
    const int on = 1; // so that a restart need not wait for the old connections to die
    setsockopt(listening.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(listening.Get(), found->ai_addr, found->ai_addrlen) != 0 ||
        listen(listening.Get(), SOMAXCONN) != 0) {
        throw std::system_error(errno, std::generic_category(), failure);
    }
    // Comes before the move, as `PortOf` still needs the descriptor. `host` has kept its brackets,
    // which the URL needs.
    std::string url = fmt::format("http://{}:{}/", host, PortOf(listening));
    return {std::move(listening), std::move(url)};
}

} // namespace lumvaro
