#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/forms/form_post.h"

namespace lumvaro {

/// Ties a post to the page that it was made from. Every page carries the number of posts applied
/// before it, and posts that number back. The values of an older page must not be applied: they
/// would undo what a handler has filled in since.
class PageVersion {
public:
    static constexpr std::string_view FieldName = "PageVersion"; // the script names it too

    enum class Verdict {
        Current,  // to be applied
        Repeated, // a recent post once more, as from a reload or a double click
        Outdated,
    };

    /// A current post starts the next version. Like any field, a version that is not posted keeps
    /// its value, so a post without one is current.
    Verdict Admit(const FormPost& post);

    std::string Text() const { return std::to_string(number_); }

private:
    std::uint64_t number_ = 0;
    std::array<std::size_t, 32> recent_{}; // a ring of the fingerprints of applied posts
};

} // namespace lumvaro
