// The built module in the real host, over HTTP.

#include <gmock/gmock.h>

#include <deque>
#include <filesystem>
#include <thread>

#include "platform/system/files.h"
#include "support/decode_gif.h"
#include "support/site.h"
#include "support/visitor.h"

namespace lumvaro {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Gives each test its own site and running host, which the constructor starts and TearDown stops.
// A derived fixture can name another host program.
class HostServing : public Test {
protected:
    explicit HostServing(const std::string& program = "lumvaro-host") : site_(program) {
        site_.Start();
    }

    // This is also where a sanitizer's finding in the host fails the test.
    void TearDown() override { EXPECT_EQ(site_.Stop(), 0) << site_.Host().Output(); }

    int StatusOf(std::string_view request) const { return Fetch(site_.Port(), request).status; }

    Site site_;
};

TEST_F(HostServing, VisitorsWhoCalculateAtOnceEachGetTheirOwnChart) {
    constexpr int Count = 8;
    // Year and IWEdit1 both depend on the number, so no two visitors may receive the same picture.
    const auto birth = [](int number) {
        return "IWComboBox5=0&IWComboBox1=0&IWEdit2=5&IWEdit3=2:30&IWComboBox8=1&IWEdit4=" +
               std::to_string(1970 + number) + "&IWEdit1=" + std::to_string(10 * number);
    };
    std::vector<std::string> pictures(Count);
    {
        // The threads join at the end of this block, before the pictures are compared. Each writes
        // its own element of a vector that keeps its size, so no lock is needed.
        std::vector<std::jthread> threads;
        for (int number = 0; number < Count; ++number) {
            // The number is captured by value, because the loop changes it while the threads run.
            threads.emplace_back([&, number] {
                Visitor visitor(site_.Port());
                visitor.Post(birth(number));
                // Nothing is posted anew in these rounds, so the date shows whether the session
                // kept its own values while the others calculated.
                for (int round = 0; round < 3; ++round) {
                    EXPECT_EQ(visitor.Calculate("").DateText(),
                              "Jan. 05, " + std::to_string(1970 + number) + " 02:30 PM");
                }
                pictures[number] = visitor.Picture();
            });
        }
    }
    EXPECT_EQ(std::set(pictures.begin(), pictures.end()).size(), Count);
    for (int number = 0; number < Count; ++number) {
        // Drawn again for a single visitor, the picture must match byte for byte. The plain
        // comparison keeps picture data out of a failure message.
        EXPECT_TRUE(pictures[number] == Visitor(site_.Port()).Calculate(birth(number)).Picture())
            << number;
    }
}

TEST_F(HostServing, ARepeatedPostChangesNothingAndGetsTheCurrentPage) {
    Visitor visitor(site_.Port());
    visitor.Choose("IWComboBox2", "Europe").Choose("IWComboBox3", "France");
    visitor.Choose("IWComboBox4", "Brest");
    std::vector<std::pair<Visitor, std::string>> posts;
    // The first changes the country, and still names a town of the one before.
    for (const std::string fields : {"IWComboBox3=0&IWComboBox4=3", "IWEdit1=12&IWButton1=",
                                     "IWCheckBox1=on", "IWEdit5=Jos%C3%A9"}) {
        // The copy is taken before the post, so it still holds the page from which these fields
        // were first sent.
        posts.emplace_back(visitor, fields);
        visitor.Post(fields);
        // By value, since posting changes a visitor and the stored copies are needed in the next
        // round. By the fourth round all four posts are repeated, the oldest from a page three
        // changes behind.
        for (auto [earlier, repeated] : posts) {
            EXPECT_EQ(earlier.Post(repeated).Page().body, visitor.Page().body) << repeated;
        }
        EXPECT_EQ(visitor.Alert(), "");
    }
    // One of the posts presses IWButton1; its repeats must not draw again.
    EXPECT_THAT(site_.List("data/Temp"), SizeIs(1));
    EXPECT_EQ(visitor.Post("IWCheckBox1=on").Attribute("IWEdit5", "value"), "José");
}

TEST_F(HostServing, AnotherPostFromAnOutdatedPageIsNotAppliedAndSaysSo) {
    Visitor visitor(site_.Port());
    visitor.Choose("IWComboBox2", "Asia").Choose("IWComboBox3", "Japan");
    // Keeps the page as it was before Tokyo was chosen, which makes every post from it outdated.
    const Visitor before = visitor;
    visitor.Choose("IWComboBox4", "Tokyo");

    // Of a double click only the second answer is seen, so that must tell as well.
    for (Visitor hasty : {before, before}) {
        EXPECT_THAT(hasty.Calculate("IWEdit7=5").Alert(), HasSubstr("not applied"));
        // The zone is still 9.0000, not the posted 5, and the four dots are the date line of a
        // page without a chart.
        EXPECT_EQ(hasty.Attribute("IWEdit7", "value") + hasty.DateText(), "9.0000....");
    }
    // The same fields from the same page count as a repeat, not as a conflict, so there is no
    // message.
    EXPECT_EQ(Visitor(before).Choose("IWComboBox4", "Tokyo").Alert(), "");
    // The refusal brings the current page along, so the second attempt is applied. It draws the
    // single picture counted below.
    EXPECT_EQ(Visitor(before).Calculate("").Calculate("").Alert(), "");
    EXPECT_THAT(site_.List("data/Temp"), SizeIs(1));
}

TEST_F(HostServing, OneSessionCannotHoldUpTheRest) {
    // More posts than processors, whatever the machine; an unknown processor count is reported as
    // 0 and still leaves 20.
    const int count = 20 + static_cast<int>(std::thread::hardware_concurrency());
    Visitor eager(site_.Port());
    eager.Calculate("IWComboBox5=3");
    // A deque leaves its elements in place as it grows, so the open connections are never moved.
    std::deque<Connection> posts;
    for (int i = 0; i < count; ++i) {
        posts.emplace_back(site_.Port())
            .Send(RequestText("POST", eager.SessionPath(), "IWButton1="));
    }
    EXPECT_EQ(Visitor(site_.Port()).Page().status, 200);
    // At least 21 pictures are due for the eager session. Fewer than 15 at this point means that
    // the newcomer did not have to wait for the whole queue.
    EXPECT_LT(site_.List("data/Temp").size(), 15) << "pictures drawn before the newcomer's turn";
    for (const Connection& post : posts) EXPECT_THAT(post.Receive().body, HasSubstr("<img"));
}

TEST_F(HostServing, ASessionIsNamedByTheServerAndKeptOutOfCaches) {
    const Visitor visitor(site_.Port());
    EXPECT_THAT(visitor.SessionPath(), MatchesRegex("/EXEC/[0-9a-f]{32}"));
    // The session's name is part of the address, so it must neither travel to other sites as a
    // referrer nor stay in a cache.
    EXPECT_THAT(visitor.Page().head, AllOf(HasSubstr("Referrer-Policy: no-referrer"),
                                           HasSubstr("Cache-Control: no-store")));
    EXPECT_THAT(visitor.Page().body, HasSubstr("history.go(1);"));

    // It has the right form, 32 hexadecimal digits, so it can be turned down only because the
    // server never issued it. The visitor gets a new session, and the posted value is dropped.
    const std::string forged = "/EXEC/" + std::string(32, 'a');
    const Reply reply = Fetch(site_.Port(), RequestText("POST", forged, "IWEdit1=12.34"));
    EXPECT_THAT(reply.body,
                AllOf(HasSubstr("/EXEC/"), Not(HasSubstr(forged)), Not(HasSubstr("12.34"))));
}

TEST_F(HostServing, ForgedValuesAreIgnored) {
    Visitor visitor(site_.Port());
    visitor.Calculate(
        "IWComboBox2=999&IWComboBox3=0&IWComboBox4=0&IWComboBox5=4&IWEdit5=forged&IWImageFile1=x");
    EXPECT_EQ(visitor.Alert(), "");
    EXPECT_EQ(DecodeGif(visitor.Picture()).width, 1200);
    // IWEdit5 was posted before IWCheckBox1 was set, so it still shows its initial text.
    EXPECT_EQ(visitor.Post("IWCheckBox1=on").Attribute("IWEdit5", "value"), "Your Name");
}

TEST_F(HostServing, OnlyPicturesArePublished) {
    site_.Write("data/Temp/ok.gif", "picture");
    site_.Write("data/Temp/note.txt", "private");
    site_.Write("data/outside.gif", "private");
    // The target is relative to the link's own folder, so it leads to data/outside.gif, which
    // exists. A 404 for it is then a refusal and not a dead link.
    fs::create_symlink("../outside.gif", site_.Path("data/Temp/link.gif"));
    fs::create_directory(site_.Path("data/Temp/folder.gif"));

    EXPECT_THAT(Fetch(site_.Port(), RequestText("GET", "/Temp/ok.gif")),
                FieldsAre(200, HasSubstr("image/gif"), "picture"));
    // Each path misses one condition: a name, the .gif ending, a regular file, or a place directly
    // in the folder. Those with %00 would pass or reach a real file if the name were cut at the
    // zero byte. All get the same 404, which does not tell whether something is there.
    for (const std::string path :
         {"/Temp/", "/Temp", "/Temp/note.txt", "/Temp/link.gif", "/Temp/folder.gif",
          "/Temp/../outside.gif", "/Temp/..%2foutside.gif", "/Temp/%2e%2e/outside.gif",
          "/Temp/..\\outside.gif", "/Temp/note.txt%00.gif", "/Temp/ok.gif%00", "/data/outside.gif",
          "/lumvaro.ini"}) {
        EXPECT_EQ(StatusOf(RequestText("GET", path)), 404) << path;
    }
}

TEST_F(HostServing, BadRequestsAreRefused) {
    const std::string large(100000, 'a');
    // The endless header has no closing blank line, and the length of 9999999999 comes without a
    // body, so both must be refused before the request is complete. The chunk size 186a0 is
    // hexadecimal for 100000, the length of the text sent.
    const std::pair<std::string, int> cases[] = {
        {RequestText("POST", "/", "a=%G1"), 400},
        {RequestText("POST", "/", "a=%4"), 400},
        {RequestText("POST", "/", "{}", "application/json"), 415},
        {RequestText("DELETE", "/"), 405},
        {RequestText("GET", "/" + large.substr(0, 33000)), 414},
        {"GET / HTTP/1.1\r\nLarge: " + large.substr(0, 33000), 431},
        {"GET / HTTP/1.1\r\nno colon\r\n\r\n", 400},
        {"\x16\x03 not http\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: many\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 9999999999\r\n\r\n", 413},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n186a0\r\n" + large + "\r\n0\r\n\r\n",
         413},
    };
    for (const auto& [request, status] : cases) {
        EXPECT_EQ(StatusOf(request), status) << request.substr(0, 70);
    }
}

