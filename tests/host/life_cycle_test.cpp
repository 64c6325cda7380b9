// How the real host and the built module start and stop.

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>

#include "core/text.h"
#include "platform/system/files.h"
#include "support/site.h"
#include "support/visitor.h"

namespace lumvaro {
namespace {

using namespace testing;
namespace fs = std::filesystem;

TEST(HostLifeCycle, TheModuleExportsItsThreeFunctionsAndNothingElse) {
    const TempFolder folder;
    // nm sorts by name, so the expected text is alphabetical. The whole output is compared, and
    // one more exported symbol would fail the test.
    ChildProcess names(
        {"nm", "--dynamic", "--defined-only", "--just-symbols", BIN_FOLDER "lumvaro.so"},
        folder.Path());
    names.Finish();
    EXPECT_EQ(names.Output(), "GetExtensionVersion\nHttpExtensionProc\nTerminateExtension\n");
}

TEST(HostLifeCycle, EachStartErrorIsPrintedAndAppendedToTheErrorFile) {
    Site site;
    // Launches on the same site each time, so the error file collects one line per failure and can
    // be checked as a whole at the end.
    const auto expect_failure = [&](const std::string& cause) {
        EXPECT_EQ(site.Launch().Finish(), 1);
        EXPECT_THAT(site.Host().Output(), HasSubstr(cause));
    };
    // Renames the key, which leaves the file readable but without its CreditURL.
    site.Write("lumvaro.ini",
               ReplaceFirst("CreditURL", "Credit", ReadFile(site.Path("lumvaro.ini"))));
    expect_failure("CreditURL");
    DiscardFile(site.Path("lumvaro.ini"));
    expect_failure("lumvaro.ini");
    fs::create_directory(site.Path("TZ.tz_def")); // is read before the settings
    expect_failure("TZ.tz_def");
    EXPECT_THAT(
        ReadFile(site.Path("lumvaro-host.err")),
        MatchesRegex("Error: .*CreditURL.*\nError: .*lumvaro.ini.*\nError: .*TZ.tz_def.*\n"));
}

TEST(HostLifeCycle, TheProgramsFilesSurviveARestart) {
    Site site;
    // One full run: the files are read at the start and written back at the stop. Both signals
    // used here must lead to an orderly exit with status 0. Without any files, the first run
    // leaves an empty list and the default name.
    const auto run_once = [&](int signal) {
        site.Start();
        EXPECT_EQ(site.Stop(signal), 0) << site.Host().Output();
        return std::pair(ReadFile(site.Path("Portfolio.pdl")),
                         ReadFile(site.Path("PictureName.ini")));
    };
    EXPECT_THAT(run_once(SIGINT), Pair("", "Picture.bmp\r\n"));
    // The length is given because the text contains a zero byte, which ends what the host keeps,
    // so "six" is lost. CR, LF and CR LF each end a line; two CRs in a row therefore make an empty
    // one. The second restart shows that the rewritten form no longer changes.
    site.Write("Portfolio.pdl", std::string("one\ntwo\r\rfour\r\nfive\0six", 23));
    site.Write("PictureName.ini", "Mine.bmp\nsecond line\n");
    for (int restart = 0; restart < 2; ++restart) {
        EXPECT_THAT(run_once(SIGTERM), Pair("one\r\ntwo\r\n\r\nfour\r\nfive\r\n", "Mine.bmp\r\n"));
    }
}

TEST(HostLifeCycle, FilesAreReadInOrderAndRenamedIntoPlaceInReverse) {
    Site site;
    // A file that does not exist is never closed, so it would be absent from the recorded steps.
    for (const char* name : {"PictureName.ini", "TZ.tz_def", "Portfolio.pdl"}) site.Write(name, "");
    // Watching starts before the host does. Non-blocking, so that a read without events fails at
    // once instead of hanging; the list is then empty and the comparison below fails.
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // A close without writing marks a file that was read, and a move into the folder marks a
    // finished replacement.
    inotify_add_watch(watcher, site.Path().c_str(), IN_CLOSE_NOWRITE | IN_MOVED_TO);
    site.Start();
    site.Stop();

    std::vector<std::string> steps;
    // The kernel's records are read in place, so the buffer needs their alignment.
    alignas(inotify_event) char events[65536];
    const ssize_t size = read(watcher, events, sizeof events);
    close(watcher);
    for (const char* next = events; next < events + size;) {
        const auto* const event = reinterpret_cast<const inotify_event*>(next);
        // Records vary in length: a header, then len bytes of padded name. The step comes before
        // the continue below, which would otherwise repeat the same record forever.
        next += sizeof *event + event->len;
        // An event on the watched folder itself carries no name.
        const std::string name = event->len > 0 ? event->name : "";
        if (name.empty() || name == "output.log" || name == "lumvaro-host") continue;
        steps.push_back((event->mask == IN_MOVED_TO ? "replace " : "read ") + name);
    }
    EXPECT_THAT(
        steps, ElementsAre("read PictureName.ini", "read TZ.tz_def", "read Portfolio.pdl",
                           "read lumvaro.ini", "replace Portfolio.pdl", "replace PictureName.ini"));
}

TEST(HostLifeCycle, AFileThatCouldNotBeReadIsLeftAlone) {
    Site site;
    const std::string names[] = {"Portfolio.pdl", "PictureName.ini"};
    // Not even root can read through a link that leads nowhere.
    for (const std::string& name : names) fs::create_symlink("unmounted/" + name, site.Path(name));
    site.Start();
    EXPECT_EQ(site.Stop(), 0);
    // A replacement would have turned the link into a plain file. A file that is simply missing is
    // different: it is created at the stop.
    for (const std::string& name : names) EXPECT_TRUE(fs::is_symlink(site.Path(name))) << name;
}

TEST(HostLifeCycle, AReadOnlyFileIsLeftAloneAndALinkIsWrittenThrough) {
    Site site;
    // Renaming needs rights to the folder, not to the file, so the host has to respect the
    // read-only mark itself. "kept" would end in CR LF had it been rewritten.
    fs::permissions(site.Write("Portfolio.pdl", "kept\n"), fs::perms::owner_read);
    site.Write("data/name", "Mine.bmp\n");
    fs::create_symlink("data/name", site.Path("PictureName.ini"));
    site.Start();
    EXPECT_EQ(site.Stop(), 0);
    EXPECT_EQ(ReadFile(site.Path("Portfolio.pdl")), "kept\n");
    EXPECT_TRUE(fs::is_symlink(site.Path("PictureName.ini")));
    // The line ending shows that the target was rewritten, while the link still stands.
    EXPECT_EQ(ReadFile(site.Path("data/name")), "Mine.bmp\r\n");
}

TEST(HostLifeCycle, AStopLetsARunningRequestFinish) {
    Site site;
    site.Start();
    const Visitor visitor(site.Port());
    // Says nothing throughout, and must not keep the host from stopping.
    const Connection idle(site.Port());
    const Connection running(site.Port());
    // The first picture of this size takes the longest, and the host takes requests in their order.
    running.Send(RequestText("POST", visitor.SessionPath(), "IWComboBox5=3&IWButton1="));
    // An answer to this later request means that the host has already taken up the running one, so
    // the stop comes in the middle of it.
    ASSERT_EQ(Visitor(site.Port()).Page().status, 200);

    EXPECT_EQ(site.Stop(), 0) << site.Host().Output();
    EXPECT_THAT(running.Receive(), FieldsAre(200, _, HasSubstr("<img")));
}

TEST(HostLifeCycle, AnAddressThatCannotBeHadIsReported) {
    Site site;
    site.Start();
    const TempFolder folder;
    // A port already in use, an address without a host part, and a port one above the highest.
    for (const std::string& address : {"127.0.0.1:" + std::to_string(site.Port()),
                                       std::string("8080"), std::string("127.0.0.1:65536")}) {
        ChildProcess second({site.Path("lumvaro-host"), "--listen", address}, folder.Path());
        EXPECT_EQ(second.Finish(), 1);
        EXPECT_THAT(second.Output(), HasSubstr("Cannot listen on " + address));
    }
}

} // namespace
} // namespace lumvaro
