#pragma once

#include <functional>
#include <memory>

#include "host/clock.h"
#include "host/http_message.h"
#include "host/published_folder.h"

namespace lumvaro {

/// One thread moves the bytes of all connections and sends the pictures. Any other request goes to
/// a worker, and only once it is complete, so a slow visitor holds up nobody.
class HttpServer {
public:
    /// Is called on several threads at once.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    HttpServer(Descriptor listening, PublishedFolder pictures, Handler handler, HostClock clock);
    ~HttpServer();

    /// Serves until `stop` is readable, and then until the requests that had come in are answered.
    void RunUntil(const Descriptor& stop);

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

} // namespace lumvaro
