/*
 * Leads a visitor from a place and a moment to a world map drawn for them. Choosing a region fills
 * the countries, a country fills the towns, and a town writes its coordinates and zone into the
 * entries. "Calculate!" knows nothing of the atlas: it reads the entries back, so a typed place
 * works just like a chosen one. The chart made from them is drawn to a GIF in the temporary
 * folder, and the page shows its URL.
 */
#include "web/main_page.h"

#include <array>

#include "core/text.h"
#include "core/words.h"
#include "engine/time_text.h"
#include "map/draw_map.h"
#include "map/picture_files.h"
#include "platform/system/clock.h"
#include "platform/system/code_page.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/random.h"
#include "web/entries.h"

namespace lumvaro {
namespace {

constexpr int DefaultYear = 2006;
constexpr int DefaultDay = 1;
constexpr std::array PictureWidths = {600, 900, 1200, 3600}; // by the item of `IWComboBox5`
constexpr int RiseSetItem = 1;                               // of `IWComboBox6`
constexpr int DateLayout = 12;                               // Jan. 05, 1970 02:30 PM
constexpr int EntryHeight = 155; // the pixels that the print layout saves

/// The current folder stands in for one that has no atlas.
std::string AtlasFolder(const std::string& data_folder) {
    return FileExists(data_folder + std::string(AtlasDataFile)) ? data_folder : "";
}

/// The list items for the atlas's `entries`, whose Windows-1251 names `text_of` gives.
std::vector<std::string> ItemsOf(const auto& entries, auto text_of) {
    // Item i must stay entry i, with none left out or sorted: the handlers use the chosen item's
    // index to find the entry in the atlas.
    std::vector<std::string> items;
    items.reserve(entries.size());
    for (const auto& entry : entries) items.push_back(Cp1251ToUtf8(text_of(entry)));
    return items;
}

} // namespace

// `FTowns` is built from `FDataFolder`, which works because the class declares the folder first;
// members are made in that order, not in the order written here.
TformMain::TformMain(const ModuleSettings& settings)
    : settings_(settings), FDataFolder(AtlasFolder(settings.DataFolder)), FTowns(FDataFolder) {
    // The handlers hold `this`, so the page must stay at the address where it was built.
    IWComboBox2.OnChange = [this] { IWComboBox2Change(); };
    IWComboBox3.OnChange = [this] { IWComboBox3Change(); };
    IWComboBox4.OnChange = [this] { IWComboBox4Change(); };
    IWButton1.OnClick = [this] { IWButton1Click(); };
    IWCheckBox1.OnClick = [this] { IWCheckBox1Click(); };
    IWAppFormCreate();
}

void TformMain::IWAppFormCreate() {
    InitControls();
    SeedRandomFromClock();
    FMapTowns = LoadMapTowns(settings_.MapTownsFile);
    FMap.LoadFromFile(settings_.WorldMapFile);
    FMap.FBounds = WorldMapBounds;
    // Comes last, as it looks into `FMapTowns`, which is null until the list is loaded.
    WarnOfDamagedLists();
}

/// The page can still be used, so these are notices and not errors.
void TformMain::WarnOfDamagedLists() {
    if (FTowns.Regions().empty()) ShowNotice("The atlas lists no regions. Please type the place.");
    const auto note_cut = [this](std::string_view file) {
        // Gives the file's name without its folder, so that visitors are not shown the server's
        // paths.
        ShowNotice(FileNamePart(file) + " ends in the middle of a line, so places may be missing.");
    };
    if (FTowns.IndexCutShort()) note_cut(AtlasIndexFile);
    if (FMapTowns->cut_short) note_cut(settings_.MapTownsFile);
}

void TformMain::InitControls() {
    const LocalTime now = LocalNow();
    IWEdit4.Text = std::to_string(now.year);
    // Months count from 1 and items from 0: May is item 4, and `ReadDate` adds the 1 again.
    IWComboBox1.ItemIndex = now.month - 1;
    IWEdit2.Text = std::to_string(now.day);
    ShowTime(IWEdit3, IWComboBox8, now.hour, now.minute);

    IWRectangle2.Text = settings_.CreditText;
    IWURL1.Text = settings_.CreditURL;

    IWComboBox2.SetItems(
        ItemsOf(FTowns.Regions(), [](const TRegions& region) { return region.FName; }));
}

void TformMain::IWComboBox2Change() {
    IWImageFile1.Visible = false;
    if (!IWComboBox2.HasSelection()) return;

    // The towns on show belong to a country of the earlier region, so they go before the new
    // countries come.
    IWComboBox4.SetItems({});
    FTowns.SelectRegion(IWComboBox2.ItemIndex);
    IWComboBox3.SetItems(ItemsOf(FTowns.Countries(), [](const Country& country) {
        return EllipsizeS(country.name, ListedCountryLength);
    }));
}

void TformMain::IWComboBox3Change() {
    IWImageFile1.Visible = false;
    if (!IWComboBox3.HasSelection()) return;

    IWComboBox4.SetItems({}); // also when the country cannot be read
    FTowns.SelectCountry(IWComboBox3.ItemIndex);
    // Shortened while still in a code page with one byte to a character; after `ItemsOf` has made
    // it UTF-8, a cut could split a letter.
    IWComboBox4.SetItems(ItemsOf(FTowns.Towns(), [](std::string_view line) {
        return EllipsizeS(DosToWinCyr(ExtractWord(1, line, "@")), ListedTownLength);
    }));
    if (FTowns.CountryCutShort()) {
        ShowNotice(
            "The atlas is cut short: towns of this country, or their time zones, are missing.");
    }
}

void TformMain::IWComboBox4Change() {
    if (!IWComboBox3.HasSelection() || !IWComboBox4.HasSelection()) return;
    IWImageFile1.Visible = false;

    const TBirthRec date = ReadDate();
    // The zone is asked for at noon of the date that is in the entries when the town is chosen.
    const Instant noon = DateToCenturies(date.Year, date.Month, date.Day, 12);
    const TownInfo town = FTowns.GetTownInfo(FTowns.Towns().at(IWComboBox4.ItemIndex), noon);
    // Leaves before any entry is touched, so the place typed earlier stays.
    if (!town.HasCoordinates()) {
        return ShowNotice("The atlas does not say where this town is. Please type the place.");
    }

    ShowCoordinate(IWEdit1, IWComboBox12, town.Lat);
    ShowCoordinate(IWEdit6, IWComboBox13, town.Lon);
    if (Known(town.Zone)) {
        ShowCoordinate(IWEdit7, IWComboBox14, town.Zone);
    } else {
        // The new coordinates must not stand beside the zone of an earlier town.
        IWEdit7.Text.clear();
        ShowNotice("Time Zone: the atlas has none for this town. Please type it.");
    }
}

void TformMain::IWButton1Click() {
    // Whatever goes wrong below, an earlier answer must not pass for this one.
    IWImageFile1.Visible = false;
    IWRectangle1.Text = NoChartText;

    FChart.Birth = ReadBirth();
    // A value here means failure. The picture is already hidden and the text reset, so leaving now
    // shows the notice and no chart.
    if (const auto bad_field = ComputeBirthChart(FChart)) return ShowNotice(Refusal(*bad_field));

    // The picture goes first: if drawing or saving it throws, the text still says that there is no
    // chart.
    ShowPicture(DrawPicture());
    IWRectangle1.Text = FormatChartTime(FChart.Birth, DateLayout, TimeMode::Local).value_or("");
    IWLabel9.Visible = true;
}

// Shared controls are moved by a step and not set to a position, so this must run once for each
// change of the box: the picture's top goes from 248 to 93 and back. A second run in the same
// state would move them again.
void TformMain::IWCheckBox1Click() {
    const bool printing = IWCheckBox1.Checked;
    for (Control* const control : Controls()) {
        switch (control->Tag) {
            case Entry: control->Visible = !printing; break;
            case Print: control->Visible = printing; break;
            default: control->Box.Top += printing ? -EntryHeight : EntryHeight;
        }
    }
}

TBirthRec TformMain::ReadDate() {
    // Values in braces are worked out from left to right, so a notice about the year comes before
    // one about the day.
    return {.Year = ReadInteger(*this, IWEdit4, DefaultYear),
            .Month = IWComboBox1.ItemIndex + 1,
            .Day = ReadInteger(*this, IWEdit2, DefaultDay)};
}

TBirthRec TformMain::ReadBirth() {
    TBirthRec birth = ReadDate();
    birth.Time = ReadTime(*this, IWEdit3, IWComboBox8);
    birth.Latitude = ReadCoordinate(*this, IWEdit1, IWComboBox12);
    birth.Longitude = ReadCoordinate(*this, IWEdit6, IWComboBox13);
    birth.Zone = ReadCoordinate(*this, IWEdit7, IWComboBox14);
    return birth;
}

std::string TformMain::Refusal(BirthField field) const {
    const auto refuse = [](const Edit& edit, const std::string& reason = "is too large") {
        return Cite(edit) + " " + reason + ", so no map can be drawn.";
    };
    switch (field) {
        case BirthField::Day: return refuse(IWEdit2);
        case BirthField::Time: return refuse(IWEdit3);
        case BirthField::Zone: return refuse(IWEdit7);
        case BirthField::Latitude: return refuse(IWEdit1, "is beyond 90 degrees");
        case BirthField::Longitude: return refuse(IWEdit6);
        case BirthField::Year: break;
    }
    // The year is blamed when no other field fails by itself. Its sign then picks the reason:
    // -5000 lies before the calendar's start, while a year of 0 or more is called too large.
    return FChart.Birth.Year < 0
               ? refuse(IWEdit4, "puts the date before the calendar's start in -4713")
               : refuse(IWEdit4);
}

Bitmap TformMain::DrawPicture() const {
    const int width = PictureWidths.at(IWComboBox5.ItemIndex);
    Bitmap picture(width, width / 2, White);
    Canvas canvas(picture);
    // The right and bottom edges are the last pixels inside: a picture of 1200 x 600 is drawn from
    // 0, 0 to 1199, 599.
    DrawMap(canvas, {0, 0, picture.width - 1, picture.height - 1}, FMap, FMapTowns->towns, FChart,
            IWComboBox6.ItemIndex == RiseSetItem);
    return picture;
}

// The file is complete before the URL names it, and the image is made visible last, so a failed
// save leaves it hidden. The box takes the picture's own size, since that changes with the chosen
// item.
void TformMain::ShowPicture(const Bitmap& picture) {
    const std::string file_name = MakeUniqueFileName(settings_.TempFolder, "lumvaro_", ".gif");
    SaveBitmapAsGif(picture, file_name);
    IWImageFile1.URL = settings_.TempFolderURL + FileNamePart(file_name);
    IWImageFile1.Box.Width = picture.width;
    IWImageFile1.Box.Height = picture.height;
    IWImageFile1.Visible = true;
}

} // namespace lumvaro
