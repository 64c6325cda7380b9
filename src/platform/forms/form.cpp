/*
 * Carries out a post on a page: the visible controls are offered their values, then the events
 * that came of it are fired in turn. Notices gathered meanwhile last until the next post clears
 * them.
 */
#include "platform/forms/form.h"

#include <algorithm>

namespace lumvaro {

void Form::Post(const FormPost& post) {
    notices_.clear();
    focused_ = nullptr;

    // All values are taken first, so that a handler sees the page as the visitor left it.
    std::vector<const Control*> senders;
    const Control* pressed = nullptr;
    for (Control* const control : controls_) {
        // A check box that is not on the page posts nothing, and would be taken for one that was
        // cleared.
        if (!control->Visible) continue;
        std::optional<std::string_view> value;
        if (const auto field = post.find(control->Name); field != post.end()) value = field->second;
        const Control::Event event = control->Accept(value);
        if (event == Control::Event::Changed) senders.push_back(control);
        if (event == Control::Event::Pressed) pressed = control;
    }
    if (pressed != nullptr) senders.push_back(pressed);

    for (const Control* const sender : senders) {
        // Set before the handler runs, so it holds even if that throws. The last sender keeps the
        // focus.
        focused_ = sender;
        sender->Fire();
    }
}

void Form::ShowNotice(std::string message) {
    // The same message from several handlers is shown once.
    if (std::ranges::find(notices_, message) == notices_.end()) {
        notices_.push_back(std::move(message));
    }
}

} // namespace lumvaro
