/*
 * Turns a request into a page: `Serve` checks path, method and body and looks up the session, then
 * `Continue` applies the post to it or `StartSession` makes a new page. On success both end in
 * `Render`, which writes the session's URL and version into the HTML, so that the next post finds
 * its way back. A background thread ends idle sessions until the application is destroyed.
 */
#include "platform/forms/web_application.h"

#include <condition_variable>
#include <utility>

#include "platform/forms/page_html.h"
#include "platform/system/error.h"

namespace lumvaro {
namespace {

constexpr std::string_view FormContentType = "application/x-www-form-urlencoded";
constexpr std::string_view OutdatedNotice =
    "The page had changed in the meantime, so your last step was not applied. Please check the "
    "entries and try again.";

WebResponse Refusal(int status, std::string_view message) {
    return {status, MessageHtml(message)};
}

} // namespace

WebApplication::WebApplication(ServerControllerBase controller, PageFactory create_page,
                               SessionClock clock, Log log)
    : controller_(std::move(controller)),
      session_path_("/" + controller_.ExecCmd + "/"),
      create_page_(std::move(create_page)),
      log_(std::move(log)),
      sessions_(controller_.MaxSessions, controller_.SessionTimeout, std::move(clock)),
      timeout_thread_([this](const std::stop_token& stop) { WatchTimeouts(stop); }) {}

WebResponse WebApplication::Serve(const WebRequest& request) {
    // With an `ExecCmd` of "shop", "/shop/abc" names session "abc", while "/" and "/shop" name
    // none.
    const bool names_session = request.path.starts_with(session_path_);
    if (!names_session && request.path != "/" && request.path != "/" + controller_.ExecCmd) {
        return Refusal(404, "There is no such page.");
    }

    std::optional<FormPost> post;
    if (request.method == "POST") {
        // Only the start is compared, as a parameter such as a charset may follow.
        if (!request.content_type.starts_with(FormContentType)) {
            return Refusal(415, "Only a form can be posted.");
        }
        post = ParseFormPost(request.body);
        if (!post) return Refusal(400, "The posted form is malformed.");
    } else if (request.method != "GET" && request.method != "HEAD") {
        return Refusal(405, "The page can only be fetched or posted.");
    }

    const std::string id(names_session ? request.path.substr(session_path_.size()) : "");
    const std::shared_ptr<Session> session = sessions_.Resume(id, post.has_value());
    // An unknown or timed-out id is no error: the visitor gets a fresh page, and the values of a
    // post to the old one are dropped.
    return session ? Continue(*session, post) : StartSession(post.has_value());
}

WebResponse WebApplication::StartSession(bool after_lost_post) {
    std::unique_ptr<Form> page;
    try {
        page = create_page_();
    } catch (const std::exception& error) {
        return Refusal(500, "The page cannot be shown. " + Report(error));
    }
    if (after_lost_post) {
        page->ShowNotice("Your session had ended, so the page has started afresh.");
    }

    // Nobody else knows the session's id yet, so its page needs no lock.
    const std::shared_ptr<Session> session = sessions_.Open(std::move(page));
    if (!session) {
        return Refusal(503, "There are too many visitors just now. Please try again later.");
    }
    return Render(*session);
}

WebResponse WebApplication::Continue(Session& session, const std::optional<FormPost>& post) {
    // Held until the HTML is finished, so that the version and the fields in it belong together.
    const std::lock_guard lock(session.page_mutex);
    if (!post) return Render(session);
    switch (session.version.Admit(*post)) {
        case PageVersion::Verdict::Repeated: return Render(session);
        case PageVersion::Verdict::Outdated: return Render(session, OutdatedNotice);
        case PageVersion::Verdict::Current: break;
    }
    // `Admit` has already counted the post, so a handler that throws does not get it again: a
    // resend with the same version field is `Repeated`.
    try {
        session.page->Post(*post);
    } catch (const std::exception& error) {
        session.page->ShowNotice(Report(error));
    }
    return Render(session);
}

WebResponse WebApplication::Render(const Session& session, std::string_view notice) const {
    return {200, FormHtml(*session.page, {.action = session_path_ + session.id,
                                          .version = session.version.Text(),
                                          .notice = notice,
                                          .allow_back = controller_.HistoryEnabled})};
}

/// Tells the operator everything, and gives what the visitor may be told.
std::string WebApplication::Report(const std::exception& error) const {
    log_(error.what());
    // An `Error` brings its own text for the visitor; for any other exception the details stay in
    // the log.
    const auto* const worded = dynamic_cast<const Error*>(&error);
    return worded != nullptr ? worded->PublicMessage() : "Something went wrong on the server.";
}

void WebApplication::WatchTimeouts(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any stopping;
    // `wait_for` gives the predicate's value: false when the interval has passed, and true once a
    // stop is requested, which also cuts the wait short.
    while (!stopping.wait_for(lock, stop, controller_.TimeoutCheckInterval,
                              [&] { return stop.stop_requested(); })) {
        sessions_.EndIdle();
    }
}

} // namespace lumvaro
