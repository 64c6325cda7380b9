#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "browser/reserved_port.h"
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

    /// Real keys at a person's pace, to whatever has the focus. "\t" is Tab, "\n" is Enter, and
    /// "\v" the down arrow.
    void PressKeys(const std::string& keys);
    /// With the mouse, whose button stays down for as long as a finger holds it.
    void ClickSlowly(const std::string& control);
    void GoBack() { Command("/back", nlohmann::json::object()); }
    void Reload() { Command("/refresh", nlohmann::json::object()); }
    void SetLatency(int milliseconds);

    /// Waits until a JavaScript expression is true.
    void Await(const std::string& condition);

private:
    nlohmann::json Command(const std::string& path, const nlohmann::json& arguments);
    std::string Find(const std::string& xpath);

    TempFolder folder_;
    ReservedPort reserved_;
    ChildProcess driver_;
    int port_;
    std::string session_ = "/session";
};

} // namespace lumvaro
