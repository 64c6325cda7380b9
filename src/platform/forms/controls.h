// The controls of a `Form`. Their text is UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/text_list.h"

namespace lumvaro {

class Form;

struct ControlFont {
    std::uint32_t color = 0x000000; // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    int points = 10;
};

/// In pixels from the page's top left corner.
struct ControlBox {
    int Left;
    int Top;
    int Width;
    int Height;
};

/// The views must outlive the control.
struct ControlProperties {
    std::string_view Name; // its `id` and `name` in the page
    int Tag = 0;           // for the page's own use
    ControlBox Box{};
    std::optional<int> TabOrder;
    ControlFont Font;
    std::string_view Title; // what it is called in messages and by screen readers
    std::string_view Hint;
    bool Visible = true;
};

using EventHandler = std::function<void()>;

class Control : public ControlProperties {
public:
    /// What a post did to a control. Changes are handled before a press.
    enum class Event { None, Changed, Pressed };

    Control(Form& owner, const ControlProperties& properties);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    /// Takes the value that was posted under its name, if one was.
    virtual Event Accept(std::optional<std::string_view> /*value*/) { return Event::None; }
    virtual void Fire() const {}
    virtual std::string Html(bool focused) const = 0;

protected:
    /// How `Box.Width` is meant: a list or a caption must not be cut when the font needs more.
    enum class Sizing { Exact, AtLeast, FitText };

    std::string StyleAttribute(Sizing sizing) const;
    /// Its names, hint and place in the tab order.
    std::string FieldAttributes(bool focused) const;
};

/// A control that shows one text.
class TextControl : public Control {
public:
    TextControl(Form& owner, const ControlProperties& properties, std::string text = {})
        : Control(owner, properties), Text(std::move(text)) {}

    std::string Text;
};

class Label : public TextControl {
public:
    using TextControl::TextControl;
    std::string Html(bool focused) const override;
};

/// One line of text, centred vertically.
class TextBox : public TextControl {
public:
    enum class Alignment { Left, Centre };

    TextBox(Form& owner, const ControlProperties& properties, Alignment alignment,
            std::string text = {})
        : TextControl(owner, properties, std::move(text)), alignment_(alignment) {}
    std::string Html(bool focused) const override;

private:
    Alignment alignment_;
};

/// Its text is also its target, which opens in a new window.
class Link : public TextControl {
public:
    using TextControl::TextControl;
    std::string Html(bool focused) const override;
};

class Edit : public TextControl {
public:
    using TextControl::TextControl;
    Event Accept(std::optional<std::string_view> value) override;
    std::string Html(bool focused) const override;
};

class ClickControl : public TextControl {
public:
    using TextControl::TextControl;
    void Fire() const override;

    EventHandler OnClick;
};

class Button : public ClickControl {
public:
    using ClickControl::ClickControl;
    Event Accept(std::optional<std::string_view> value) override;
    std::string Html(bool focused) const override;
};

/// Posts the page as soon as it is clicked.
class CheckBox : public ClickControl {
public:
    using ClickControl::ClickControl;
    Event Accept(std::optional<std::string_view> value) override;
    std::string Html(bool focused) const override;

    bool Checked = false;
};

/// With an `OnChange` handler, posts the page as soon as the visitor has chosen.
class ComboBox : public Control {
public:
    static constexpr int NoSelection = -1;

    ComboBox(Form& owner, const ControlProperties& properties,
             const std::vector<std::string>& items = {}, int item_index = NoSelection)
        : Control(owner, properties), Items(items), ItemIndex(item_index) {}

    /// Replaces the items, and leaves none of them chosen.
    void SetItems(const std::vector<std::string>& items);
    bool HasSelection() const { return ItemIndex != NoSelection; }

    Event Accept(std::optional<std::string_view> value) override;
    void Fire() const override;
    std::string Html(bool focused) const override;

    TextList Items;
    int ItemIndex;
    EventHandler OnChange;
};

class Image : public Control {
public:
    using Control::Control;
    std::string Html(bool focused) const override;

    std::string URL;
};

} // namespace lumvaro
