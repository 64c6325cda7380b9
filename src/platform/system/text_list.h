#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumvaro {

/// A fixed list of texts in one block of memory. For the long lists that thousands of idle sessions
/// hold on to, it needs about half as much as a vector of strings.
class TextList {
public:
    using value_type = std::string_view;
    using const_iterator = std::vector<std::string_view>::const_iterator;

    TextList() = default;
    explicit TextList(const std::vector<std::string>& texts);
    // Moving keeps the views valid; copying would not.
    TextList(TextList&&) = default;
    TextList& operator=(TextList&&) = default;

    bool empty() const { return texts_.empty(); }
    std::size_t size() const { return texts_.size(); }
    std::string_view at(std::size_t index) const { return texts_.at(index); }
    const_iterator begin() const { return texts_.begin(); }
    const_iterator end() const { return texts_.end(); }

private:
    std::vector<char> characters_;
    std::vector<std::string_view> texts_;
};

} // namespace lumvaro
