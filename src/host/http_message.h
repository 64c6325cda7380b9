/*
 * Plain values that carry a request to its handler and the response back, tied to no HTTP library.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lumvaro {

struct HttpRequest {
    std::string method;
    std::string path; // as it was sent: nothing is unescaped
    std::string content_type;
    std::string body;
};

struct HttpResponse {
    int status;
    // A list of pairs keeps the order and lets a name occur twice.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

inline HttpResponse PlainResponse(int status, const std::string& text) {
    return {status, {{"Content-Type", "text/plain"}}, text + "\n"};
}

} // namespace lumvaro
