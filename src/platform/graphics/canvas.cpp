/*
 * Draws by writing palette indices into the bitmap's pixels. Lines, rectangles and ellipses look
 * up their colours before the pixel loops and are clipped first, while text tests each dot. Only
 * text mixes its ink with what is already there, through `Blend`, which remembers its results.
 * `StretchDraw` translates the picture's indices into those of this palette.
 */
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace lumvaro {
namespace {

// Finer steps than these do not show in small text, and would only use up the palette.
constexpr int CoverageSteps = 8;
constexpr int BlendTolerance = 14;

// Moves each channel from the ground towards the ink: ground 255, ink 0 and 2 steps give 255 - 510
// / 8 = 192, as the division drops the fraction.
Color Mix(Color ink, Color ground, int steps) {
    const auto mix = [steps](int of_ink, int of_ground) {
        return static_cast<std::uint8_t>(of_ground + (of_ink - of_ground) * steps / CoverageSteps);
    };
    return {mix(ink.red, ground.red), mix(ink.green, ground.green), mix(ink.blue, ground.blue)};
}

/// Whether the centre of the pixel lies in the ellipse.
bool InEllipse(const Rect& rect, int x, int y) {
    // Twice the distance from the middle, over the full width, runs from -1 to 1. In a square from
    // 0 to 4, pixel 0 is at (1 - 4) / 4 = -0.75, so the corner pixel sums to 1.125 and is out,
    // while its neighbour has 0.625 and is in.
    const double across = (2.0 * x + 1 - rect.left - rect.right) / rect.Width();
    const double down = (2.0 * y + 1 - rect.top - rect.bottom) / rect.Height();
    return across * across + down * down <= 1;
}

} // namespace

void Canvas::Polyline(std::span<const Point> points, Pen pen) {
    const std::uint8_t ink = bitmap_.palette.Exact(pen.color);
    for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], pen.width, ink);
}

void Canvas::Line(Point from, Point to, int width, std::uint8_t ink) {
    const int across = std::abs(to.x - from.x);
    const int down = std::abs(to.y - from.y);

    // Bresenham's algorithm.
    int error = across - down;
    // Stops on reaching `to` without drawing it, so equal points draw nothing. From (0, 0) to (3,
    // 1) the points drawn are (0, 0), (1, 0) and (2, 1).
    for (Point point = from; point != to;) {
        // The pen is a square: width 3 covers x - 1 to x + 1, and width 2 covers x - 1 and x.
        const Point corner = {point.x - width / 2, point.y - width / 2};
        Fill({corner.x, corner.y, corner.x + width, corner.y + width}, ink);
        // Both tests need the value from before either step, since the first one changes `error`.
        const int doubled = 2 * error;
        if (doubled > -down) {
            error -= down;
            point.x += to.x > from.x ? 1 : -1;
        }
        if (doubled < across) {
            error += across;
            point.y += to.y > from.y ? 1 : -1;
        }
    }
}

void Canvas::FillRect(const Rect& rect, Color color) {
    Fill(rect, bitmap_.palette.Exact(color));
}

void Canvas::Ellipse(const Rect& rect, Color fill, Color outline) {
    const std::uint8_t fill_ink = bitmap_.palette.Exact(fill);
    const std::uint8_t outline_ink = bitmap_.palette.Exact(outline);
    const Rect visible = Clip(rect);
    for (int y = visible.top; y < visible.bottom; ++y) {
        for (int x = visible.left; x < visible.right; ++x) {
            if (!InEllipse(rect, x, y)) continue;
            // Tested against the whole `rect` and not the visible part, so an edge cut off by the
            // bitmap gets no rim.
            const bool inner = InEllipse(rect, x - 1, y) && InEllipse(rect, x + 1, y) &&
                               InEllipse(rect, x, y - 1) && InEllipse(rect, x, y + 1);
            bitmap_.pixels[bitmap_.Offset({x, y})] = inner ? fill_ink : outline_ink;
        }
    }
}

void Canvas::TextOut(Point top_left, std::string_view text, const Font& font, Color color) {
    const std::uint8_t ink = bitmap_.palette.Exact(color);
    for (const char character : text) {
        const Glyph& glyph = font.GlyphOf(character);
        for (const auto& [offset, coverage] : glyph.dots) {
            const Point point = {top_left.x + offset.x, top_left.y + offset.y};
            if (!bitmap_.Contains(point)) continue;
            std::uint8_t& pixel = bitmap_.pixels[bitmap_.Offset(point)];
            pixel = Blend(ink, pixel, coverage);
        }
        top_left.x += glyph.advance;
    }
}

void Canvas::StretchDraw(const Rect& rect, const VectorPicture& picture) {
    const Rect visible = Clip({rect.left, rect.top, rect.right + 1, rect.bottom + 1});
    // For a rect outside the bitmap, `Clip` can put the right edge left of the left one, and the
    // row offsets below would be wrong.
    if (visible.Width() <= 0 || visible.Height() <= 0) return;
    const Bitmap& source = picture.Rendered(rect.Width() + 1, rect.Height() + 1);

    std::array<std::uint8_t, 256> inks{};
    bool same_inks = true; // as on a fresh bitmap, where the rows can simply be copied
    for (std::size_t index = 0; index < source.palette.Colors().size(); ++index) {
        inks[index] = bitmap_.palette.Shade(source.palette.Colors()[index], 0);
        same_inks = same_inks && inks[index] == index;
    }
    for (int y = visible.top; y < visible.bottom; ++y) {
        std::uint8_t* const row = &bitmap_.pixels[bitmap_.Offset({visible.left, y})];
        // Skips what was clipped: a rect whose left is -3 is read from the picture's column 3.
        std::copy_n(&source.pixels[source.Offset({visible.left - rect.left, y - rect.top})],
                    visible.Width(), row);
        if (same_inks) continue;
        std::transform(row, row + visible.Width(), row,
                       [&](std::uint8_t index) { return inks[index]; });
    }
}

void Canvas::Fill(const Rect& rect, std::uint8_t ink) {
    const Rect visible = Clip(rect);
    for (int y = visible.top; y < visible.bottom; ++y) {
        for (int x = visible.left; x < visible.right; ++x) {
            bitmap_.pixels[bitmap_.Offset({x, y})] = ink;
        }
    }
}

Rect Canvas::Clip(const Rect& rect) const {
    return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, bitmap_.width),
            std::min(rect.bottom, bitmap_.height)};
}

std::uint8_t Canvas::Blend(std::uint8_t ink, std::uint8_t ground, std::uint8_t coverage) {
    // Rounds 0 to 255 into 0 to 8 steps: up to 15 leaves the ground, 240 and more is pure ink, and
    // 128 gives 1151 / 255 = 4.
    const int steps = (coverage * CoverageSteps + 127) / 255;
    if (steps == 0) return ground;
    if (steps == CoverageSteps) return ink;

    // The ground takes bits 8 to 15 and `steps` is at most 7 here, so the parts of the key do not
    // overlap. A remembered result holds only while both indices keep their colours.
    const auto [blend, is_new] = blends_.try_emplace(ink << 16 | ground << 8 | steps);
    if (is_new) {
        const auto colors = bitmap_.palette.Colors();
        blend->second =
            bitmap_.palette.Shade(Mix(colors[ink], colors[ground], steps), BlendTolerance);
    }
    return blend->second;
}

} // namespace lumvaro
