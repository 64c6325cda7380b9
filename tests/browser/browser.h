#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace lumvaro {

/// Headless Chromium, driven through the "chromedriver" in PATH. Controls are named by their id.
/// A command that fails throws.
class Browser {
public:
    explicit Browser(bool page_scripts = true);
    ~Browser();

    void Open(const std::string& url);

    /// The value of a JavaScript expression, in which a control's id names its element.
    nlohmann::json Evaluate(const std::string& expression);

    void Type(const std::string& control, const std::string& text);
    void Click(const std::string& xpath);
    /// Picks the item whose text starts with `text`.
    void Choose(const std::string& list, const std::string& text);

    /// Does `action`, and waits until the page that it brings has loaded.
    void AwaitNewPage(const std::function<void()>& action);

private:
    nlohmann::json Command(const std::string& path, const nlohmann::json& arguments);
    std::string Find(const std::string& xpath);

    TempFolder folder_;
    ChildProcess driver_;
    int port_;
    std::string session_ = "/session";
};

} // namespace lumvaro
