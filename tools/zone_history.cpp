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

struct ZoneCorrection {
    TownSet towns;
    std::string_view zone;
};

// clang-format off
constexpr ZoneCorrection ZoneCorrections[] = {
    // tzdata has split these zones off since GeoNames assigned its own.
    {{"CL.02"},                  "America/Coyhaique"},
    {{"CL.10"},                  "America/Punta_Arenas"},
    {{"CY.01", "Famagusta"},     "Asia/Famagusta"},
    {{"CY.02", "Kyrenia"},       "Asia/Famagusta"},
    {{"KZ.06"},                  "Asia/Atyrau"},
    {{"KZ.13"},                  "Asia/Qostanay"},
    {{"MX.06", "Ciudad Juarez"}, "America/Ciudad_Juarez"},
    {{"RU.03"},                  "Asia/Barnaul"},
    {{"RU.04"},                  "Asia/Barnaul"},
    {{"RU.07"},                  "Europe/Astrakhan"},
    {{"RU.33"},                  "Europe/Kirov"},
    {{"RU.67"},                  "Europe/Saratov"},
    {{"RU.75"},                  "Asia/Tomsk"},
    {{"RU.81"},                  "Europe/Ulyanovsk"},
    {{"RU.93"},                  "Asia/Chita"},

    // Mexico's towns along the border change their clocks with the United States.
    {{"MX.07", "Allende"},              "America/Matamoros"},
    {{"MX.07", "Nava"},                 "America/Matamoros"},
    {{"MX.28", "Ciudad Miguel Aleman"}, "America/Matamoros"},
    {{"MX.28", "Rio Bravo"},            "America/Matamoros"},
    {{"MX.28", "Valle Hermoso"},        "America/Matamoros"},

    // GeoNames gives these the zone of a neighbour.
    {{"BR.16", "Conceicao do Araguaia"}, "America/Belem"}, // in Para, not in Tocantins
    {{"CN.13"},               "Asia/Urumqi"},      // one clock for all Xinjiang, the local one
    {{"CN.14"},               "Asia/Shanghai"},    // Tibet keeps Beijing time
    {{"CN.30"},               "Asia/Shanghai"},    // and so does all Guangdong
    {{"EH", "Laayoune"},      "Africa/El_Aaiun"},  // the zone's own main city
    {{"KZ", "Baykonyr"},      "Asia/Qyzylorda"},   // an enclave in that province
    {{"KZ", "Kyzyl-Orda"},    "Asia/Qyzylorda"},   // the zone's own main city
    {{"MN", "Altai"},         "Asia/Ulaanbaatar"}, // Hovd's time ends west of Govi-Altai
    {{"MN", "Uliastay"},      "Asia/Ulaanbaatar"}, // and west of Zavkhan
    {{"PT", "Moncao"},        "Europe/Lisbon"},    // on the Portuguese bank of the Minho
    {{"RU", "Mayma"},         "Asia/Barnaul"},     // in the Altai Republic
    {{"UZ", "Quvasoy"},       "Asia/Tashkent"},    // on the Uzbek side of the border
    {{"UZ.15"},               "Asia/Tashkent"},    // Jizzax is a province of the east
    {{.area = "VN", .north_of = 17}, "Asia/Bangkok"}, // an hour behind the south until 1975
};
// clang-format on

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

void CorrectZones(std::vector<GeoTown>& towns) {
    for (const ZoneCorrection& correction : ZoneCorrections) {
        const std::vector<GeoTown*> selected = correction.towns.Select(towns);
        // An older tzdata has not split the zone off yet.
        cctz::time_zone known;
        if (!cctz::load_time_zone(std::string(correction.zone), &known)) continue;
        for (GeoTown* const town : selected) town->zone = correction.zone;
    }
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
