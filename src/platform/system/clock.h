#pragma once

namespace lumvaro {

struct LocalTime {
    int year;
    int month; // 1 to 12
    int day;
    int hour; // 0 to 23
    int minute;
};

/// The date and time on the server's own clock.
LocalTime LocalNow();

} // namespace lumvaro
