#include "host/http_server.h"

#include <microhttpd.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "host/worker_pool.h"

namespace lumvaro {
namespace {

constexpr std::size_t MaxBodySize = 16384; // the page posts a few hundred bytes

// In milliseconds. These are deadlines and not idle times, which a trickle of bytes would reset.
constexpr std::int64_t TimeToSendRequest = 20'000;
constexpr std::int64_t TimeToTakeResponse = 120'000;
constexpr std::int64_t TimeToTakeLastResponse = 5'000; // once the server is stopping
constexpr int DeadlineCheckInterval = 500;

/// Raises the limit on open files as far as it goes, and gives the connections that fit within it.
unsigned RoomForConnections() {
    constexpr rlim_t MostConnections = 10000;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    // Each can hold a socket and a picture, and the module needs files of its own.
    return static_cast<unsigned>(std::min(files.rlim_max / 3, MostConnections));
}

std::string HeaderOf(MHD_Connection* connection, const char* name) {
    const char* const value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value != nullptr ? value : "";
}

/// Adds the status and headers of `head` to `response`, and hands that over.
MHD_Result Queue(MHD_Connection* connection, const HttpResponse& head, MHD_Response* response) {
    if (response == nullptr) return MHD_NO;
    for (const auto& [name, value] : head.headers) {
        MHD_add_response_header(response, name.c_str(), value.c_str());
    }
    const MHD_Result result = MHD_queue_response(connection, head.status, response);
    MHD_destroy_response(response);
    return result;
}

MHD_Result Send(MHD_Connection* connection, HttpResponse response) {
    return Queue(connection, response,
                 MHD_create_response_from_buffer(response.body.size(), response.body.data(),
                                                 MHD_RESPMEM_MUST_COPY));
}

MHD_Result Send(MHD_Connection* connection, PublishedFile picture) {
    MHD_Response* const response = MHD_create_response_from_fd64(picture.size, picture.file.Get());
    if (response != nullptr) picture.file.Release(); // it closes the file
    return Queue(connection, {200, {{"Content-Type", "image/gif"}}}, response);
}

/// A session is named in the path, and its requests can only run one at a time. In a lane they
/// wait without taking up workers. The root belongs to no session.
std::string LaneOf(const HttpRequest& request) {
    return request.path == "/" ? "" : request.path;
}

/// Where a connection stands with its current request.
struct Exchange {
    enum class Stage { Waiting, Receiving, Working, Sending };

    Stage stage;
    std::int64_t deadline; // none holds while a worker has it
    HttpRequest request;
    bool too_large = false;
    HttpResponse response{};
};

} // namespace

class HttpServer::Loop {
public:
    Loop(Descriptor listening, PublishedFolder pictures, Handler handler, HostClock clock)
        : pictures_(std::move(pictures)),
          handler_(std::move(handler)),
          clock_(clock),
          workers_(std::max(std::thread::hardware_concurrency(), 4U)),
          // clang-format off
          daemon_(MHD_start_daemon(MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr,
                                   OnRequest, this,
                                   MHD_OPTION_LISTEN_SOCKET, listening.Release(),
                                   MHD_OPTION_CONNECTION_LIMIT, RoomForConnections(),
                                   MHD_OPTION_NOTIFY_CONNECTION, OnConnection, this,
                                   MHD_OPTION_NOTIFY_COMPLETED, OnCompleted, this,
                                   MHD_OPTION_UNESCAPE_CALLBACK, KeepEscapes, nullptr,
                                   MHD_OPTION_END),
                  MHD_stop_daemon) {
        // clang-format on
        if (!daemon_) throw std::runtime_error("Cannot start the HTTP server.");
    }

    void RunUntil(const Descriptor& stop) {
        while (!Turn(stop.Get())) continue;

        stopping_ = true;
        for (auto& [connection, exchange] : exchanges_) {
            exchange.deadline = std::min(exchange.deadline, ResponseDeadline());
        }
        while (IsAnswering()) Turn(-1);
    }

private:
    using Stage = Exchange::Stage;

