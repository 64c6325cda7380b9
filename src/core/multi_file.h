#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/system/files.h"

namespace lumvaro {

/// The stored form of a line of a `TMultiFile`; applied again, the plain form. It changes only the
/// low five bits of each character, so printable text never gains a line end. It is no secret code.
std::string Scramble(std::string_view line);

/// Reads a text file of named sections, every line of it scrambled.
///
/// The head lists the sections as "Key@First@Last": First lines of the file precede the section,
/// and Last is the number of its last line. The first line that begins with "[$" ends the head.
///
/// The file is open only during a call, so any number of readers can exist at once.
/// Every failure is a `FileError`.
class TMultiFile {
public:
    explicit TMultiFile(std::string file_name);

    /// Fails for a name that the head does not list, and for a range that cannot be right.
    void OpenSection(std::string_view name);

    bool EndOfSection() const { return FCursor >= FLastLine; }

    /// The plain text of the section's next line; empty where the file has ended before it.
    std::string ReadLine();

    /// Whether the file ends before the open section's last line does.
    bool SectionCutShort() const { return cut_short_; }

private:
    struct LineRange {
        int first;
        int last;
    };

    void ReadHead();
    LineRange FindSection(std::string_view name) const;

    std::string FFileName;
    std::string FIndex; // the head's index lines as stored, each between two line feeds
    int FCursor = -1;   // the number of file lines before the next one to be read
    int FLastLine = -1;
    FileStamp head_stamp_;           // the version of the file that `FIndex` describes
    std::deque<std::string> unread_; // of the open section, as stored
    bool cut_short_ = false;
};

} // namespace lumvaro
