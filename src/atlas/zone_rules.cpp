/*
 * Finds the time zone in force at an instant from a town's rules text. EvaluateTimeRules splits
 * the text at commas and reads the first entry as undated and the others as dated; both kinds go
 * through ParseZoneRule, which applies the kind's shift to the zone word. Failure travels up as an
 * empty optional and ends as a ZoneInForce without a value.
 */
#include "atlas/zone_rules.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/number_reading.h"
#include "core/packed.h"
#include "core/text.h"
#include "core/words.h"

namespace lumvaro {
namespace {

TZoneKind KindOf(std::string_view code) {
    if (code == "SZ") return zkSummer;
    if (code == "AR") return zkAR;
    if (code == "DZ") return zkDouble;
    return code == "LM" ? zkLocalMean : zkStandard;
}

/// In real hours and minutes: the packed digits cannot simply be added to when the sign changes.
double Ahead(double zone, int hours) {
    // For -0.30 and 1 hour: -30 + 60 = 30 minutes, packed as 0.30, where plain addition would give
    // 0.70. Rounding to whole minutes removes the error of the binary fraction.
    const double minutes = std::rint(PackedToDecimal(zone) * 60) + 60 * hours;
    const double whole_hours = std::trunc(minutes / 60);
    return whole_hours + (minutes - 60 * whole_hours) / 100;
}

struct TZoneRuleRec {
    Instant Date;
    ZoneInForce zone;
};

std::optional<TZoneRuleRec> ParseFirstEntry(std::string_view entry, double longitude) {
    const auto zone = ParseZoneRule(DelChar(entry, ' '), longitude);
    if (!zone) return std::nullopt;
    // The lowest possible date puts the first entry in force before any dated one.
    return TZoneRuleRec{std::numeric_limits<Instant>::lowest(), *zone};
}

std::optional<TZoneRuleRec> ParseDatedEntry(std::string_view entry, double longitude) {
    const auto zone = ParseZoneRule(ExtractWord(2, entry, " "), longitude);
    const std::string_view date = ExtractWord(1, entry, " ");
    const auto read = [date](int number, int& value) {
        return StrToIntTrim(ExtractWord(number, date, "/"), value);
    };
    int month = 0;
    int day = 0;
    int year = 0;
    if (!zone || !read(1, month) || !read(2, day) || !read(3, year)) return std::nullopt;
    return TZoneRuleRec{DateToCenturies(year, month, day, 12), *zone};
}

} // namespace

std::optional<double> ParseZone(std::string_view word) {
    const std::string upper = UpperCase(word);
    int hours = 0;
    int minutes = 0;
    if (!StrToIntTrim(ExtractWord(1, upper, "EW"), hours) ||
        !StrToIntTrim(ExtractWord(2, upper, "EW"), minutes)) {
        return std::nullopt;
    }
    // "5W30" becomes 5 + 0.30 = 5.30, then -5.30 for west.
    const double zone = hours + minutes / 100.0;
    return Contains(upper, "W") ? -zone : zone;
}

std::optional<ZoneInForce> ParseZoneRule(std::string_view rule, double longitude) {
    // Two letters alone have no zone word, and for a shorter rule the unsigned subtraction below
    // would wrap around.
    if (rule.size() <= 2) return std::nullopt;
    const std::size_t code_start = rule.size() - 2;
    std::optional<double> zone = ParseZone(rule.substr(0, code_start));
    if (!zone) return std::nullopt;

    const TZoneKind kind = KindOf(UpperCase(rule.substr(code_start)));
    if (kind == zkSummer || kind == zkAR) zone = Ahead(*zone, 1);
    if (kind == zkDouble) zone = Ahead(*zone, 2);
    // 15 degrees make an hour: longitude 7.30 is 7.5 degrees, so 0.5 hours, packed as 0.30. The
    // zone word is not used, yet it had to be readable.
    if (kind == zkLocalMean) zone = DecimalToPacked(PackedToDecimal(longitude) / 15);
    return ZoneInForce{*zone, kind};
}

ZoneInForce EvaluateTimeRules(std::string_view rules, Instant instant, double longitude) {
    ZoneInForce in_force;
    auto parse = ParseFirstEntry;
    for (const std::string_view text : SplitWords(rules, ",")) {
        const std::optional<TZoneRuleRec> entry = parse(text, longitude);
        if (!entry) return {};
        // No early exit, so a later entry overrides an earlier one. With "1E00ST,3/27/1983
        // 1E00SZ,9/25/1983 1E00ST" in June 1983, the first sets 1.00, the second 2.00, and the
        // third is not yet due.
        if (entry->Date < instant) in_force = entry->zone;
        parse = ParseDatedEntry;
    }
    return in_force;
}

} // namespace lumvaro
