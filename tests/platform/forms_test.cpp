/*
 * Drives a WebApplication without a network by handing requests straight to Serve. A GET of "/"
 * opens a session with its own SamplePage, whose path is read from the form's action, and later
 * requests to that path change the page's controls and fire their handlers. The tests follow the
 * page through newest_, the number of live pages through a counter, and time through now_, which
 * they set themselves.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <latch>

#include "platform/forms/web_application.h"
#include "platform/system/error.h"
#include "support/http_client.h"

namespace lumvaro {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// The handlers append to events, so the string shows the order in which they fired. The button is
// declared ahead of the other controls and its handler reads edit, which shows whether it ran
// after the new text was stored.
struct SamplePage : Form {
    explicit SamplePage(std::atomic<int>& page_count)
        : Form("Sample", 100, 100), alive(page_count) {
        ++alive;
        button.OnClick = [this] { events += "button(" + edit.Text + ")"; };
        list.OnChange = [this] { events += "list "; };
        box.OnClick = [this] { events += "box "; };
    }
    ~SamplePage() override { --alive; }

    std::atomic<int>& alive;
    std::string events;
    Button button{*this, {.Name = "button"}};
    ComboBox list{*this, {.Name = "list"}, {"a", "<b>"}};
    CheckBox box{*this, {.Name = "box"}};
    Edit edit{*this, {.Name = "edit"}, "old"};
    Edit hidden{*this, {.Name = "hidden", .Visible = false}, "secret"};
};

class Forms : public Test {
protected:
    /// Gives the new session's path.
    std::string Arrive() { return Between(Get("/").html, "action=\"", "\""); }
    WebResponse Get(const std::string& path) { return application_.Serve({"GET", path}); }
    WebResponse Post(const std::string& path, const std::string& body) {
        return application_.Serve({"POST", path, FormType, body});
    }
    bool IsOpen(const std::string& path) { return Get(path).html.find(path) != std::string::npos; }

    // Atomic, because the application's timeout checks read the clock while a test sets it.
    std::atomic<std::chrono::milliseconds> now_{};
    std::atomic<int> pages_alive_ = 0;
    // Points to the page made last, which the application owns; it dangles once that session's
    // page is destroyed.
    SamplePage* newest_ = nullptr;
    std::vector<std::string> log_;
    // Declared last and so destroyed first: its callbacks and the pages it owns use the members
    // above.
    WebApplication application_{
        {.ExecCmd = "EXEC", .SessionTimeout = 10min, .TimeoutCheckInterval = 5ms, .MaxSessions = 3},
        [this] { return std::unique_ptr<Form>(newest_ = new SamplePage(pages_alive_)); },
        [this] { return now_.load(); },
        [this](const std::string& message) { log_.push_back(message); }};
};

TEST_F(Forms, OnlyRealChangesFireAndTheButtonComesLast) {
    const std::string path = Arrive();
    // The rows build on each other within one session. The second repeats the values of the first,
    // so only the button fires. List values out of range or not a number change nothing;
    // 4294967296 would become 0 if cut to 32 bits. The empty body unticks the box, since browsers
    // send nothing for an unticked one, while the list keeps its item.
    const std::pair<const char*, const char*> posts[] = {
        {"button=&list=1&box=on&edit=new", "list box button(new)"},
        {"list=1&box=on&button=", "button(new)"},
        {"list=2&box=on", ""},
        {"list=-1&box=on", ""},
        {"list=0x&box=on", ""},
        {"list=4294967296&box=on&hidden=forged", ""},
        {"", "box "},
    };
    for (const auto& [body, events] : posts) {
        Post(path, body);
        EXPECT_EQ(std::exchange(newest_->events, ""), events) << body;
    }
    EXPECT_EQ(newest_->list.ItemIndex, 1);
    EXPECT_EQ(newest_->hidden.Text, "secret");
    newest_->list.SetItems({"c", "d"});
    EXPECT_FALSE(newest_->list.HasSelection());
}

TEST_F(Forms, ThePageIsEscapedAndShowsOnlyWhatIsVisible) {
    const std::string path = Arrive();
    EXPECT_THAT(Get(path).html, HasSubstr(R"(<option value="-1" selected>-- No Selection --<)"));
    // The body decodes to markup, an ampersand, two letters outside ASCII and the byte FF, which
    // is not valid UTF-8 and becomes a question mark.
    const std::string html = Post(path, "list=1&edit=%22%3E%3Cscript%3E+%26%D0%AF%C3%A9%FF").html;
    EXPECT_EQ(newest_->edit.Text, "\"><script> &Яé?");
    EXPECT_THAT(html, AllOf(HasSubstr(R"(value="&quot;&gt;&lt;script&gt; &amp;Яé?")"),
                            HasSubstr(R"(<option value="1" selected>&lt;b&gt;<)"),
                            Not(HasSubstr("No Selection")), Not(HasSubstr("secret"))));
    Post(path, "edit=" + std::string(1000, 'x'));
    EXPECT_EQ(newest_->edit.Text.size(), 255);
}

TEST_F(Forms, AHandlersErrorIsShownWithoutItsPathAndOnlyOnce) {
    const std::string path = Arrive();
    // For a FileError the visitor sees the bare file name and the log gets the full path. Any
    // other exception shows an alert without its text, which goes to the log.
    newest_->button.OnClick = [] { throw FileError("read", "/srv/private/map.svg", "gone"); };
    newest_->list.OnChange = [] { throw std::runtime_error("/srv/private"); };
    EXPECT_THAT(Post(path, "button=").html,
                AllOf(HasSubstr("Cannot read map.svg"), Not(HasSubstr("private"))));
    EXPECT_THAT(Post(path, "list=0").html,
                AllOf(HasSubstr("role=\"alert\""), Not(HasSubstr("private"))));
    EXPECT_THAT(Post(path, "").html, AllOf(HasSubstr(path), Not(HasSubstr("role=\"alert\""))));
    EXPECT_THAT(log_, ElementsAre(HasSubstr("/srv/private/map.svg"), "/srv/private"));
}

TEST_F(Forms, AFullStoreDropsTheOldestThatNeverPostedAndThenRefuses) {
    const std::string paths[] = {Arrive(), Arrive(), Arrive()};
    // Three sessions fill the store. The first has posted, so the newcomer takes the place of the
    // second, the oldest without a post.
    Post(paths[0], "");
    const std::string newcomer = Arrive();
    for (const std::string& path : {paths[0], paths[2], newcomer}) {
        EXPECT_THAT(Post(path, "").html, HasSubstr(path));
    }
    // By now all three have posted and none may be dropped. The path of the dropped session is
    // refused in the same way as a new arrival.
    EXPECT_EQ(Get("/").status, 503);
    EXPECT_EQ(Get(paths[1]).status, 503);
    EXPECT_TRUE(IsOpen(paths[0]));
    EXPECT_EQ(pages_alive_, 3);
}

TEST_F(Forms, ConcurrentRequestsQueueWithinASessionOnly) {
    const std::string busy = Arrive();
    // Kept as a reference because the later Arrive makes newest_ point to another page.
    SamplePage& page = *newest_;
    std::latch entered(1);
    std::latch released(1);
    page.button.OnClick = [&] {
        entered.count_down();
        released.wait();
        page.edit.Text += " and still here";
    };
    auto first = std::async(std::launch::async, [&] { return Post(busy, "button="); });
    // Without this wait the second request could reach the session before the first holds it.
    entered.wait();
    auto second = std::async(std::launch::async, [&] { return Get(busy); });
    EXPECT_TRUE(IsOpen(Arrive()));
    EXPECT_EQ(second.wait_for(200ms), std::future_status::timeout);

    // Both sessions time out, but a page outlives the requests that hold it.
    now_ = 10min;
    // Waits up to 2000 * 5 ms = 10 seconds for the idle page to go; the busy one remains because
    // its request still holds it.
    for (int i = 0; i < 2000 && pages_alive_ > 1; ++i) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(pages_alive_, 1);
    // Must come before the futures are waited for, since the handler blocks until then.
    released.count_down();
    EXPECT_THAT(first.get().html, HasSubstr("old and still here"));
    second.wait();
}

} // namespace
} // namespace lumvaro
