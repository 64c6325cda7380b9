// HTTP to this machine's loopback address, down to single bytes.
#pragma once

#include <string>
#include <string_view>

namespace lumvaro {

struct Reply {
    int status = 0; // 0 when the server hung up without one
    std::string head;
    std::string body;
};

class Connection {
public:
    explicit Connection(int port);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Gives up silently when the server has hung up.
    void Send(std::string_view bytes) const;

    /// Throws when the server stays silent for a minute.
    Reply Receive() const;

private:
    int socket_;
};

inline constexpr std::string_view FormType = "application/x-www-form-urlencoded";

std::string RequestText(std::string_view method, std::string_view path, std::string_view body = "",
                        std::string_view content_type = FormType);

/// On a connection of its own.
Reply Fetch(int port, std::string_view request);

/// What stands between the first `before` and the next `after`; empty when either is missing.
std::string Between(std::string_view text, std::string_view before, std::string_view after);

} // namespace lumvaro
