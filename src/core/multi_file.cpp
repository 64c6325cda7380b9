/*
 * Reads one named section at a time from a scrambled text file. ReadHead keeps the index lines in
 * scrambled form, FindSection looks a name up there and gets a range of line numbers, and
 * OpenSection loads those lines into a queue that ReadLine empties, unscrambling each line as it
 * goes out.
 */
#include "core/multi_file.h"

#include <utility>

#include "core/number_reading.h"
#include "core/text.h"
#include "core/words.h"
#include "platform/system/error.h"
#include "platform/system/text_reader.h"

namespace lumvaro {
namespace {

constexpr std::size_t ScrambleModulus = 31;
constexpr std::string_view SectionMark = "[$";

// No section is this long, so a head that claims more lines beyond the file's end is damaged.
constexpr int MaxMissingLines = 10000;

} // namespace

std::string Scramble(std::string_view line) {
    std::string scrambled(line);
    for (std::size_t position = 1; position <= line.size(); ++position) {
        // Position 6 is changed by 36 % 31 = 5. The change depends on the position alone, so a
        // scrambled key equals the start of its scrambled line, which FindSection relies on.
        scrambled[position - 1] ^= static_cast<char>(position * position % ScrambleModulus);
    }
    return scrambled;
}

TMultiFile::TMultiFile(std::string file_name) : FFileName(std::move(file_name)) {
    ReadHead();
}

void TMultiFile::ReadHead() {
    // Taken before reading: if the file changes meanwhile, the stamp is already out of date and
    // the next OpenSection reads the head again.
    const FileStamp stamp = StampOf(FFileName);
    TextReader reader(FFileName);
    // The leading line feed lets the first entry be found like the others, by a line feed and its
    // key.
    std::string index = "\n";
    for (std::string stored; reader.ReadLine(stored);) {
        const std::string plain = Scramble(stored);
        if (plain.starts_with(SectionMark)) break;
        if (!Contains(plain, SectionMark)) index.append(stored) += '\n';
    }
    FIndex = std::move(index);
    head_stamp_ = stamp;
}

TMultiFile::LineRange TMultiFile::FindSection(std::string_view name) const {
    const std::string key(name);
    // The "@" keeps the key "A1" from matching the entry of "A10".
    const std::size_t start = FIndex.find('\n' + Scramble(key + '@'));
    if (start == std::string::npos) {
        throw FileError("use", FFileName, "it has no section \"" + key + "\"");
    }
    const std::string line = Scramble(ExtractWord(1, std::string_view(FIndex).substr(start), "\n"));
    LineRange range{};
    if (!StrToIntTrim(ExtractWord(2, line, "@"), range.first) ||
        !StrToIntTrim(ExtractWord(3, line, "@"), range.last) || range.first < 0 ||
        range.last < range.first) {
        throw FileError("use", FFileName, "the entry of section \"" + key + "\" is damaged");
    }
    return range;
}

void TMultiFile::OpenSection(std::string_view name) {
    // The line numbers of an earlier version of the file would lead into another section.
    if (StampOf(FFileName) != head_stamp_) ReadHead();
    const auto [first, last] = FindSection(name);

    TextReader reader(FFileName);
    std::deque<std::string> lines;
    int lines_read = 0;
    for (std::string stored; lines_read < last && reader.ReadLine(stored); ++lines_read) {
        // For a range of 2 to 4, the first two lines are skipped and the third and fourth kept.
        if (lines_read >= first) lines.push_back(stored);
    }
    // A smaller shortage is accepted and shows up as SectionCutShort. Throwing before the members
    // below are set leaves the section opened earlier in place.
    if (last - lines_read > MaxMissingLines) {
        throw FileError("use", FFileName,
                        "it ends long before section \"" + std::string(name) + "\" does");
    }
    unread_ = std::move(lines);
    cut_short_ = lines_read < last || reader.EndedInMidLine();
    FCursor = first;
    FLastLine = last;
}

std::string TMultiFile::ReadLine() {
    // Advances even when no line is left, so that a loop until EndOfSection also ends for a file
    // cut short.
    ++FCursor;
    if (unread_.empty()) return {};
    std::string line = Scramble(unread_.front());
    unread_.pop_front();
    return line;
}

} // namespace lumvaro
