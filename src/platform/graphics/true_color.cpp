/*
 * Reduces 32-bit pixels to a palette bitmap in two passes over runs of equal pixels. The first
 * pass counts the colours, and the palette is chosen from them, commonest first. The second fills
 * each run with the entry looked up for its pixel value, so the search for the nearest entry is
 * made once for each distinct value.
 */
#include "platform/graphics/true_color.h"

#include <algorithm>
#include <unordered_map>

namespace lumvaro {
namespace {

constexpr std::size_t MaxColors = 128;
constexpr int FinestTolerance = 7;

Color ColorOf(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
    return {channel(16), channel(8), channel(0)};
}

/// Calls `visit(pixel, start, length)` for each run of equal pixels.
void ForEachRun(std::span<const std::uint32_t> pixels, auto visit) {
    for (std::size_t start = 0, end = 0; start < pixels.size(); start = end) {
        while (end < pixels.size() && pixels[end] == pixels[start]) ++end;
        visit(pixels[start], start, end - start);
    }
}

std::vector<std::uint32_t> CommonestFirst(std::span<const std::uint32_t> pixels) {
    std::unordered_map<std::uint32_t, std::size_t> counts;
    ForEachRun(pixels, [&](std::uint32_t pixel, std::size_t, std::size_t length) {
        counts[pixel] += length;
    });
    std::vector<std::uint32_t> distinct;
    distinct.reserve(counts.size());
    for (const auto& entry : counts) distinct.push_back(entry.first);
    // Equal counts are ordered by pixel value, because the order of the hash map is unspecified
    // and would otherwise show in the palette.
    std::ranges::sort(distinct, std::greater(),
                      [&](std::uint32_t pixel) { return std::pair(counts[pixel], pixel); });
    return distinct;
}

/// Takes each colour that is not near an earlier one, widening "near" until they are few enough.
/// That ends at the latest when it spans the whole colour cube.
Palette ChoosePalette(const std::vector<std::uint32_t>& distinct) {
    // In whole numbers this goes 7, 10, 15, 22, 33 and so on.
    for (int tolerance = FinestTolerance;; tolerance += tolerance / 2) {
        Palette palette;
        palette.Exact(White);
        const bool fits = std::ranges::all_of(distinct, [&](std::uint32_t pixel) {
            // A 129th entry would get index 128, which ends this try.
            return palette.Shade(ColorOf(pixel), tolerance) < MaxColors;
        });
        if (fits) return palette;
    }
}

} // namespace

Bitmap ReduceColors(std::span<const std::uint32_t> pixels, int width, int height) {
    const std::vector<std::uint32_t> distinct = CommonestFirst(pixels);
    Bitmap bitmap(width, height, White);
    bitmap.palette = ChoosePalette(distinct);

    std::unordered_map<std::uint32_t, std::uint8_t> inks;
    // Searched in the finished palette, as an entry added later can be nearer than the one `Shade`
    // accepted.
    for (const std::uint32_t pixel : distinct) inks[pixel] = bitmap.palette.Nearest(ColorOf(pixel));
    ForEachRun(pixels, [&](std::uint32_t pixel, std::size_t start, std::size_t length) {
        std::fill_n(&bitmap.pixels[start], length, inks[pixel]);
    });
    return bitmap;
}

} // namespace lumvaro
