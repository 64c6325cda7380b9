/*
 * Checks reading, replacing and caching files, reading settings, and turning bytes into UTF-8. The
 * file tests work in a temporary folder and look at the contents, the errors and the names left
 * behind; the text tests compare strings directly.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/system/code_page.h"
#include "platform/system/error.h"
#include "platform/system/file_cache.h"
#include "platform/system/ini_file.h"
#include "platform/system/text_reader.h"
#include "platform/system/utf8.h"
#include "support/temp_folder.h"

namespace lumvaro {
namespace {

using namespace testing;

TEST(TextReader, TakesBothLineEndsLongLinesAndBackslashedPaths) {
    const TempFolder folder;
    const std::string long_line(100000, 'x');
    std::filesystem::create_directory(folder.Path("sub"));
    // The blank line must be kept, and the last line counts although no line end follows it.
    folder.Write("sub/a.txt", "one\r\n\n" + long_line + "\r\nlast");
    EXPECT_THAT(ReadTextLines(folder.Path("sub\\a.txt")),
                ElementsAre("one", "", long_line, "last"));
}

TEST(Files, ErrorsNameTheFolderToTheOperatorOnly) {
    const TempFolder folder;
    // Opening a pipe that has no writer normally blocks, so the reader has to refuse it without
    // waiting.
    mkfifo(folder.Path("pipe").c_str(), 0600);
    // The length is given because the text would otherwise end at its zero byte.
    folder.Write("binary", std::string("a\0b", 3));
    for (const std::string name : {"missing", "pipe", "binary"}) {
        try {
            ReadTextLines(folder.Path(name));
            ADD_FAILURE() << name << " was read";
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), HasSubstr(folder.Path(name)));
            EXPECT_THAT(error.PublicMessage(), AllOf(HasSubstr(name), Not(HasSubstr("/"))));
        }
    }
}

TEST(Files, ReplacingNeverWritesIntoTheOldFileAndLeavesNoDraft) {
    const TempFolder folder;
    // Both names share one file at first. Writing in place would change what "link" shows too, so
    // "old" there proves that "file" now names a new file.
    std::filesystem::create_hard_link(folder.Write("file", "old"), folder.Path("link"));
    ReplaceFile(folder.Path("file"), "new");
    EXPECT_EQ(ReadFile(folder.Path("file")), "new");
    EXPECT_EQ(ReadFile(folder.Path("link")), "old");

    std::filesystem::create_directory(folder.Path("folder"));
    // A folder cannot be replaced by a file, and the listing shows that the failed attempt leaves
    // nothing extra.
    EXPECT_THROW(ReplaceFile(folder.Path("folder"), "new"), FileError);
    EXPECT_THAT(folder.List(), ElementsAre("file", "folder", "link"));
}

TEST(FileCache, LoadsOnceForEachVersion) {
    const TempFolder folder;
    const std::string path = folder.Write("file", "first");
    FileCache<std::string> cache;
    const auto load = [](const std::string& name) {
        return std::make_shared<std::string>(ReadFile(name));
    };
    const auto first = cache.Get(path, load);
    // Compares pointers, so a second load of equal text would fail here.
    EXPECT_EQ(cache.Get(path, load), first);
    // The new text is one byte longer, so the versions differ in size and not just in time. The
    // object handed out earlier stays valid and unchanged.
    folder.Write("file", "second");
    EXPECT_EQ(*cache.Get(path, load), "second");
    EXPECT_EQ(*first, "first");
}

TEST(IniFile, ReadsValuesAndNamesWhatIsWrong) {
    const TempFolder folder;
    // A line is split at its first "=", which leaves the one in the address part of the value.
    // Spaces round names and values are dropped, and a value may be empty.
    const IniFile ini(folder.Write("a.ini", "; note\n[any]\nA = x y\n  B=http://h/?q=1\nC =\n"));
    EXPECT_EQ(ini.Value("A"), "x y");
    EXPECT_EQ(ini.Value("B"), "http://h/?q=1");
    EXPECT_EQ(ini.Value("C"), "");
    EXPECT_THAT([&] { ini.Value("Other"); }, ThrowsMessage<FileError>(HasSubstr("Other")));
    // A line without "=" and one of 302 characters are both refused, and the error gives the
    // line's number.
    for (const std::string& line : {std::string("no value"), "B=" + std::string(300, '=')}) {
        EXPECT_THAT([&] { IniFile(folder.Write("b.ini", "A=1\n" + line)); },
                    ThrowsMessage<FileError>(HasSubstr("line 2")));
    }
}

TEST(CodePage, BecomesUtf8) {
    EXPECT_EQ(Cp1251ToUtf8("a\xC0\xFF\xA8\x88\xB0"), "aАяЁ€°");
}

TEST(Utf8, IsCutBetweenCharactersAndWhatIsMalformedIsMarked) {
    // The limit counts characters, not bytes: these four take 1 + 2 + 3 + 4 = 10 bytes.
    EXPECT_EQ(FirstCharacters("aé李😀z", 4), "aé李😀");
    for (const std::string bytes :
         {"\x80", "\xD0", "\xC0\xBC", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        const std::string marks(bytes.size(), '?');
        EXPECT_EQ(FirstCharacters(bytes + "<" + bytes, 99), marks + "<" + marks);
    }
}

} // namespace
} // namespace lumvaro
