// Measures the built module through the real host, and prints each figure beside its target.

#include <fmt/core.h>
#include <gif_lib.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "support/decode_gif.h"
#include "support/site.h"
#include "support/visitor.h"

namespace lumvaro {
namespace {

// Sent as IWComboBox5. The reports below call item 2 1200 pixels and item 3 3600 pixels.
constexpr int UsualSize = 2; // items of the page's list
constexpr int WidestSize = 3;
constexpr int Crowd = 8;

// Wall time of one call, waiting included, on a clock that does not jump when the system time is
// set.
double Milliseconds(auto action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Takes a copy, so that sorting leaves the caller's samples in order. The list must not be empty.
// The 41 samples used below have a true middle, index 20; an even count would give the upper of
// the middle two.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void Report(std::string_view figure, const std::string& measured, std::string_view target,
            bool met) {
    fmt::print("{:<34} {:<42} {:<30} {}\n", figure, measured, target, met ? "met" : "MISSED");
    // Shows each figure as soon as it is known, even when the output goes to a pipe and would be
    // buffered.
    std::fflush(stdout);
}

/// A line of the kernel's account of the host: "VmRSS" for now, "VmHWM" for the peak.
double Megabytes(const Site& site, const std::string& line) {
    const std::string status = ReadFile(fmt::format("/proc/{}/status", site.Host().Id()));
    return std::stod(Between(status, line + ":", "kB")) / 1024;
}

/// The yardstick: giflib's work on the pixels and nothing else, with the bytes thrown away.
void EncodeWithGiflib(Bitmap& picture) {
    // A GIF colour table holds a power of two of entries, so 200 colours are rounded up to 256,
    // for which GifBitSize gives 8. The entries stay black, as only the pixel indices cost
    // encoding time.
    std::vector<GifColorType> colors(std::bit_ceil(picture.palette.Colors().size()));
    const auto count = static_cast<int>(colors.size());
    const ColorMapObject table = {count, GifBitSize(count), false, colors.data()};
    // The callback claims to have written all the bytes it was given; giflib takes a smaller count
    // as a failed write.
    GifFileType* const gif = EGifOpen(
        nullptr, [](GifFileType*, const GifByteType*, int size) { return size; }, nullptr);
    EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, &table);
    EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr);
    // giflib counts pixels, not rows, so the whole picture can go in as one line. It wants a
    // pointer to writable pixels, hence the non-const parameter.
    EGifPutLine(gif, picture.pixels.data(), picture.width * picture.height);
    EGifCloseFile(gif, nullptr);
}

/// A different chart each time.
void Calculate(Visitor& visitor, int size) {
    // Shared by all threads, so visitors that draw at the same moment still ask for different
    // charts.
    static std::atomic<int> count = 0;
    const int n = count++;
    // The three remainders repeat together only after 127 * 84 = 10668 calls, and a whole run
    // makes 3882.
    visitor.Calculate(fmt::format("IWComboBox5={}&IWEdit4={}&IWComboBox1={}&IWEdit2={}", size,
                                  1900 + n % 127, n % 12, 1 + n % 28));
    // Stops the run, since a quick answer without a picture would otherwise pass for a fast
    // drawing.
    if (visitor.Attribute("IWImageFile1", "src").empty()) {
        throw std::runtime_error("No picture: " + visitor.Alert());
    }
}

/// Gives the maps a second. The pictures are deleted as they come, so as not to fill the disk.
double DrawAtOnce(const Site& site, int visitors, int maps_each, int size) {
    // Run once in each thread, with a visitor of its own. Connecting and deleting the pictures
    // count in the time too.
    const auto visit = [&] {
        Visitor visitor(site.Port());
        for (int map = 0; map < maps_each; ++map) {
            Calculate(visitor, size);
            DiscardFile(
                site.Path("data/Temp/" + FileNamePart(visitor.Attribute("IWImageFile1", "src"))));
        }
    };
    // With 8 visitors, 200 maps each and 4000 ms, this is 1000 * 8 * 200 / 4000 = 400 maps a
    // second.
    return 1000.0 * visitors * maps_each / Milliseconds([&] {
               // The threads are joined when this vector is destroyed, at the end of the timed
               // action, so the time runs until the last visitor has finished.
               std::vector<std::jthread> threads(visitors);
               for (std::jthread& thread : threads) thread = std::jthread(visit);
           });
}

