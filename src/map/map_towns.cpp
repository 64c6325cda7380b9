/*
 * Reads a text file with one town to a line and marks those towns on a map picture. The lines are
 * parsed into a list that a cache hands out to all callers, and comment lines stay in it as
 * entries of kind `tnComment`. Drawing walks the list in order: a town is projected to a pixel,
 * gets its marker and, on a wide picture, its name. The rectangles of the names written so far are
 * carried along, so the order of the file decides which of two close names moves up.
 */
#include "map/map_towns.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/number_reading.h"
#include "core/packed.h"
#include "core/text.h"
#include "core/words.h"
#include "map/fonts.h"
#include "platform/system/file_cache.h"
#include "platform/system/text_reader.h"

namespace lumvaro {
namespace {

constexpr std::size_t MaxNameLength = 32;
constexpr std::size_t MaxWordLength = 10;

/// Its width is the measure of a typical name.
constexpr std::string_view SampleText = "Yes it is";
/// Names are written only on a picture that is at least this many of them wide.
constexpr int NamesAcross = 55;

/// The letter of the side stands in place of the packed value's point.
double ReadCoordinate(std::string_view word, std::string_view positive, std::string_view negative) {
    std::string number = ReplaceFirst(positive, ".", word.substr(0, MaxWordLength));
    // "48N52" has become "48.52" by now, while "2W20" still has its letter and turns into "-2.20"
    // here. The sign adds a character, hence the second cut.
    if (Contains(number, negative)) {
        number = ("-" + ReplaceFirst(negative, ".", number)).substr(0, MaxWordLength);
    }
    double packed = 0;
    StrToDoubleComma(number, packed);
    // A number outside the range of an int gives 0 instead of reaching the conversion.
    return FitsInt(packed) ? PackedToDecimal(packed) : 0;
}

TTownKind ReadKind(std::string_view word) {
    const std::string kind = UpperCase(word);
    // The word is in capitals by now, so "cap" counts as well.
    if (kind == "CAP") return tnCapital;
    return kind == "SM" ? tnSmall : tnOrdinary;
}

std::shared_ptr<MapTownList> ReadMapTowns(const std::string& file_name) {
    const TextFile file = ReadTextFile(file_name);
    auto list = std::make_shared<MapTownList>();
    list->cut_short = file.ends_in_mid_line;
    for (const std::string_view line : file.lines) {
        // Empty lines leave no entry, whereas comment lines do.
        if (!line.empty()) list->towns.emplace_back(line.substr(0, MaxShortText));
    }
    return list;
}

void DrawMarker(Canvas& canvas, Point at, TTownKind kind, bool large) {
    // A capital keeps the larger marker even on a picture too narrow for names.
    const int reach = large || kind == tnCapital ? 2 : 1;
    const Rect marker = {at.x - reach, at.y - reach, at.x + reach, at.y + reach};
    if (kind == tnCapital) {
        canvas.Ellipse(marker, Red, Red);
    } else {
        canvas.FillRect(marker, kind == tnSmall ? Green : Blue);
    }
}

const Font& LabelFont(TTownKind kind) {
    if (kind == tnCapital) return Arial<9>();
    return kind == tnSmall ? Arial<7, FontStyle::Italic>() : Arial<8, FontStyle::Italic>();
}

// A label whose left edge is within `min_dx` of the corner, and whose height spans the middle of
// the new name, pushes the name up by that height. With a label from 100 to 114 and a corner at
// 105, the middle is 112, so the corner moves to 91. Each label is compared with the corner as
// moved so far, so one pass can climb a stack written from the bottom up.
Point ShiftLabelAboveOverlaps(Point corner, const std::vector<Rect>& labels, int min_dx) {
    for (const Rect& label : labels) {
        const int middle = corner.y + label.Height() / 2;
        if (std::abs(label.left - corner.x) <= min_dx && middle >= label.top &&
            middle <= label.bottom) {
            corner.y -= label.Height();
        }
    }
    return corner;
}

/// Adds the name's rectangle to `labels`.
void DrawLabel(Canvas& canvas, Point at, const TTown& town, std::vector<Rect>& labels) {
    const Font& font = LabelFont(town.FKind);
    const Point corner = ShiftLabelAboveOverlaps(at, labels, font.TextWidth(SampleText));
    canvas.TextOut(corner, town.FName, font, town.FKind == tnCapital ? Red : Black);
    // Taken at the shifted corner, so that later names are compared with where this one really
    // stands.
    labels.push_back(
        {corner.x, corner.y, corner.x + font.TextWidth(town.FName), corner.y + font.TextHeight()});
}

} // namespace

TTown::TTown(std::string_view line) {
    if (line.starts_with("/*")) {
        // `FKind` keeps its default, `tnComment`, and both coordinates stay 0.
        FName = line.substr(0, MaxNameLength);
        return;
    }
    const auto word = [line](int number) { return ExtractWord(number, line, " "); };
    FName = word(1).substr(0, MaxNameLength);
    FLatitude = ReadCoordinate(word(2), "N", "S");
    FLongitude = ReadCoordinate(word(3), "E", "W");
    FKind = ReadKind(word(4));
}

std::shared_ptr<const MapTownList> LoadMapTowns(const std::string& file_name) {
    static FileCache<MapTownList> cache;
    return cache.Get(file_name, ReadMapTowns);
}

void DrawMapTowns(Canvas& canvas, const Projection& projection, const MapTowns& towns) {
    // If the sample is 50 pixels wide, the picture must measure at least 55 * 50 = 2750.
    const bool show_labels =
        NamesAcross * Arial<8>().TextWidth(SampleText) <= projection.rect.Width();
    std::vector<Rect> labels;
    for (const TTown& town : towns) {
        // Nothing of a town this far out could be seen, and its pixel would be near overflowing.
        const bool absurd = std::abs(town.FLongitude) > 720 || std::abs(town.FLatitude) > 720;
        // A comment has the coordinates 0 and 0, and would otherwise be marked there as a town.
        if (town.FKind == tnComment || absurd) continue;
        const Point at = {projection.Column(town.FLongitude), projection.Row(town.FLatitude)};
        DrawMarker(canvas, at, town.FKind, show_labels);
        if (show_labels) DrawLabel(canvas, at, town, labels);
    }
}

} // namespace lumvaro
