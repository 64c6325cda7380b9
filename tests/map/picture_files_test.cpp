/*
 * Checks the making of unique file names and the saving of bitmaps as GIF. MakeUniqueFileName
 * creates the file it names, so the folder's listing shows what each call did, and SaveBitmapAsGif
 * then writes to such a name.
 */
#include "map/picture_files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "platform/system/error.h"
#include "platform/system/files.h"
#include "support/decode_gif.h"
#include "support/temp_folder.h"

namespace lumvaro {
namespace {

using namespace testing;

TEST(PictureFiles, ConcurrentCallersNeverShareANameEvenWhenTheDaysNumbersRunOut) {
    const TempFolder folder;
    MakeUniqueFileName(folder.Path(), "lumvaro_", ".gif");
    EXPECT_THAT(
        folder.List(),
        ElementsAre(MatchesRegex("[1-9][0-9]?_[1-9][0-9]?_lumvaro_(0|[1-9][0-9]{0,3})\\.gif")));
    {
        // The threads join at the end of this block, before the files are counted. Two callers
        // given one name would leave fewer than 1 + 4 * 2300 = 9201 files.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&] {
                for (int i = 0; i < 2300; ++i) {
                    MakeUniqueFileName(folder.Path(), "lumvaro_", ".gif");
                }
            });
        }
    }
    EXPECT_EQ(folder.List().size(), 1 + 4 * 2300);
}

TEST(PictureFiles, TheExtensionBecomesGif) {
    const TempFolder folder;
    for (const char* name : {"a.bmp", "b.gif", "c"}) {
        SaveBitmapAsGif(Bitmap(3, 2, Red), folder.Path(name));
    }
    EXPECT_THAT(folder.List(), ElementsAre("a.gif", "b.gif", "c.gif"));
    EXPECT_EQ(DecodeGif(ReadFile(folder.Path("c.gif"))).ColorAt({2, 1}), Red);
}

TEST(PictureFiles, AFailedWriteIsAnErrorAndLeavesNoFile) {
    const TempFolder folder;
    EXPECT_THROW(MakeUniqueFileName(folder.Path("missing/"), "p", ".gif"), FileError);

    // A limit on the size of files stands in for a disk that fills up halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. Only the soft limit is lowered, so that it can be raised again afterwards.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tight = {20, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(
        SaveBitmapAsGif(Bitmap(99, 99, Red), MakeUniqueFileName(folder.Path(), "p", ".gif")),
        FileError);
    setrlimit(RLIMIT_FSIZE, &before);
    // The empty file that reserved the name must be gone as well.
    EXPECT_THAT(folder.List(), IsEmpty());
}

} // namespace
} // namespace lumvaro
