// Pixels, with y growing downward.
#pragma once

namespace lumvaro {

struct Point {
    int x;
    int y;

    bool operator==(const Point&) const = default;
};

struct Rect {
    int left;
    int top;
    int right;
    int bottom;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

} // namespace lumvaro
