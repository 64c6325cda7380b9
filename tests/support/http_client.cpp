/*
 * Sends raw HTTP requests to a port of the loopback address and splits the answers into status,
 * head and body. RequestText builds the bytes, Connection carries them, and Fetch does one
 * exchange on a connection that closes afterwards. Between does the text cutting.
 */
#include "support/http_client.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

#include "core/text.h"

namespace lumvaro {

Connection::Connection(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval patience = {60, 0};
    // With this limit a silent server makes recv fail with EAGAIN, which Receive turns into an
    // exception.
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address = {
        AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The destructor does not run for an object whose constructor throws, so the socket is
        // closed here.
        close(socket_);
        throw std::runtime_error("Cannot connect to port " + std::to_string(port));
    }
}

Connection::~Connection() {
    close(socket_);
}

void Connection::Send(std::string_view bytes) const {
    // Without MSG_NOSIGNAL, writing to a closed connection would end the test process with
    // SIGPIPE.
    send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

Reply Connection::Receive() const {
    std::string received;
    const auto receive_more = [&] {
        std::array<char, 65536> buffer;
        const ssize_t count = TEMP_FAILURE_RETRY(recv(socket_, buffer.data(), buffer.size(), 0));
        if (count < 0 && errno == EAGAIN) throw std::runtime_error("The server does not answer.");
        if (count > 0) received.append(buffer.data(), count);
        return count > 0;
    };

    while (!Contains(received, "\r\n\r\n")) {
        // The connection ended inside the head, so the reply is empty and its status 0. The same
        // holds for a body that ends early.
        if (!receive_more()) return {};
    }
    const std::string head = received.substr(0, received.find("\r\n\r\n") + 4);
    // Header names may come in either case, hence the upper-case copy. A reply without a
    // Content-Length makes stoul throw.
    const std::size_t length = std::stoul(Between(UpperCase(head), "CONTENT-LENGTH:", "\r\n"));
    while (received.size() < head.size() + length) {
        if (!receive_more()) return {};
    }
    // The status stands between the first two spaces: "HTTP/1.1 200 OK" gives 200.
    return {std::stoi(Between(head, " ", " ")), head, received.substr(head.size())};
}

std::string RequestText(std::string_view method, std::string_view path, std::string_view body,
                        std::string_view content_type) {
    std::string text =
        std::string(method) + " " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (method == "POST") {
        text += "Content-Type: " + std::string(content_type) + "\r\n";
        text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    return text.append("\r\n").append(body);
}

Reply Fetch(int port, std::string_view request) {
    const Connection connection(port);
    connection.Send(request);
    return connection.Receive();
}

std::string Between(std::string_view text, std::string_view before, std::string_view after) {
    const std::size_t mark = text.find(before);
    if (mark == std::string_view::npos) return {};
    // `after` is sought only behind the first mark, so both marks may be the same text, such as a
    // quote.
    text.remove_prefix(mark + before.size());
    return Contains(text, after) ? std::string(text.substr(0, text.find(after))) : "";
}

} // namespace lumvaro
