/*
 * Turns the controls of a page into HTML and takes posted values back into them. A control enters
 * itself in its form when it is constructed. The form later offers it the posted value through
 * `Accept`, and the event that comes back decides whether `Fire` is called. `Html` puts the
 * element together from the shared style and field attributes and the control's current state,
 * with texts escaped on the way.
 */
#include "platform/forms/controls.h"

#include <fmt/core.h>

#include <charconv>
#include <iterator>

#include "platform/forms/form.h"
#include "platform/forms/html.h"

namespace lumvaro {
namespace {

constexpr std::string_view PostOnChange = " data-posts"; // the page's script looks for it
constexpr std::string_view NoSelectionText = "-- No Selection --";

} // namespace

Control::Control(Form& owner, const ControlProperties& properties) : ControlProperties(properties) {
    // Only the address is stored, as the derived part of the control does not exist yet. The
    // control must therefore stay where it is for as long as the form uses it.
    owner.Add(*this);
}

std::string Control::StyleAttribute(Sizing sizing) const {
    std::string style =
        fmt::format("left:{}px;top:{}px;height:{}px;", Box.Left, Box.Top, Box.Height);
    // `FitText` writes no width at all, so the caption takes what its font needs; `AtLeast` lets
    // the element grow beyond the box.
    if (sizing != Sizing::FitText) {
        style += fmt::format("{}width:{}px;", sizing == Sizing::AtLeast ? "min-" : "", Box.Width);
    }
    // The colour is padded to six digits: 0x0000FF must come out as #0000ff, not as #ff.
    style += fmt::format("color:#{:06x};font-size:{}pt", Font.color, Font.points);
    if (Font.bold) style += ";font-weight:bold";
    if (Font.italic) style += ";font-style:italic";
    return Attribute("style", style);
}

std::string Control::FieldAttributes(bool focused) const {
    std::string attributes = Attribute("id", Name) + Attribute("name", Name);
    if (!Title.empty()) attributes += Attribute("aria-label", Title);
    if (!Hint.empty()) attributes += Attribute("title", Hint);
    // To a browser, a tab index of 0 means last.
    if (TabOrder) attributes += Attribute("tabindex", std::to_string(*TabOrder + 1));
    if (focused) attributes += " autofocus";
    return attributes;
}

std::string Label::Html(bool /*focused*/) const {
    return fmt::format("<span{}{}>{}</span>", Attribute("id", Name),
                       StyleAttribute(Sizing::FitText), EscapeHtml(Text));
}

std::string TextBox::Html(bool /*focused*/) const {
    return fmt::format("<div{}{}{}>{}</div>", Attribute("id", Name),
                       alignment_ == Alignment::Centre ? Attribute("class", "centred") : "",
                       StyleAttribute(Sizing::Exact), EscapeHtml(Text));
}

std::string Link::Html(bool focused) const {
    return fmt::format(R"(<a{}{} target="_blank" rel="noopener"{}>{}</a>)",
                       FieldAttributes(focused), Attribute("href", Text),
                       StyleAttribute(Sizing::FitText), EscapeHtml(Text));
}

Control::Event Edit::Accept(std::optional<std::string_view> value) {
    // A missing field leaves the text alone. New text is no event, so it is up to the handler of
    // another control to read it.
    if (value) Text = *value;
    return Event::None;
}

std::string Edit::Html(bool focused) const {
    return fmt::format(R"(<input type="text"{}{}{}>)", FieldAttributes(focused),
                       Attribute("value", Text), StyleAttribute(Sizing::Exact));
}

void ClickControl::Fire() const {
    if (OnClick) OnClick();
}

Control::Event Button::Accept(std::optional<std::string_view> value) {
    // A browser posts only the submit button that was used, so the presence of a value is enough
    // and its text does not matter.
    return value ? Event::Pressed : Event::None;
}

std::string Button::Html(bool focused) const {
    return fmt::format(R"(<input type="submit"{}{}{}>)", FieldAttributes(focused),
                       Attribute("value", Text), StyleAttribute(Sizing::Exact));
}

Control::Event CheckBox::Accept(std::optional<std::string_view> value) {
    // A browser posts a check box only while it is checked.
    if (Checked == value.has_value()) return Event::None;
    Checked = !Checked;
    return Event::Changed;
}

std::string CheckBox::Html(bool focused) const {
    // The label encloses the box, so a click on the caption toggles it too, and the label is what
    // carries the position.
    return fmt::format(R"(<label{}><input type="checkbox"{}{}{}>{}</label>)",
                       StyleAttribute(Sizing::Exact), FieldAttributes(focused),
                       Checked ? " checked" : "", PostOnChange, EscapeHtml(Text));
}

void ComboBox::SetItems(const std::vector<std::string>& items) {
    Items = TextList(items);
    // The old index could point past the new items, or at a different one.
    ItemIndex = NoSelection;
}

Control::Event ComboBox::Accept(std::optional<std::string_view> value) {
    if (!value) return Event::None;
    const char* const end = value->data() + value->size();
    int index = NoSelection;
    // The value must be an index and nothing else: of five items "4" is taken, but "5", "4x" and
    // "-1" are not. Empty or overflowing text leaves `index` at `NoSelection`, which fails the
    // same test.
    const bool listed = std::from_chars(value->data(), end, index).ptr == end && index >= 0 &&
                        index < std::ssize(Items);
    if (!listed || index == ItemIndex) return Event::None;
    ItemIndex = index;
    // The choice is stored either way, but without a handler no event may be reported, because
    // `Fire` calls `OnChange` unchecked and an empty `std::function` throws.
    return OnChange ? Event::Changed : Event::None;
}

void ComboBox::Fire() const {
    OnChange();
}

std::string ComboBox::Html(bool focused) const {
    std::string html = fmt::format("<select{}{}{}>", FieldAttributes(focused),
                                   OnChange ? PostOnChange : "", StyleAttribute(Sizing::AtLeast));
    // While nothing is chosen, `ItemIndex` equals `NoSelection`, so the same comparison marks the
    // placeholder as selected.
    const auto add_option = [&](int index, std::string_view text) {
        fmt::format_to(std::back_inserter(html), R"(<option value="{}"{}>{}</option>)", index,
                       index == ItemIndex ? " selected" : "", EscapeHtml(text));
    };
    // The placeholder goes once an item is chosen. Its value is -1, which `Accept` turns down, so
    // posting it changes nothing.
    if (!HasSelection() && !Items.empty()) add_option(NoSelection, NoSelectionText);
    for (int index = 0; index < std::ssize(Items); ++index) add_option(index, Items.at(index));
    return html + "</select>";
}

std::string Image::Html(bool /*focused*/) const {
    return fmt::format("<img{}{}{}{}>", Attribute("id", Name), Attribute("src", URL),
                       Attribute("alt", Title), StyleAttribute(Sizing::Exact));
}

} // namespace lumvaro
