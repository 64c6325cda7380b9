/*
 * Plays a session by posting forms and cutting values out of the returned HTML. Each Post replaces
 * page_, from which the next request takes its path and version.
 */
#include "support/visitor.h"

#include <stdexcept>

namespace lumvaro {

Visitor& Visitor::Post(const std::string& fields) {
    // The version has to be read before page_ is replaced.
    const std::string version = Between(page_.body, R"(name="PageVersion" value=")", "\"");
    page_ = Fetch(port_, RequestText("POST", SessionPath(), fields + "&PageVersion=" + version));
    return *this;
}

Visitor& Visitor::Choose(const std::string& list, const std::string& text) {
    const std::string options = Element(list);
    const std::size_t item = options.find("\">" + text);
    if (item == std::string::npos) throw std::runtime_error(list + " does not offer " + text);
    // Steps back from the text to the "<" of its tag and takes the first quoted value: <option
    // value="2">Unknown gives 2.
    return Post(list + "=" + Between(options.substr(options.rfind('<', item)), "\"", "\""));
}

std::string Visitor::Attribute(const std::string& control, const std::string& name) const {
    return Between(Element(control), " " + name + "=\"", "\"");
}

std::string Visitor::Picture() const {
    return Fetch(port_, RequestText("GET", Attribute("IWImageFile1", "src"))).body;
}

/// Each control has a line of its own.
std::string Visitor::Element(const std::string& control) const {
    // Only what follows the id on its line is returned, so attributes before it are not found.
    return Between(page_.body, " id=\"" + control + "\"", "\n");
}

} // namespace lumvaro
