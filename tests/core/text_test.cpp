/*
 * Checks word splitting, string edits and program paths against expected results, mostly at their
 * edges: empty words, widths too small to fit, empty strings and missing backslashes.
 */
#include "core/text.h"

#include <gmock/gmock.h>

#include "core/app_path.h"
#include "core/words.h"
#include "platform/system/files.h"

namespace lumvaro {
namespace {

TEST(Words, EmptyOnesDoNotCount) {
    EXPECT_EQ(WordCountA(",a,,b,", ","), 2);
    // Word numbers and positions count from one; in ",a,;bc," the second word starts at character
    // 5. Numbers without a word give an empty string and position 0.
    for (const auto& [number, word, position] :
         {std::tuple(0, "", 0), {1, "a", 2}, {2, "bc", 5}, {3, "", 0}}) {
        EXPECT_EQ(ExtractWord(number, ",a,;bc,", ",;"), word);
        EXPECT_EQ(WordPosition(number, ",a,;bc,", ",;"), position);
    }
}

TEST(Text, Edits) {
    std::string letter = "a";
    // The two dots count towards the width, so 6 keeps four letters, yet a width of 1 still gives
    // both dots.
    const std::pair<std::string, std::string> cases[] = {
        {EllipsizeS("abcdefghij", 6), "abcd.."},
        {EllipsizeS("abcdefghij", 10), "abcdefghij"},
        {EllipsizeS("abc", 1), ".."},
        {PadLeftCh("5", '0', 3), "005"},
        {PadLeftCh("1234", '0', 3), "1234"},
        {ReplaceFirst(":", ".", "1:2:3"), "1.2:3"},
        {DelCharsA("[a]b]", "[]"), "ab"},
        {DeleteLastChar(DeleteLastChar(letter)), ""},
        {DosToWinCyr("A\x80\xAF\xB3\xE0\xF0\xFD"), "A\xC0\xEF \xF0\xA1\xA4"},
        {AddBackslash(""), ""},
        {AddBackslash("C:"), "C:"},
        {AddBackslash("C:\\x"), "C:\\x\\"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(AppPath, LeadsToTheProgramsFolder) {
    EXPECT_TRUE(FileExists(ProgramFolder() + "core_tests"));
    EXPECT_EQ(AppPath("Temp"), ProgramFolder() + "Temp\\");
}

} // namespace
} // namespace lumvaro
