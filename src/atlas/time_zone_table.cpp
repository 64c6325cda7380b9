/*
 * Turns a text table of zone changes into records that hold each change in local and in universal
 * time. LoadFromFile passes the lines that are neither comments nor place names to ParseTZLine and
 * keeps the readable ones in file order, without sorting. LoadDefaultTimeZones does the same for
 * one fixed file.
 */
#include "atlas/time_zone_table.h"

#include <algorithm>

#include "core/app_path.h"
#include "core/number_reading.h"
#include "core/text.h"
#include "core/words.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/text_reader.h"

namespace lumvaro {
namespace {

constexpr std::size_t MaxPlaceName = 100;

} // namespace

std::optional<TTZChangeRec> ParseTZLine(std::string_view line) {
    const auto field = [line](int number) { return ExtractWord(number, line, ","); };
    TTZChangeRec change{};
    double hours_west = 0;
    const bool readable =
        StrToRealDef(field(1), hours_west, 0) && StrToIntTrim(field(2), change.Month) &&
        StrToIntTrim(field(3), change.Day) && StrToIntTrim(field(4), change.Year) &&
        StrToIntTrim(field(5), change.Hour);
    if (!readable) return std::nullopt;
    // The file counts west as positive: 5 becomes -5, and a change at 12 local time falls at 12 +
    // 5 = 17 universal time.
    change.Zone = -hours_west;
    change.LocalT = DateToCenturies(change.Year, change.Month, change.Day, change.Hour);
    change.UtT = change.LocalT - change.Zone * CenturiesPerHour;
    return change;
}

bool T_TZ::LoadFromFile(const std::string& file_name) {
    const std::string name = FileNamePart(file_name);
    // Without a dot, find gives npos and the minimum falls back to MaxPlaceName. The name is set
    // before the file is looked for, so it changes even when the result is false.
    FPlaceName = name.substr(0, std::min(name.find('.'), MaxPlaceName));
    if (!FileExists(file_name)) return false;

    Clear();
    TextReader reader(file_name);
    for (std::string whole_line; reader.ReadLine(whole_line);) {
        const std::string_view line = std::string_view(whole_line).substr(0, MaxShortText);
        if (Contains(line, "//")) continue;
        if (Contains(UpperCase(line), "PLACE=")) {
            FPlaceName = ExtractWord(2, line, "=").substr(0, MaxPlaceName);
        } else if (const auto change = ParseTZLine(line)) {
            FChanges.push_back(*change);
        }
    }
    return true;
}

T_TZ LoadDefaultTimeZones() {
    const std::string file_name = ProgramFolder() + "TZ.tz_def";
    T_TZ table;
    if (FileExists(file_name)) table.LoadFromFile(file_name);
    return table;
}

} // namespace lumvaro
