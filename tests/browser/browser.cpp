/*
 * Drives Chromium through a chromedriver process of its own, with the WebDriver protocol over
 * HTTP. The constructor starts the driver, waits until it reports its port, and opens a session
 * whose path then leads every request. The public actions all go through `Command`, which posts
 * JSON and returns the reply's value or throws; those that need an element get its path from
 * `Find` first. `Await` is for what the page does after a command has returned.
 */
#include "browser/browser.h"

#include <unistd.h>

#include <map>
#include <thread>

#include "support/http_client.h"

namespace lumvaro {

using nlohmann::json;

// The members' order matters: the folder and the reserved port exist before the driver that is
// given them, and the folder outlives the driver, which keeps its temporary files there.
Browser::Browser(bool page_scripts)
    : driver_({"env", "TMPDIR=" + folder_.Path(), "chromedriver",
               "--port=" + std::to_string(reserved_.Number())},
              folder_.Path()),
      port_(std::stoi(driver_.AwaitOutput("successfully on port "))) {
    json options = {{"args",
                     {"--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                      "--disable-background-networking", "--disable-component-update",
                      "--disable-sync", "--disable-dev-shm-usage", "--no-proxy-server",
                      "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                      "--window-size=1280,1000", "--user-data-dir=" + folder_.Path("profile")}}};
    if (geteuid() == 0) options["args"].push_back("--no-sandbox"); // or it refuses to start
    // This stops the page's own scripts only. `Evaluate` still works, and the tests without
    // scripts rely on it.
    if (!page_scripts) options["prefs"]["profile.managed_default_content_settings.javascript"] = 2;

    json request;
    request["capabilities"]["alwaysMatch"]["goog:chromeOptions"] = options;
    // Until here `session_` is the bare "/session", the path that creates one. With the id
    // appended, it leads to this session.
    session_ += "/" + Command("", request)["sessionId"].get<std::string>();
}

Browser::~Browser() {
    try {
        // `Command` can only post, so the request is made directly. Nothing may be thrown out of a
        // destructor.
        Fetch(port_, RequestText("DELETE", session_));
    } catch (const std::exception&) {
        // It goes down with the driver's process group anyway.
    }
}

void Browser::Open(const std::string& url) {
    Command("/url", {{"url", url}});
}

json Browser::Evaluate(const std::string& expression) {
    // The text is wrapped in a return, so it must be one expression. A function can be called
    // within it, but statements cannot stand alone.
    return Command("/execute/sync",
                   {{"script", "return (" + expression + ")"}, {"args", json::array()}});
}

void Browser::Type(const std::string& control, const std::string& text) {
    const std::string element = Find("//*[@id='" + control + "']");
    // Without this, the text would be added to what the control already holds.
    Command(element + "/clear", json::object());
    Command(element + "/value", {{"text", text}});
}

void Browser::Click(const std::string& xpath) {
    Command(Find(xpath) + "/click", json::object());
}

void Browser::Choose(const std::string& list, const std::string& text) {
    // The text goes into a quoted XPath string, so it must not contain an apostrophe.
    Click("//*[@id='" + list + "']/option[starts-with(., '" + text + "')]");
}

void Browser::PressKeys(const std::string& keys) {
    const std::map<char, std::string> named = {
        {'\t', "\uE004"}, {'\n', "\uE006"}, {'\v', "\uE015"}};
    json actions;
    for (const char key : keys) {
        // Each `char` is sent by itself, so the keys must be ASCII. A letter of several bytes
        // would be torn into invalid UTF-8.
        const std::string value = named.contains(key) ? named.at(key) : std::string(1, key);
        actions.push_back({{"type", "keyDown"}, {"value", value}});
        actions.push_back({{"type", "keyUp"}, {"value", value}});
        actions.push_back({{"type", "pause"}, {"duration", 120}});
    }
    Command("/actions", {{"actions", {{{"type", "key"}, {"id", "keys"}, {"actions", actions}}}}});
}

void Browser::ClickSlowly(const std::string& control) {
    // The id is evaluated as a JavaScript expression, and the element it gives is the origin, so
    // an offset of 0, 0 is its centre.
    const json actions = {{{"type", "pointerMove"},
                           {"origin", Evaluate(control)},
                           {"x", 0},
                           {"y", 0},
                           {"duration", 0}},
                          {{"type", "pointerDown"}, {"button", 0}},
                          {{"type", "pause"}, {"duration", 120}},
                          {{"type", "pointerUp"}, {"button", 0}}};
    Command("/actions",
            {{"actions", {{{"type", "pointer"}, {"id", "mouse"}, {"actions", actions}}}}});
}

void Browser::SetLatency(int milliseconds) {
    // A command of chromedriver's own, not of the WebDriver standard. The throughput is set so
    // high that only the latency is felt.
    Command("/chromium/network_conditions",
            {{"network_conditions", {{"latency", milliseconds}, {"throughput", 1e9}}}});
}

void Browser::Await(const std::string& condition) {
    std::string last_error;
    // 1500 pauses of 20 ms make at least 30 seconds, and the commands add their own time.
    for (int attempt = 0; attempt < 1500; ++attempt) {
        try {
            // Only a real `true` ends the wait; a number or a text does not, even if JavaScript
            // would take it as true.
            if (Evaluate(condition) == true) return;
        } catch (const std::runtime_error& error) {
            last_error = error.what(); // the old page can vanish under the question
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    throw std::runtime_error("Waited in vain for " + condition + ". " + last_error);
}

json Browser::Command(const std::string& path, const json& arguments) {
    const Reply reply =
        Fetch(port_, RequestText("POST", session_ + path, arguments.dump(), "application/json"));
    if (reply.status != 200) throw std::runtime_error(arguments.dump() + " failed: " + reply.body);
    return json::parse(reply.body)["value"];
}

/// Gives the element's path within the session.
std::string Browser::Find(const std::string& xpath) {
    // The value is an object with a single member, whose name the standard fixes. `front` takes
    // the id from it without that name. If nothing matches, `Command` has already thrown.
    return "/element/" +
           Command("/element", {{"using", "xpath"}, {"value", xpath}}).front().get<std::string>();
}

} // namespace lumvaro
