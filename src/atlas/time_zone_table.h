#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calendar.h"

namespace lumvaro {

/// A zone, and the local date and whole hour that it belongs to.
struct TTZChangeRec {
    double Zone; // decimal hours, east positive
    Instant LocalT;
    Instant UtT;
    int Year;
    int Month;
    int Day;
    int Hour;
};

/// From "Zone,Month,Day,Year,Hour", where the zone is in decimal hours west.
std::optional<TTZChangeRec> ParseTZLine(std::string_view line);

/// The zone changes of one place. The page does not use it: its zones come from the atlas.
struct T_TZ {
    void Clear() { FChanges.clear(); }

    /// A line with "//" in it is a comment, "Place=Name" names the place (otherwise the file's name
    /// does), and a line that cannot be read is skipped. False, with the changes left as they were,
    /// when there is no such file; a `FileError` when it cannot be read.
    bool LoadFromFile(const std::string& file_name);

    std::string FPlaceName;
    std::vector<TTZChangeRec> FChanges;
};

/// The table of "TZ.tz_def" in `ProgramFolder`; an empty one when that file does not exist.
T_TZ LoadDefaultTimeZones();

} // namespace lumvaro
