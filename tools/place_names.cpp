/*
 * Corrects the finished list of towns from fixed tables, each row pairing a `TownSet` with the
 * name its towns are to have. `CorrectNames` first drops one false town, then lets `Rename`
 * overwrite one field per table, and last cuts suffixes off what remains. Codes are left alone, so
 * rows can rely on them throughout. Later users, such as the zone corrections and the map's city
 * list, must give the corrected names: "Laayoune", not "Laayoune / El Aaiun".
 */
#include "place_names.h"

#include <span>
#include <string_view>

namespace lumvaro {
namespace {

// `towns` is matched against the names as they stand when the row's turn comes. A set without a
// town name covers its whole country or province.
struct Renaming {
    TownSet towns;
    std::string_view name;
};

// clang-format off
constexpr Renaming TownNames[] = {
    // English has a name of its own, or another spelling.
    {{"BE", "Antwerpen"}, "Antwerp"},
    {{"BE", "Brugge"}, "Bruges"},
    {{"BE", "Gent"}, "Ghent"},
    {{"CA", "Quebec"}, "Quebec City"},
    {{"CH", "Geneve"}, "Geneva"},
    {{"CH", "Luzern"}, "Lucerne"},
    {{"CN", "Kashi"}, "Kashgar"},
    {{"CN", "Rikaze"}, "Shigatse"},
    {{"DE", "Hannover"}, "Hanover"},
    {{"DE", "Koln"}, "Cologne"},
    {{"DE", "Nurnberg"}, "Nuremberg"},
    {{"DK", "Arhus"}, "Aarhus"},
    {{"DZ", "Boumerdas"}, "Boumerdes"},
    {{"EG", "Al Jizah"}, "Giza"},
    {{"EG", "Al Mansurah"}, "Mansoura"},
    {{"EG", "Tanda"}, "Tanta"},
    {{"ES", "Sevilla"}, "Seville"},
    {{"GR", "Patra"}, "Patras"},
    {{"IN", "Cochin"}, "Kochi"},
    {{"IN", "Haora"}, "Howrah"},
    {{"IN", "Nowrangapur"}, "Nabarangpur"},
    {{"IN", "Shiliguri"}, "Siliguri"},
    {{"IQ", "Abu Ghurayb"}, "Abu Ghraib"},
    {{"IQ", "Al Basrah"}, "Basra"},
    {{"IQ", "Al Basrah al Qadimah"}, "Basra Old City"},
    {{"IQ", "Al Mawsil al Jadidah"}, "Mosul al Jadidah"},
    {{"IQ", "An Najaf"}, "Najaf"},
    {{"IQ", "An Nasiriyah"}, "Nasiriyah"},
    {{"IQ", "As Sulaymaniyah"}, "Sulaymaniyah"},
    {{"IR", "Orumiyeh"}, "Urmia"},
    {{"IT", "Milano"}, "Milan"},
    {{"IT", "Napoli"}, "Naples"},
    {{"IT", "Padova"}, "Padua"},
    {{"KZ", "Karagandy"}, "Karaganda"},
    {{"LB", "Ra's Bayrut"}, "Ras Beirut"},
    {{"MA", "Fes"}, "Fez"},
    {{"PA", "Panama"}, "Panama City"},
    {{"RU", "Nizhniy Novgorod"}, "Nizhny Novgorod"},
    {{"RU", "Rostov-na-Donu"}, "Rostov-on-Don"},
    {{"RU", "Tol'yatti"}, "Tolyatti"},
    {{"RU", "Astrakhan'"}, "Astrakhan"},
    {{"RU", "Arkhangel'sk"}, "Arkhangelsk"},
    {{"SE", "Goteborg"}, "Gothenburg"},
    {{"SO", "Hargeysa"}, "Hargeisa"},
    {{"TR", "Mercin"}, "Mersin"},
    {{"UA", "Dnipropetrovsk"}, "Dnipro"},
    {{"UA", "Kiev"}, "Kyiv"},
    {{"UA", "L'viv"}, "Lviv"},
    {{"UA", "Odessa"}, "Odesa"},
    {{"UA", "Zaporizhzhya"}, "Zaporizhzhia"},
    {{"VN", "Kwang Binh"}, "Dong Hoi"},
    {{"YE", "Al Hudaydah"}, "Hodeidah"},
    {{"YE", "Ta'izz"}, "Taiz"},

    // The table names the city after the district in which its offices stand.
    {{"CN", "Guankou"}, "Liuyang"},
    {{"CN", "Laochenglu"}, "Turpan"},
    {{"CN.02", "Puyang"}, "Pujiang"},
    {{"CN.09", "Puyang Chengguanzhen"}, "Puyang"},
    {{"CN", "Sayibage"}, "Korla"},
    {{"CN", "Shiqi"}, "Zhongshan"},
    {{"CN", "Tongshan"}, "Xuzhou"},
    {{"CN", "Yan'an Beilu"}, "Changji"},
    {{"CN", "Yingbazha"}, "Aksu"},

    // The table's form is the official one, or one of two.
    {{"CN", "Changshu City"}, "Changshu"},
    {{"CN", "Zhu Cheng City"}, "Zhucheng"},
    {{"EH", "Laayoune / El Aaiun"}, "Laayoune"},
    {{"ES", "Donostia / San Sebastian"}, "San Sebastian"},
    {{"ES", "Gasteiz / Vitoria"}, "Vitoria-Gasteiz"},
    {{"FM", "Palikir - National Government Center"}, "Palikir"},
    {{"ID", "City of Balikpapan"}, "Balikpapan"},
    {{"JP", "Aomori Shi"}, "Aomori"},
    {{"MX", "Acapulco de Juarez"}, "Acapulco"},
    {{"MX", "Ciudad Nezahualcoyotl"}, "Nezahualcoyotl"},
    {{"MX", "Heroica Matamoros"}, "Matamoros"},
    {{"MX", "Santiago de Queretaro"}, "Queretaro"},
    {{"MX", "Victoria de Durango"}, "Durango"},
    {{"TT", "Port-of-Spain"}, "Port of Spain"},
    {{"US", "Borough of Queens"}, "Queens"},
    {{"VU", "Port-Vila"}, "Port Vila"},
};

// Some are outdated, and some would not be recognised once they are cut to fit the list.
constexpr Renaming CountryNames[] = {
    {{"BQ"}, "Bonaire"},
    {{"CD"}, "Congo-Kinshasa"},
    {{"CG"}, "Congo-Brazzaville"},
    {{"MK"}, "North Macedonia"},
    {{"SZ"}, "Eswatini"},
};

// The atlas lists India by state under this name, so it has to be the same for all towns of the
// province.
constexpr Renaming ProvinceNames[] = {
    {{"IN.07"}, "Delhi"},
};

// The atlas uses a town's continent as its region, so this row also decides in which list the
// country appears.
constexpr Renaming ContinentNames[] = {
    {{"TL"}, "Asia"},
};
// clang-format on

/// A village with the name and the people of the city, which is 320 km away.
constexpr TownSet FalseZhongshan = {"CN.30", "Zhongshan"};

// `field` picks the member to overwrite, so one loop serves all four tables.
void Rename(std::vector<GeoTown>& towns, std::string GeoTown::*field,
            std::span<const Renaming> renamings) {
    for (const Renaming& renaming : renamings) {
        // No town is added or removed here, so the selected pointers stay valid while they are
        // written through.
        for (GeoTown* const town : renaming.towns.Select(towns)) town->*field = renaming.name;
    }
}

/// In Japan and Korea the table adds the word for "city" to some names.
void DropCitySuffix(GeoTown& town) {
    // Other countries are left out, since their names may end in these letters by nature.
    const bool korean = town.country_code == "KR" || town.country_code == "KP";
    if (!korean && town.country_code != "JP") return;
    const std::string_view suffix = korean ? "-si" : "-shi";
    // Only the hyphenated, lower-case ending is cut: "Suwon-si" becomes "Suwon". "Aomori Shi" has
    // a blank instead and needs its own row in `TownNames`.
    if (town.name.ends_with(suffix)) town.name.resize(town.name.size() - suffix.size());
}

} // namespace

void CorrectNames(std::vector<GeoTown>& towns) {
    // This must come before the renaming, which turns "Shiqi" into a second "Zhongshan" that
    // `front()` could then pick. Subtracting `data()` turns the pointer into an index for `erase`,
    // which moves the later towns and so makes older pointers to them useless.
    towns.erase(towns.begin() + (FalseZhongshan.Select(towns).front() - towns.data()));
    Rename(towns, &GeoTown::name, TownNames);
    Rename(towns, &GeoTown::country, CountryNames);
    Rename(towns, &GeoTown::province, ProvinceNames);
    Rename(towns, &GeoTown::continent, ContinentNames);
    // Comes last, so a row in `TownNames` has to give a Japanese or Korean name with its suffix
    // still on.
    for (GeoTown& town : towns) DropCitySuffix(town);
}

} // namespace lumvaro
