/*
 * Writes small scrambled files whose first lines are entries of the form name@start@end, then
 * checks which lines TMultiFile hands back for a name. Start and end count lines from zero at the
 * top of the file, head included, and end is exclusive. Section() opens a section and drains it,
 * so SectionCutShort() asked afterwards speaks of the section just read.
 */
#include "core/multi_file.h"

#include <gmock/gmock.h>

#include "platform/system/error.h"
#include "support/scrambled.h"
#include "support/temp_folder.h"

namespace lumvaro {
namespace {

using namespace testing;

std::vector<std::string> Section(TMultiFile& file, std::string_view name) {
    file.OpenSection(name);
    std::vector<std::string> lines;
    while (!file.EndOfSection()) lines.push_back(file.ReadLine());
    return lines;
}

TEST(MultiFile, ScrambleStaysWhatStoredFilesRelyOn) {
    EXPECT_EQ(Scramble("@@@@@@@"), "ADIPYER");
}

TEST(MultiFile, ReadsSectionsInAnyOrder) {
    const TempFolder folder;
    TMultiFile file(
        folder.Write("f", ScrambledFile({"Beta@6@9", "Alpha@4@6", "None@5@5", "Alpha[$@0@1", "[$a",
                                         "a2", "b1", "Late@0@1"})));
    EXPECT_THAT(Section(file, "Beta"), ElementsAre("b1", "Late@0@1", ""));
    EXPECT_TRUE(file.SectionCutShort());
    EXPECT_THAT(Section(file, "Alpha"), ElementsAre("[$a", "a2"));
    EXPECT_FALSE(file.SectionCutShort());
    EXPECT_THAT(Section(file, "None"), IsEmpty());
    for (const std::string name : {"Al", "alpha", "pha", "Late", "Alpha[$", ""}) {
        EXPECT_THAT([&] { file.OpenSection(name); },
                    ThrowsMessage<FileError>(HasSubstr('"' + name + '"')));
    }
}

TEST(MultiFile, NoticesACutInsideASectionsLastLine) {
    const TempFolder folder;
    TMultiFile file(folder.Write("f", ScrambledFile({"K@1@2"}) + Scramble("[$half a li")));
    file.OpenSection("K");
    EXPECT_TRUE(file.SectionCutShort());
}

TEST(MultiFile, RefusesADamagedHead) {
    const TempFolder folder;
    EXPECT_THROW(TMultiFile(folder.Path("missing")), FileError);
    for (const char* entry :
         {"", "K@x@2", "K@1", "K@-1@2", "K@2@1", "K@1@2147483647", "K@2000000000@2000000001"}) {
        // Construction succeeds on a damaged head; the throw comes from OpenSection(), which
        // leaves nothing to read.
        TMultiFile file(folder.Write("f", ScrambledFile({entry, "[$k"})));
        EXPECT_THROW(file.OpenSection("K"), FileError) << entry;
        EXPECT_TRUE(file.EndOfSection());
    }
}

TEST(MultiFile, FollowsAFileThatWasReplaced) {
    const TempFolder folder;
    TMultiFile file(folder.Write("f", ScrambledFile({"A@1@2", "[$a"})));
    folder.Write("f", ScrambledFile({"B@2@3", "A@3@4", "[$b", "[$new a"}));
    EXPECT_THAT(Section(file, "A"), ElementsAre("[$new a"));
}

} // namespace
} // namespace lumvaro
