/*
 * Cuts a file into lines from a fixed buffer that is refilled once no LF is left in it.
 */
#include "platform/system/text_reader.h"

#include <utility>

#include "platform/system/error.h"

namespace lumvaro {

bool TextReader::ReadLine(std::string& line) {
    line.clear();
    std::size_t end = 0;
    while ((end = unread_.find('\n')) == std::string_view::npos) {
        // The rest of the buffer is saved before the read overwrites it, so a line can span
        // several buffers.
        line += unread_;
        unread_ = {buffer_.data(), file_.Read(buffer_)};
        if (unread_.empty()) {
            ended_in_mid_line_ |= !line.empty();
            return !line.empty();
        }
    }
    line += unread_.substr(0, end);
    unread_.remove_prefix(end + 1);
    // Done on the joined line, so a CR and LF that fell into different buffers still count as one
    // line end.
    if (line.ends_with('\r')) line.pop_back();
    return true;
}

TextFile ReadTextFile(std::string_view path) {
    TextReader reader(path);
    std::vector<std::string> lines;
    for (std::string line; reader.ReadLine(line);) {
        if (line.find('\0') != std::string::npos) {
            throw FileError("read", path, "it is not a text file");
        }
        lines.push_back(line);
    }
    return {std::move(lines), reader.EndedInMidLine()};
}

} // namespace lumvaro
