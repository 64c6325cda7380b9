#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/form_post.h"

namespace lumvaro {

/// One visitor's page. A page derives from it and has its controls as members.
class Form {
public:
    /// `title` must outlive the form; the size is in pixels.
    Form(std::string_view title, int width, int height)
        : Title(title), Width(width), Height(height) {}
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    /// In the order of their declaration.
    std::span<Control* const> Controls() const { return controls_; }

    /// Gives the visible controls their posted values, then fires the event of each that has really
    /// changed, then that of the button which was pressed. A handler's exception ends it.
    void Post(const FormPost& post);

    /// Adds a message to the page's alert, where it stays until the next post.
    void ShowNotice(std::string message);
    const std::vector<std::string>& Notices() const { return notices_; }

    /// The control that caused the last post, if one did.
    const Control* Focused() const { return focused_; }

    const std::string_view Title;
    const int Width;
    const int Height;

private:
    friend class Control;
    void Add(Control& control) { controls_.push_back(&control); }

    std::vector<Control*> controls_;
    std::vector<std::string> notices_;
    const Control* focused_ = nullptr;
};

} // namespace lumvaro
