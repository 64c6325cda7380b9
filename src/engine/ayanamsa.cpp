/*
 * Gives the offset of a sidereal zodiac at an instant. The first call builds a table from three
 * anchor rows, and later calls reuse it. Each call searches the rows by instant and interpolates
 * linearly between the two neighbours, or holds the end row outside the table. The zodiac is
 * picked by the setting `AyanamsaColumn` at the time of the call, so changing it needs no new
 * table.
 */
#include "engine/ayanamsa.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/interpolation.h"
#include "engine/settings.h"

namespace lumvaro {
namespace {

constexpr int FirstYear = -1500;
constexpr int YearsPerRow = 25;
// Both ends count: -1500 + 25 * 200 is 3500.
constexpr int RowCount = 201;

using Offsets = std::array<float, 18>; // degrees, one for each zodiac

struct Anchor {
    // Index of the table row, which must agree with `FirstYear` and `YearsPerRow`: row 140 is
    // -1500 + 25 * 140 = 2000.
    int row;
    Offsets offsets;
};

constexpr Anchor Anchors[] = {
    {0, // the year -1500
     {-23.7827F, -24.666F, -20.7134F, -26.112F, -28.4655F, -24.7626F, -20.1634F, -26.0443F,
      -25.7609F, -22.6905F, -24.0905F, -24.9405F, -23.8905F, -24.0016F, -23.7647F, -28.2763F,
      -28.5308F, -21.6709F}},
    {140, // 2000
     {24.7404F, 23.8571F, 27.8097F, 22.4111F, 20.0576F, 23.7605F, 28.3597F, 22.4789F, 22.7622F,
      25.8334F, 24.4334F, 23.5834F, 24.6334F, 24.5222F, 24.7591F, 20.2475F, 19.9928F, 26.8529F}},
    {200, // 3500
     {45.762F, 44.8787F, 48.8312F, 43.4326F, 41.0791F, 44.7821F, 49.3813F, 43.5004F, 43.7837F,
      46.8545F, 45.4545F, 44.6045F, 45.6545F, 45.5434F, 45.7803F, 41.2686F, 41.0141F, 47.874F}},
};

struct Row {
    Instant instant;
    Offsets offsets;
};

/// Precession is a parabola in time, so the three anchors fix every other row (Lagrange).
float OffsetAt(int row, std::size_t column) {
    double offset = 0;
    for (const Anchor& anchor : Anchors) {
        double weight = 1;
        for (const Anchor& other : Anchors) {
            if (other.row == anchor.row) continue;
            // The weight is 1 at its own anchor and 0 at the other two, so anchor rows come out as
            // given. Row 70 has the weights 0.325, 1.083 and -0.408, which add up to 1. The cast
            // keeps this from being an integer division.
            weight *= static_cast<double>(row - other.row) / (anchor.row - other.row);
        }
        offset += weight * anchor.offsets[column];
    }
    return static_cast<float>(offset);
}

std::array<Row, RowCount> MakeTable() {
    std::array<Row, RowCount> table{};
    for (int row = 0; row < RowCount; ++row) {
        auto& [instant, offsets] = table[row];
        // Rounded to 1e-7 of a century, about five minutes. The rows must stay in ascending order
        // for the search in `Ayanamsa`.
        instant = std::round(DateToCenturies(FirstYear + YearsPerRow * row, 1, 1, 0) * 1e7) / 1e7;
        for (std::size_t column = 0; column < offsets.size(); ++column) {
            offsets[column] = OffsetAt(row, column);
        }
    }
    return table;
}

} // namespace

double Ayanamsa(Instant instant) {
    static const auto AyanamsaTable = MakeTable();
    // `at` throws `std::out_of_range` for a column outside 0 to 17.
    const auto offset = [](const Row& row) { return row.offsets.at(AyanamsaColumn); };

    // The first row later than `instant`, so an instant exactly on a row starts the interval
    // there.
    const auto next = std::ranges::upper_bound(AyanamsaTable, instant, {}, &Row::instant);
    if (next == AyanamsaTable.begin()) return offset(*next);
    const auto row = next - 1;
    if (next == AyanamsaTable.end()) return offset(*row);
    return LinInterp(offset(*row), offset(*next), row->instant, next->instant, instant);
}

} // namespace lumvaro
