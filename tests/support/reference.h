// The independent figures of tests/reference, and charts to compare with them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/chart.h"

namespace lumvaro {

struct ReferenceRow {
    std::string line; // for naming the row in a failure
    std::map<std::string, std::string> cells;

    double operator[](const std::string& column) const { return std::stod(cells.at(column)); }
    /// At Greenwich, in UT.
    TBirthRec Birth() const;
    Instant Moment() const { return BirthMomentUT(Birth()); }
    TPointIndex Body() const;
};

/// Throws when the table is missing or empty, so that no test passes for lack of rows.
std::vector<ReferenceRow> ReadReference(const std::string& name);

/// With speeds.
TChartRec ChartOf(const TBirthRec& birth, PointSet selected = PointRange(ptSun, ptPluto));

} // namespace lumvaro