/// Gives giflib's time.
double MeasureCalculate(const Site& site, int size, std::string_view figure) {
    Visitor visitor(site.Port());
    std::vector<double> whole;
    std::vector<double> giflib;
    for (int round = 0; round < 41; ++round) {
        whole.push_back(Milliseconds([&] { Calculate(visitor, size); }));
        // Fetching and decoding lie outside both timings. giflib then encodes the very picture
        // that the host has just drawn.
        Bitmap picture = DecodeGif(visitor.Picture());
        giflib.push_back(Milliseconds([&] { EncodeWithGiflib(picture); }));
    }
    const double ratio = Median(whole) / Median(giflib);
    Report(figure,
           fmt::format("{:.2f} x giflib ({:.1f} ms / {:.1f} ms)", ratio, Median(whole),
                       Median(giflib)),
           "at most 2 x; the aim is 1.25", ratio <= 2);
    return Median(giflib);
}

/// Russia has the longest list of towns.
Visitor& ChooseLargestCountry(Visitor& visitor) {
    // The region "Europe" has to be chosen first, as both callers do.
    return visitor.Choose("IWComboBox3", "Russia");
}

void MeasurePages(const Site& site, double encoding) {
    std::vector<double> first_page;
    std::vector<double> country;
    for (int round = 0; round < 41; ++round) {
        // The optional lets the construction alone be timed while the visitor lives on for the
        // next steps.
        std::optional<Visitor> visitor;
        first_page.push_back(Milliseconds([&] { visitor.emplace(site.Port()); }));
        visitor->Choose("IWComboBox2", "Europe");
        country.push_back(Milliseconds([&] { ChooseLargestCountry(*visitor); }));
    }
    // The limit is giflib's median for the usual picture, so a page has to cost less than encoding
    // one map.
    const std::string target = fmt::format("less than {:.1f} ms", encoding);
    for (const auto& [figure, time] : {std::pair("a new visitor's first page", Median(first_page)),
                                       {"choosing the largest country", Median(country)}}) {
        Report(figure, fmt::format("{:.2f} ms", time), target, time < encoding);
    }
}

void MeasureSpeed() {
    Site site;
    site.Start();
    // Only the time for the usual size is kept, as the limit for the pages; the call for the
    // widest size is made for its report.
    const double encoding = MeasureCalculate(site, UsualSize, "Calculate! at 1200 pixels");
    MeasureCalculate(site, WidestSize, "Calculate! at 3600 pixels");

    const double alone = DrawAtOnce(site, 1, 200, UsualSize);
    const double together = DrawAtOnce(site, Crowd, 200, UsualSize);
    Report(
        "eight visitors against one",
        fmt::format("{:.1f} x ({:.0f} / {:.0f} maps a second)", together / alone, together, alone),
        "at least 4 x on 8 cores", together >= 4 * alone);
    MeasurePages(site, encoding);
}

void MeasureIdleSessions(bool with_country, std::string_view figure) {
    constexpr int Sessions = 5000;
    Site site;
    site.Start();
    const auto arrive = [&] {
        Visitor visitor(site.Port());
        if (with_country) ChooseLargestCountry(visitor.Choose("IWComboBox2", "Europe"));
        if (visitor.Page().status != 200) throw std::runtime_error("No page: " + visitor.Alert());
    };
    // One arrival before the first reading keeps what the host allocates only once out of the
    // figure for each session.
    arrive();
    const double before = Megabytes(site, "VmRSS");
    for (int session = 0; session < Sessions; ++session) arrive();
    // Growth of 500 MB would give 500 * 1024 / 5000 = 102.4 KB for each session.
    const double kilobytes = (Megabytes(site, "VmRSS") - before) * 1024 / Sessions;
    // Each entry of this folder is one open descriptor of the host, sockets included. The count is
    // shown but does not decide whether the target is met.
    const auto files = std::ranges::distance(
        std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", site.Host().Id())));
    Report(figure, fmt::format("{:.0f} KB each, {} files open", kilobytes, files), "at most 200 KB",
           kilobytes <= 200);
}

void MeasureDrawingMemory() {
    Site site;
    site.Start();
    // 8 visitors with 25 maps make the first 200; the 225 each that follow bring the total to
    // 2000.
    DrawAtOnce(site, Crowd, 25, WidestSize);
    const double early = Megabytes(site, "VmHWM");
    DrawAtOnce(site, Crowd, 225, WidestSize);
    // The kernel's peak never falls, so this is at least the early one. Flat means at most a tenth
    // more: from 500 MB, up to 550 MB.
    const double late = Megabytes(site, "VmHWM");
    Report("eight drawing at 3600 pixels",
           fmt::format("peak {:.0f} MB after 200, {:.0f} MB after 2000", early, late),
           "at most 600 MB, and flat", late <= 600 && late <= 1.1 * early);
}

} // namespace
} // namespace lumvaro

// Each memory measurement starts a Site of its own, so earlier load does not count in it. A missed
// target is only printed; the exit status becomes 1 when an exception arrives here.
int main() try {
    using namespace lumvaro;
    MeasureSpeed();
    MeasureIdleSessions(false, "5,000 idle sessions, new");
    MeasureIdleSessions(true, "the same, largest country chosen");
    MeasureDrawingMemory();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
