#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/forms/session_store.h"

namespace lumvaro {

/// How an application's sessions are handled. They are always named in the URL and accepted from
/// any address, and a handler's error is always shown in the page's alert.
struct ServerControllerBase {
    std::string AppName;
    std::string Description;
    std::string ExecCmd; // a session's URL is /<ExecCmd>/<id>
    std::chrono::minutes SessionTimeout{};
    std::chrono::milliseconds TimeoutCheckInterval = std::chrono::seconds(60);
    std::size_t MaxSessions = 10000;
    bool HistoryEnabled = true; // whether the browser's Back button may leave the page
};

struct WebRequest {
    std::string_view method;
    std::string_view path;
    std::string_view content_type;
    std::string_view body;
};

struct WebResponse {
    int status;
    std::string html;
};

/// Serves one kind of page, with an instance of it for each visitor. Safe on any thread.
class WebApplication {
public:
    using PageFactory = std::function<std::unique_ptr<Form>()>;
    /// Takes what the operator should know.
    using Log = std::function<void(const std::string& message)>;

    WebApplication(ServerControllerBase controller, PageFactory create_page, SessionClock clock,
                   Log log);

    WebResponse Serve(const WebRequest& request);

    const ServerControllerBase& Controller() const { return controller_; }

private:
    WebResponse StartSession(bool after_lost_post);
    WebResponse Continue(Session& session, const std::optional<FormPost>& post);
    WebResponse Render(const Session& session, std::string_view notice = {}) const;
    std::string Report(const std::exception& error) const;
    void WatchTimeouts(const std::stop_token& stop);

    const ServerControllerBase controller_;
    const std::string session_path_;
    const PageFactory create_page_;
    const Log log_;
    SessionStore sessions_;
    std::jthread timeout_thread_; // last, so that it stops before the sessions go
};

} // namespace lumvaro
