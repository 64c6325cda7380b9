// Whole files. Every failure is a `FileError`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumvaro {

/// False only when nothing bears that name: what is there but cannot be read does exist.
bool FileExists(std::string_view path);

/// Tells one version of a file from the next.
struct FileStamp {
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t changed_seconds = 0;
    std::int64_t changed_nanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(std::string_view path);

std::string ReadFile(std::string_view path);

/// Creates or overwrites the file. A failure can leave a part of `content` in it.
void WriteFile(std::string_view path, std::string_view content);

/// Creates or replaces the file by renaming a complete one, so that whatever happens, a crash
/// included, it holds either its old content or the new. A link is followed, and a file that is
/// read-only is refused.
void ReplaceFile(std::string_view path, std::string_view content);

void AppendToFile(std::string_view path, std::string_view content);

/// Creates an empty file unless the name is taken, in one step of the file system.
/// False when it was taken.
bool ClaimFile(std::string_view path);

/// For cleaning up after another failure, so it reports none of its own.
void DiscardFile(std::string_view path);

} // namespace lumvaro
