/*
 * Takes one town line of the atlas apart. ParseTownLine reads the place from its end, because the
 * name can have any number of words: longitude last, latitude before it, then perhaps a fixed
 * zone. What cannot be read stays NoValue, and the name is kept regardless.
 */
#include "atlas/town_line.h"

#include <array>
#include <numeric>

#include "core/arithmetic.h"
#include "core/number_reading.h"
#include "core/text.h"
#include "core/words.h"

namespace lumvaro {
namespace {

constexpr std::size_t MaxPlaceLength = 100;
constexpr std::string_view Sides = "NSEW";

constexpr auto BlankAndControls = [] {
    // Has 33 elements, codes 0 to 32, each filled with its own index.
    std::array<char, ' ' + 1> characters{};
    std::iota(characters.begin(), characters.end(), '\0');
    return characters;
}();

} // namespace

TownInfo ParseTownLine(std::string_view line) {
    const std::string_view place = ExtractWord(1, line, "@").substr(0, MaxPlaceLength);
    const std::string_view extra = ExtractWord(3, line, "@");
    TownInfo town;
    town.Name = ExtractTownName(place);
    if (extra != "*") town.Extra = extra;

    // The size is passed along because the first separator is a zero, which would end a C string
    // at once.
    const auto words = SplitWords(place, {BlankAndControls.data(), BlankAndControls.size()});
    const auto count = static_cast<int>(words.size());
    if (count < 3) return town;
    const auto latitude = ParseCoordinate(words[count - 2]);
    const auto longitude = ParseCoordinate(words[count - 1]);
    // Both or neither are set, which is why HasCoordinates need only look at the latitude.
    if (latitude && longitude) {
        town.Lat = *latitude;
        town.Lon = *longitude;
    }
    // ExtractWord counts from 1 but the vector from 0, so this is the word before the latitude:
    // word 3 of 5, "1E00", in "Sample Town 1E00 48N52 2E2030". With no fixed zone it is a word of
    // the name, which ParseZone normally refuses.
    town.Zone = ParseZone(ExtractWord(count - 2, place, " ")).value_or(NoValue);
    return town;
}

std::string ExtractTownName(std::string_view place) {
    std::string_view name = ExtractWord(1, place, "@");
    const int count = WordCountA(name, " ");
    // In "Ulm 48N24 9E59" word 2 starts at position 5, so 4 characters are kept and the trailing
    // blank is then trimmed.
    if (count >= 3) name = name.substr(0, WordPosition(count - 1, name, " ") - 1);
    return std::string(TrimTrailingBlanks(name));
}

std::optional<double> ParseCoordinate(std::string_view word) {
    const std::string upper = UpperCase(word);
    if (upper.find_first_of(Sides) == std::string::npos) {
        double packed = 0;
        if (!StrToDoubleComma(upper, packed) || !FitsInt(packed)) return std::nullopt;
        return packed;
    }

    const std::string_view digits = ExtractWord(2, upper, Sides);
    int degrees = 0;
    int minutes = 0;
    int seconds = 0;
    const bool readable = (digits.size() == 2 || digits.size() == 4) &&
                          StrToIntTrim(ExtractWord(1, upper, Sides), degrees) &&
                          StrToIntTrim(digits.substr(0, 2), minutes) &&
                          (digits.size() == 2 || StrToIntTrim(digits.substr(2), seconds));
    if (!readable) return std::nullopt;
    // "33S5140" gives 33 + 0.51 + 0.0040 = 33.5140, and the S makes it negative.
    const double packed = degrees + minutes / 100.0 + seconds / 10000.0;
    return Contains(upper, "S") || Contains(upper, "W") ? -packed : packed;
}

} // namespace lumvaro
