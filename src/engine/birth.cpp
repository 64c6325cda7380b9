/*
 * Turns the packed fields of a birth record into decimal hours, degrees and an instant in UT. The
 * zone is subtracted on the way to UT and added on the way back, so the two must keep opposite
 * signs.
 */
#include "engine/birth.h"

#include "core/packed.h"

namespace lumvaro {

Instant BirthMomentUT(const TBirthRec& birth) {
    // The local date decides between Julian and Gregorian before the zone is taken off. A time of
    // 1.30 in zone 3 falls on the evening before in UT.
    return DateToCenturies(birth.Year, birth.Month, birth.Day, PackedToDecimal(birth.Time)) -
           BirthZoneHours(birth) * CenturiesPerHour;
}

double BirthLatitude(const TBirthRec& birth) {
    return PackedToDecimal(birth.Latitude);
}

double BirthLongitude(const TBirthRec& birth) {
    return PackedToDecimal(birth.Longitude);
}

Place BirthPlace(const TBirthRec& birth) {
    return {BirthLatitude(birth), BirthLongitude(birth)};
}

double BirthZoneHours(const TBirthRec& birth) {
    return PackedToDecimal(birth.Zone);
}

Instant InBirthZone(const TBirthRec& birth, Instant instant) {
    return instant + BirthZoneHours(birth) * CenturiesPerHour;
}

} // namespace lumvaro
