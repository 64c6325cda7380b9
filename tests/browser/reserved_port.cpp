/*
 * Has the system pick a port number, then keeps that number taken by leaving a socket that never
 * listens bound to it for the object's lifetime.
 */
#include "browser/reserved_port.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace lumvaro {

ReservedPort::ReservedPort() : socket_(socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (!socket_) return;
    const int off = 0;
    setsockopt(socket_.Get(), IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);

    // The port stays zero here, so bind() picks a free one and getsockname() writes it back into
    // this structure.
    sockaddr_in6 any = {.sin6_family = AF_INET6};
    auto* const address = reinterpret_cast<sockaddr*>(&any);
    socklen_t size = sizeof any;
    if (bind(socket_.Get(), address, size) != 0 ||
        getsockname(socket_.Get(), address, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot reserve a port");
    }
    number_ = ntohs(any.sin6_port);

    const int on = 1; // this socket never listens, so the server may bind beside it
    setsockopt(socket_.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

} // namespace lumvaro
