#pragma once

#include <string>

#include "support/http_client.h"

namespace lumvaro {

/// Someone who uses the page over HTTP without a browser. Arriving opens a session. A copy is
/// a second window on that session, which goes on from the same page.
class Visitor {
public:
    explicit Visitor(int port) : port_(port), page_(Fetch(port, RequestText("GET", "/"))) {}

    /// `fields` is an encoded form, such as "IWEdit4=1970&IWEdit2=5".
    Visitor& Post(const std::string& fields);
    Visitor& Calculate(const std::string& fields) { return Post(fields + "&IWButton1="); }
    /// Picks the item of a list whose text starts with `text`.
    Visitor& Choose(const std::string& list, const std::string& text);

    const Reply& Page() const { return page_; }
    std::string SessionPath() const { return Between(page_.body, "action=\"", "\""); }
    /// As they stand in the HTML; empty when the page has no such thing.
    std::string Attribute(const std::string& control, const std::string& name) const;
    std::string Alert() const { return Between(page_.body, "role=\"alert\">", "</div>"); }
    std::string DateText() const { return Between(Element("IWRectangle1"), ">", "<"); }

    /// The content of the file that the page shows.
    std::string Picture() const;

private:
    std::string Element(const std::string& control) const;

    int port_;
    Reply page_;
};

} // namespace lumvaro
