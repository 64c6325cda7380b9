/*
 * Loads tab-separated tables of expected figures and computes charts to hold against them. The
 * first line of a table names its columns, and ReadReference files each later cell under its
 * column's name, which is how Birth and Body find theirs.
 */
#include "support/reference.h"

#include <algorithm>

#include "core/packed.h"
#include "core/words.h"
#include "platform/system/text_reader.h"

namespace lumvaro {

TBirthRec ReferenceRow::Birth() const {
    const auto whole = [this](const char* column) { return std::stoi(cells.at(column)); };
    return {whole("year"), whole("month"), whole("day"), DecimalToPacked((*this)["ut_hour"])};
}

TPointIndex ReferenceRow::Body() const {
    constexpr std::string_view Names[] = {"Sun",     "Moon",   "Mercury", "Venus",   "Mars",
                                          "Jupiter", "Saturn", "Uranus",  "Neptune", "Pluto"};
    // The position in Names is the result, so the list must keep the order of the enumerators. An
    // unknown name gives 10, one past Pluto.
    return static_cast<TPointIndex>(std::ranges::find(Names, cells.at("body")) - Names);
}

std::vector<ReferenceRow> ReadReference(const std::string& name) {
    const std::vector<std::string> lines = ReadTextLines(REFERENCE_FOLDER + name);
    if (lines.size() < 2) throw Error(name + " has no rows.");
    const auto columns = SplitWords(lines[0], "\t");
    std::vector<ReferenceRow> rows;
    for (std::size_t number = 1; number < lines.size(); ++number) {
        ReferenceRow& row = rows.emplace_back(ReferenceRow{lines[number]});
        const auto cells = SplitWords(lines[number], "\t");
        // A row with fewer cells than there are columns throws here, while surplus cells are
        // ignored.
        for (std::size_t i = 0; i < columns.size(); ++i) row.cells.emplace(columns[i], cells.at(i));
    }
    return rows;
}

TChartRec ChartOf(const TBirthRec& birth, PointSet selected) {
    TChartRec chart;
    chart.Birth = birth;
    chart.Selected = selected;
    // Birth and Selected have to be set before this call.
    ComputeChart(chart, DateSource::Birth, SpeedMode::WithSpeeds);
    return chart;
}

} // namespace lumvaro
