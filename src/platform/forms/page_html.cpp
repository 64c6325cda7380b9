/*
 * Builds the complete HTML document for a form or for a single message. A form's body is assembled
 * in order: the alert with its notices, the hidden version field, the visible controls and finally
 * the script. `Document` then wraps the body in the head and the style sheet. Titles and messages
 * are escaped on the way, but a body is inserted as it stands, so it must be finished HTML by
 * then.
 */
#include "platform/forms/page_html.h"

#include <fmt/core.h>

#include "platform/forms/html.h"
#include "platform/forms/page_script.h"
#include "platform/forms/page_version.h"

namespace lumvaro {
namespace {

// The controls' boxes are tight, so a field's frame is a shadow outside its box and not a border.
// The alert and the button for visitors without script lie above the sheet, and cover nothing.
constexpr std::string_view StyleSheet = R"css(
body { margin: 8px; background: #fff; font: 10pt Arial, "Liberation Sans", Helvetica, sans-serif }
form { display: flex; flex-direction: column; align-items: flex-start }
[aria-busy], [aria-busy] * { cursor: progress !important }
noscript { order: -1; margin: 4px 10px }
[role=alert] { box-sizing: border-box; max-width: 730px; margin: 4px 10px; padding: 4px 12px;
  border-left: 4px solid #b3261e; border-radius: 3px; background: #fdecea; color: #5f1410;
  overflow-wrap: anywhere }
[role=alert] p { margin: 4px 0 }
main { position: relative }
main > * { position: absolute; box-sizing: border-box; margin: 0; font-family: inherit }
main > :is(span, div, label, a) { display: flex; align-items: center; white-space: pre }
.centred { justify-content: center }
main > :is(input, select) { border: 0; border-radius: 3px; box-shadow: 0 0 0 1px #8594a3;
  outline: 1px solid transparent; background-color: #fff }
[type=text] { padding: 0; text-align: center; letter-spacing: -.3px }
select { appearance: none; padding: 0 14px 0 4px; background: no-repeat right 3px center
  url("data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='8' height='5'%3E%3Cpath d='M0 0h8L4 5z' fill='%23456'/%3E%3C/svg%3E") }
main > [type=submit] { border-radius: 6px; background-color: #f0f0f0; cursor: pointer }
main > [type=submit]:hover { background-color: #e3e8ee }
[type=checkbox] { margin: 0 6px 0 2px }
main :is(input, select, a):focus { outline: 2px solid #1a66d2; outline-offset: 0 }
img { box-shadow: 0 0 0 1px #8594a3 }
@page { size: landscape; margin: 10mm }
@media print {
  body { margin: 0 }
  main { width: 100% !important; height: auto !important }
  label, noscript { display: none !important }
  main > [type=text], main > [type=text]:focus { box-shadow: none; outline: 0; text-align: left }
  img { max-width: 98%; height: auto !important }
}
)css";

std::string Document(std::string_view title, std::string_view body) {
    // The style sheet is an argument and not part of the format string, so its braces need no
    // doubling; braces added to this template would. The empty icon spares the server a request
    // for one.
    return fmt::format(R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>{}</title>
<link rel="icon" href="data:,">
<style>{}</style>
</head>
<body>
{}</body>
</html>
)",
                       EscapeHtml(title), StyleSheet, body);
}

std::string Alert(std::span<const std::string> messages) {
    // No messages means no element at all, as an empty one would still show its frame.
    if (messages.empty()) return {};
    std::string html = R"(<div role="alert">)";
    for (const std::string& message : messages) html += "<p>" + EscapeHtml(message) + "</p>";
    return html + "</div>\n";
}

} // namespace

std::string FormHtml(const Form& form, const FormFrame& frame) {
    // A copy, because the frame's notice goes in front of the form's own, which must stay as they
    // are.
    std::vector<std::string> notices = form.Notices();
    if (!frame.notice.empty()) notices.emplace(notices.begin(), frame.notice);

    std::string body = Alert(notices);
    body += fmt::format("<form method=\"post\"{} autocomplete=\"off\">\n",
                        Attribute("action", frame.action));
    // It stands inside the form, so the version comes back with each post without being seen.
    body += fmt::format("<input type=\"hidden\"{}{}>\n", Attribute("name", PageVersion::FieldName),
                        Attribute("value", frame.version));
    // Controls with absolute positions lend their parent no size; without this one the sheet would
    // collapse.
    body += fmt::format("<main style=\"width:{}px;height:{}px\">\n", form.Width, form.Height);
    for (const Control* const control : form.Controls()) {
        // A hidden control is left out altogether, which matches `Form::Post` passing over it. At
        // most one control equals `Focused`, so no two ask for the focus.
        if (control->Visible) body += control->Html(control == form.Focused()) + '\n';
    }
    // This button has no name, so it posts the values without counting as a press of a `Button`.
    // It serves visitors without script, for whom a changed check box or list would not post the
    // page by itself.
    body += "</main>\n<noscript><button>Update</button></noscript>\n</form>\n";
    // The script follows the form, so the elements it works on exist when it runs.
    body += fmt::format("<script>{}{}</script>\n", PostingScript,
                        frame.allow_back ? "" : NoWayBackScript);
    return Document(form.Title, body);
}

std::string MessageHtml(std::string_view message) {
    const std::string messages[] = {std::string(message)};
    return Document("Error", Alert(messages));
}

} // namespace lumvaro