    /// Waits for something to do, and does it. True when `stop` is readable.
    bool Turn(int stop) {
        MHD_UNSIGNED_LONG_LONG wait = DeadlineCheckInterval;
        MHD_get_timeout(daemon_.get(), &wait); // 0 while it has work left over
        pollfd watched[] = {
            {stop, POLLIN},
            {workers_.JobsDone().Get(), POLLIN},
            {MHD_get_daemon_info(daemon_.get(), MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd, POLLIN},
        };
        poll(watched, std::size(watched), wait == 0 ? 0 : DeadlineCheckInterval);

        workers_.FinishJobs();
        MHD_run(daemon_.get());
        HangUpOnOverdue();
        return watched[0].revents != 0;
    }

    void HangUpOnOverdue() {
        const std::int64_t now = clock_();
        if (now - last_deadline_check_ < DeadlineCheckInterval) return;
        last_deadline_check_ = now;
        for (const auto& [connection, exchange] : exchanges_) {
            if (exchange.stage == Stage::Working || now < exchange.deadline) continue;
            shutdown(
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd,
                SHUT_RDWR);
        }
    }

    bool IsAnswering() const {
        return std::ranges::any_of(
            exchanges_, [](const auto& entry) { return entry.second.stage >= Stage::Working; });
    }

    std::int64_t ResponseDeadline() const {
        return clock_() + (stopping_ ? TimeToTakeLastResponse : TimeToTakeResponse);
    }

    void AwaitRequest(MHD_Connection* connection) {
        // A new one, as assigning would keep the old strings' memory.
        exchanges_.erase(connection);
        exchanges_.emplace(connection, Exchange{Stage::Waiting, clock_() + TimeToSendRequest});
    }

    MHD_Result Begin(MHD_Connection* connection, Exchange& exchange, const char* method,
                     const char* path) {
        exchange.stage = Stage::Receiving;
        exchange.request = {method, path, HeaderOf(connection, MHD_HTTP_HEADER_CONTENT_TYPE)};
        const std::string length = HeaderOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
        exchange.too_large = std::strtoull(length.c_str(), nullptr, 10) > MaxBodySize;
        return exchange.too_large ? Dispatch(connection, exchange) : MHD_YES;
    }

    static void Receive(Exchange& exchange, std::string_view bytes) {
        // A body in chunks tells its size only as it comes.
        exchange.too_large |= exchange.request.body.size() + bytes.size() > MaxBodySize;
        if (!exchange.too_large) exchange.request.body += bytes;
    }

    MHD_Result Dispatch(MHD_Connection* connection, Exchange& exchange) {
        if (stopping_) return Send(connection, PlainResponse(503, "The server is stopping."));
        if (exchange.too_large) {
            return Send(connection, PlainResponse(413, "The request is too large."));
        }

        const HttpRequest& request = exchange.request;
        if (request.method == MHD_HTTP_METHOD_GET || request.method == MHD_HTTP_METHOD_HEAD) {
            if (auto picture = pictures_.Open(request.path)) {
                StartSending(exchange);
                return Send(connection, std::move(*picture));
            }
        }

        // A suspended connection stays open, and so `exchange` stays, whatever the visitor does.
        workers_.Submit(
            LaneOf(request), [this, &exchange] { exchange.response = handler_(exchange.request); },
            [this, connection, &exchange] {
                StartSending(exchange);
                MHD_resume_connection(connection);
            });
        exchange.stage = Stage::Working;
        MHD_suspend_connection(connection);
        return MHD_YES;
    }

    void StartSending(Exchange& exchange) const {
        exchange.stage = Stage::Sending;
        exchange.deadline = ResponseDeadline();
    }

    /// Called for the headers, for each piece of the body, at its end, and after a worker is done.
    static MHD_Result OnRequest(void* context, MHD_Connection* connection, const char* path,
                                const char* method, const char* /*version*/, const char* bytes,
                                std::size_t* byte_count, void** /*request_context*/) noexcept {
        Loop& loop = *static_cast<Loop*>(context);
        try {
            Exchange& exchange = loop.exchanges_.at(connection);
            if (exchange.stage == Stage::Waiting) {
                return loop.Begin(connection, exchange, method, path);
            }
            if (exchange.stage == Stage::Sending) {
                return Send(connection, std::move(exchange.response));
            }
            if (*byte_count == 0) return loop.Dispatch(connection, exchange);
            Receive(exchange, {bytes, std::exchange(*byte_count, 0)});
            return MHD_YES;
        } catch (const std::exception&) {
            return MHD_NO; // out of memory: the connection is closed
        }
    }

    static void OnConnection(void* context, MHD_Connection* connection, void** /*socket_context*/,
                             MHD_ConnectionNotificationCode code) noexcept {
        Loop& loop = *static_cast<Loop*>(context);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            loop.AwaitRequest(connection);
        } else {
            loop.exchanges_.erase(connection);
        }
    }

    static void OnCompleted(void* context, MHD_Connection* connection, void** /*request_context*/,
                            MHD_RequestTerminationCode /*code*/) noexcept {
        static_cast<Loop*>(context)->AwaitRequest(connection);
    }

    /// No path of ours needs an escape, and an unescaped "%00" would cut one short.
    static std::size_t KeepEscapes(void* /*context*/, MHD_Connection* /*connection*/, char* text) {
        return std::strlen(text);
    }

    const PublishedFolder pictures_;
    const Handler handler_;
    const HostClock clock_;
    bool stopping_ = false;
    std::int64_t last_deadline_check_ = 0;
    std::unordered_map<MHD_Connection*, Exchange> exchanges_;
    WorkerPool workers_;
    std::unique_ptr<MHD_Daemon, decltype(&MHD_stop_daemon)> daemon_;
};

HttpServer::HttpServer(Descriptor listening, PublishedFolder pictures, Handler handler,
                       HostClock clock)
    : loop_(std::make_unique<Loop>(std::move(listening), std::move(pictures), std::move(handler),
                                   clock)) {}

HttpServer::~HttpServer() = default;

void HttpServer::RunUntil(const Descriptor& stop) {
    loop_->RunUntil(stop);
}

} // namespace lumvaro
