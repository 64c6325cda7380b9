#include "platform/forms/isapi_request.h"

#include <iterator>

namespace lumvaro {
namespace {

constexpr ExtensionHeader Headers[] = {
    {"Content-Type", "text/html; charset=utf-8"},
    {"Allow", "GET, HEAD, POST"},
    // A page's URL is the key to its session: it must not be passed on, or kept.
    {"Referrer-Policy", "no-referrer"},
    {"Cache-Control", "no-store"},
};

} // namespace

void ServeIsapiRequest(WebApplication& application, const ExtensionControlBlock& block) {
    const auto [status, html] = application.Serve(
        {block.method, block.path, block.content_type, {block.body, block.body_size}});
    const ExtensionResponse response = {status, Headers, std::size(Headers), html.data(),
                                        html.size()};
    block.respond(block.connection, &response);
}

} // namespace lumvaro
