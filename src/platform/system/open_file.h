#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace lumvaro {

/// An open regular file. Every failure is a `FileError` that names it.
class OpenFile {
public:
    enum class Mode { Read, Overwrite, Append };

    OpenFile(std::string_view path, Mode mode);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// The number of bytes put into `buffer`; 0 at the end of the file.
    std::size_t Read(std::span<char> buffer);
    void Write(std::string_view content);
    /// Waits until what was written is on the disk.
    void Sync();
    /// Some file systems report a failed write only here, so a writer must call it.
    void Close();

private:
    [[noreturn]] void Fail(int error_number) const;

    std::string path_;
    const char* action_;
    int descriptor_;
};

} // namespace lumvaro
