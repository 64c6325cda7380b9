#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/open_file.h"

namespace lumvaro {

/// Reads a file line by line. A line ends with LF, CR LF or the end of the file.
class TextReader {
public:
    explicit TextReader(std::string_view path) : file_(path, OpenFile::Mode::Read) {}

    /// Puts the next line, without its line end, into `line`. False when there is none left.
    bool ReadLine(std::string& line);

    /// Whether a line has been read that the end of the file broke off before its line end.
    bool EndedInMidLine() const { return ended_in_mid_line_; }

private:
    OpenFile file_;
    std::array<char, 32768> buffer_;
    std::string_view unread_; // of `buffer_`
    bool ended_in_mid_line_ = false;
};

struct TextFile {
    std::vector<std::string> lines;
    bool ends_in_mid_line; // which is all that shows of a text file cut short
};

/// A plain text file. A file with a zero byte in it is not one: a `FileError`.
TextFile ReadTextFile(std::string_view path);

inline std::vector<std::string> ReadTextLines(std::string_view path) {
    return ReadTextFile(path).lines;
}

} // namespace lumvaro