TEST_F(HostServing, APictureThatCannotBeWrittenIsAnErrorThatTheSessionSurvives) {
    Visitor visitor(site_.Port());
    visitor.Calculate("IWComboBox5=0&IWEdit4=1955");
    fs::remove_all(site_.Path("data/Temp"));
    // The visitor learns what failed but not where; the full path goes to the host's output, as
    // checked below.
    EXPECT_THAT(visitor.Calculate("").Alert(),
                AllOf(HasSubstr("Cannot create"), Not(HasSubstr("Temp"))));
    // Four dots are the empty date line, so the source must be empty too: the earlier picture and
    // date are gone from the page.
    EXPECT_EQ(visitor.Attribute("IWImageFile1", "src") + visitor.DateText(), "....");
    EXPECT_THAT(site_.Host().Output(), HasSubstr(site_.Path("data/Temp/")));

    fs::create_directory(site_.Path("data/Temp"));
    // 1955 is not posted again, so it comes from the session, which outlived the error.
    EXPECT_THAT(visitor.Calculate("").DateText(), HasSubstr("1955"));
    EXPECT_EQ(DecodeGif(visitor.Picture()).width, 600);
}

TEST_F(HostServing, ADataFileThatIsMissingOrGarbageGivesAnErrorPageUntilItIsBack) {
    for (const std::string name : {"towns.nd", "towns.ndx", "AtlasT.twn", "World.svg"}) {
        SCOPED_TRACE(name);
        const std::string path = site_.Path("data/" + name);
        const std::string content = ReadFile(path);
        // The page names the file but not the folder that holds it.
        const auto error_page =
            FieldsAre(500, _, AllOf(HasSubstr(name + ":"), Not(HasSubstr(site_.Path()))));
        DiscardFile(path);
        EXPECT_THAT(Visitor(site_.Port()).Page(), error_page);
        EXPECT_THAT(site_.Host().Output(), HasSubstr(name + ":"));
        // Scrambled text can be any bytes, so that file fails only when a country is picked.
        if (name != "towns.nd") {
            // The length of 10 includes the zero byte, at which a plain C string would end.
            WriteFile(path, std::string("\x89\0\xFFgarbage", 10));
            EXPECT_THAT(Visitor(site_.Port()).Page(), error_page);
        }
        WriteFile(path, content);
        // The host has not been restarted, so a failed read is not remembered. The next file in
        // the list then fails in its turn, which shows that a new visitor has the files looked at
        // again.
        EXPECT_EQ(Visitor(site_.Port()).Page().status, 200);
    }
}

