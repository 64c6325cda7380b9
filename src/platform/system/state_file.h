#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumvaro {

/// A file that is read at start-up and written back at shut-down, and whose trouble must stop
/// neither: file errors are swallowed.
class StateFile {
public:
    explicit StateFile(std::string path);

    /// What the file held. Nothing when it was missing or could not be read.
    const std::optional<std::string>& Content() const { return content_; }

    /// Replaces the file whole, unless it was there and could not be read: nobody knows what would
    /// be lost.
    void WriteBack(std::string_view content) const;

private:
    std::string path_;
    std::optional<std::string> content_;
    bool unreadable_ = false;
};

} // namespace lumvaro
