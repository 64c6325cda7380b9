#include "zone_history.h"

#include <cctz/time_zone.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "platform/system/error.h"

namespace lumvaro {
namespace {

using Moment = cctz::time_point<cctz::seconds>;

struct ZoneSplit {
    std::string_view province_code;
    std::string_view zone;
    std::string_view only_town = {}; // when the rest of the province stayed
};

constexpr ZoneSplit ZoneSplits[] = {
    {"CL.02", "America/Coyhaique"},
    {"CL.10", "America/Punta_Arenas"},
    {"CY.01", "Asia/Famagusta", "Famagusta"},
    {"CY.02", "Asia/Famagusta", "Kyrenia"},
    {"KZ.06", "Asia/Atyrau"},
    {"KZ.13", "Asia/Qostanay"},
    {"MX.06", "America/Ciudad_Juarez", "Ciudad Juarez"},
    {"RU.03", "Asia/Barnaul"},
    {"RU.04", "Asia/Barnaul"},
    {"RU.07", "Europe/Astrakhan"},
    {"RU.33", "Europe/Kirov"},
    {"RU.67", "Europe/Saratov"},
    {"RU.75", "Asia/Tomsk"},
    {"RU.81", "Europe/Ulyanovsk"},
    {"RU.93", "Asia/Chita"},
};

std::string ZoneWord(int minutes) {
    return fmt::format("{}{}{:02}", std::abs(minutes) / 60, minutes < 0 ? 'W' : 'E',
                       std::abs(minutes) % 60);
}

/// Turns the offsets of one zone, met in their order, into rules.
class RuleWriter {
public:
    explicit RuleWriter(double longitude) : longitude_(longitude) {}

    std::string RuleFor(const cctz::time_zone::absolute_lookup& time) {
        const auto minutes = static_cast<int>(std::lround(time.offset / 60.0));
        if (!time.is_dst) standard_minutes_ = minutes;
        if (IsLocalMeanTime(time)) return "0E00LM";
        if (minutes == standard_minutes_ + 60) return ZoneWord(standard_minutes_) + "SZ";
        if (minutes == standard_minutes_ + 120) return ZoneWord(standard_minutes_) + "DZ";
        return ZoneWord(minutes) + "ST";
    }

private:
    bool IsLocalMeanTime(const cctz::time_zone::absolute_lookup& time) const {
        // "-00" is a place that had no time of its own yet.
        const std::string_view name = time.abbr;
        // A place that kept the date of the other side of the date line needs a fixed zone.
        const bool a_day_off = std::abs(time.offset / 3600.0 - longitude_ / 15) > 12;
        return name == "-00" || (name == "LMT" && !a_day_off);
    }

    double longitude_;
    int standard_minutes_ = 0;
};

/// The first day on whose noon the clocks have been changed.
cctz::civil_day FirstNoonAfter(const cctz::time_zone::civil_transition& change) {
    const cctz::civil_second earlier = std::min(change.from, change.to);
    const cctz::civil_day day(earlier);
    const cctz::civil_second noon(cctz::civil_hour(day) + 12);
    return earlier <= noon ? day : day + 1;
}

} // namespace

std::string CurrentZoneName(const GeoTown& town) {
    for (const ZoneSplit& split : ZoneSplits) {
        if (split.province_code != town.province_code) continue;
        if (!split.only_town.empty() && split.only_town != town.name) continue;
        cctz::time_zone known;
        if (cctz::load_time_zone(std::string(split.zone), &known)) return std::string(split.zone);
    }
    return town.zone;
}

std::string ZoneRulesText(const std::string& zone_name, double longitude) {
    cctz::time_zone zone;
    if (!cctz::load_time_zone(zone_name, &zone)) {
        throw Error("tzdata has no zone " + zone_name + ".");
    }

    RuleWriter writer(longitude);
    Moment moment = zone.lookup(cctz::civil_second(1600)).pre;
    std::string last_rule = writer.RuleFor(zone.lookup(moment));
    std::string text = last_rule;

    // Of several changes between two noons, only the last one shows.
    std::map<cctz::civil_day, std::string> rule_from;
    cctz::time_zone::civil_transition change;
    while (zone.next_transition(moment, &change) && change.from.year() <= LastRuleYear) {
        moment = zone.lookup(change.to).trans;
        rule_from[FirstNoonAfter(change)] = writer.RuleFor(zone.lookup(moment));
    }

    for (const auto& [first_day, rule] : rule_from) {
        if (rule == last_rule) continue;
        const cctz::civil_day eve = first_day - 1; // an entry applies from the day after its date
        text += fmt::format(",{}/{}/{} {}", eve.month(), eve.day(), eve.year(), rule);
        last_rule = rule;
    }
    return text;
}

} // namespace lumvaro
