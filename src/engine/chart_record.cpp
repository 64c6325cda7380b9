/*
 * Looks up one coordinate by kind and point, with `NoValue` for pairs that have no meaning.
 */
#include "engine/chart_record.h"

namespace lumvaro {

double ChartValue(const TChartRec& chart, TValueKind kind, TPointIndex index) {
    if (index < 0 || index >= PointCount) return NoValue;
    // The body arrays are shorter than the point arrays, so this flag also keeps their reads in
    // bounds.
    const bool body = index < BodyCount;
    const bool planet = body && index >= ptMercury;
    // Heliocentric cusps are withheld here even when the record holds them.
    const bool heliocentric = planet || index == ptSun || index == ptNode || index == ptFormula;

    switch (kind) {
        case vkLon: return chart.Lon[index];
        case vkLat: return body ? chart.Lat[index] : NoValue;
        case vkRA: return body ? chart.RA[index] : NoValue;
        case vkDecl: return body ? chart.Decl[index] : NoValue;
        case vkHelioLon: return heliocentric ? chart.HelioLon[index] : NoValue;
        case vkSidLon: return chart.SidLon[index];
        case vkDracLon: return chart.DracLon[index];
        case vkMundane: return body ? chart.Mundane[index] : NoValue;
        case vkDeclLon: return chart.DeclLon[index];
        case vkPhase: return body ? chart.Phase[index] : NoValue;
        case vkHelioLat: return planet ? chart.HelioLat[index] : NoValue;
    }
    // Reached by a `kind` outside the enumerators.
    return NoValue;
}

} // namespace lumvaro