// Runs the host whose clock can be set ahead, so that waits of minutes pass at once.
class HostTimeouts : public HostServing {
protected:
    HostTimeouts() : HostServing("movable-clock-host") {}

    void MoveClock(int seconds) {
        // The host adds the file's value to the real time whenever it asks for the clock, so the
        // file must hold the total and not the last step: 570, then 1140, then 1740. Before the
        // first move there is no file, which counts as 0.
        ReplaceFile(site_.Path("clock"), std::to_string(seconds_ahead_ += seconds));
    }

private:
    int seconds_ahead_ = 0;
};

TEST_F(HostTimeouts, ASessionEndsAfterTenIdleMinutes) {
    Visitor visitor(site_.Port());
    const std::string session = visitor.Post("IWEdit1=12.34").SessionPath();
    // Twice 570 seconds is 1140, more than the limit, but each post starts the idle time afresh.
    // The 600 seconds that follow reach the limit exactly, and that already ends the session.
    for (int round = 0; round < 2; ++round) {
        MoveClock(570);
        EXPECT_EQ(visitor.Post("").SessionPath(), session);
    }
    MoveClock(600);
    EXPECT_NE(visitor.Post("").SessionPath(), session);
    // The 12.34 posted earlier went with the old session; this is the value of a new one.
    EXPECT_EQ(visitor.Attribute("IWEdit1", "value"), "40.43");
    EXPECT_THAT(visitor.Alert(), HasSubstr("session had ended"));
}

TEST_F(HostTimeouts, IdleAndTricklingConnectionsHoldUpNobodyAndAreDropped) {
    std::deque<Connection> slow;
    for (int i = 0; i < 200; ++i) {
        // Three kinds by turns: a silent connection, a header that never ends, and a body shorter
        // than announced.
        const char* const starts[] = {
            "", "GET / HTTP/1.1\r\nSlow: ", "POST / HTTP/1.1\r\nContent-Length: 999\r\n\r\n"};
        slow.emplace_back(site_.Port()).Send(starts[i % 3]);
    }
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Visitor(site_.Port()).Page().status, 200);
        MoveClock(11);
        // The silent ones stay silent, while the others send one more byte after each 11 seconds
        // of the host's time.
        for (std::size_t i = 0; i < slow.size(); ++i) slow[i].Send(i % 3 == 0 ? "" : "a");
    }
    // Measured in real time, which MoveClock does not touch. The connections must have been
    // dropped by the moved clock, or waiting for them would take far longer.
    const auto start = std::chrono::steady_clock::now();
    for (const Connection& connection : slow) EXPECT_NE(connection.Receive().status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8))
        << "a byte must not buy time";
}

TEST_F(HostTimeouts, AResponseMustBeTakenWithinTwoMinutes) {
    // Far more than the sockets' buffers hold.
    fs::resize_file(site_.Write("data/Temp/large.gif", ""), 64 << 20);
    // The host checks its deadlines between one request and the next.
    const auto let_host_turn = [&] {
        for (int turn = 0; turn < 2; ++turn) EXPECT_EQ(StatusOf(RequestText("GET", "/")), 200);
    };
    // Just below the two minutes the picture still arrives whole; just above, the connection is
    // cut, which Receive reports as status 0.
    for (const auto& [seconds, status] : {std::pair(100, 200), {121, 0}}) {
        const Connection slow(site_.Port());
        slow.Send(RequestText("GET", "/Temp/large.gif"));
        // The response has to be under way before the clock moves, so that the whole wait counts
        // against it. The second call gives the host the occasion to notice that the time is up.
        let_host_turn();
        MoveClock(seconds);
        let_host_turn();
        EXPECT_EQ(slow.Receive().status, status) << seconds;
    }
}

} // namespace
} // namespace lumvaro
