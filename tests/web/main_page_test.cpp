/*
 * Tests the main page without a server: forms are posted to a TformMain, and its controls,
 * notices, chart and picture file are read back. The fixture supplies a temporary folder with a
 * tiny map and town tables. Within a test the page keeps its state from one post to the next, so
 * the order of posts and of table rows often matters.
 */
#include "web/main_page.h"

#include <gmock/gmock.h>

#include <ctime>
#include <filesystem>

#include "engine/angles.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "support/decode_gif.h"
#include "support/scrambled.h"
#include "support/temp_folder.h"

namespace lumvaro {
namespace {

using namespace testing;

// folder_ is declared first because settings_ takes its paths from it. The page is created last,
// in the constructor's body, once the files that it reads on arrival are there.
class Page : public Test {
protected:
    Page() {
        std::filesystem::create_directory(settings_.TempFolder);
        folder_.Write("map.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 2 1'/>");
        folder_.Write("towns.twn", "");
        folder_.Write("towns.ndx",
                      "[One]\nA country with a long name@A\nCut@B\nUnknown@C\n[Two]\n");
        folder_.Write(
            "towns.nd",
            ScrambledFile({"A@2@7", "B@6@9", "[$COUNTRY=A]",
                           "\x8F ort with a long name 33S52 151E1305@10E00ST,1/1/2000 10E00SZ",
                           "Zoneless 0N00 1W00", "Lost", "Last 1N00 1E00"}));
        page_.emplace(settings_);
    }

    // value() throws when the form cannot be parsed, which fails the test.
    void Post(const std::string& fields) { page_->Post(ParseFormPost(fields).value()); }

    /// For 1970 January 5 at 2:30 PM, unless `fields` says otherwise.
    void Calculate(const std::string& fields = "") {
        // The caller's fields stand in front because the first of two equal names counts: with
        // "IWEdit4=19x0" the later IWEdit4=1970 has no effect. The defaults are sent with each
        // call, so a case does not inherit these entries from the case before.
        Post(fields +
             "&IWEdit4=1970&IWComboBox1=0&IWEdit2=5&IWEdit3=2:30&IWComboBox8=1&IWEdit1=40.43"
             "&IWEdit6=74.00&IWEdit7=5&IWButton1=");
    }

    Bitmap Picture() const {
        return DecodeGif(ReadFile(settings_.TempFolder + FileNamePart(page_->IWImageFile1.URL)));
    }

    /// The three fields, each with its side.
    std::string Place() const {
        // Joins a number and the chosen side, such as "40.43" and "N" to "40.43N".
        const auto shown = [](const Edit& edit, const ComboBox& side) {
            return edit.Text + std::string(side.Items.at(side.ItemIndex));
        };
        return shown(page_->IWEdit1, page_->IWComboBox12) + " " +
               shown(page_->IWEdit6, page_->IWComboBox13) + " " +
               shown(page_->IWEdit7, page_->IWComboBox14);
    }

    TempFolder folder_;
    ModuleSettings settings_ = {
        folder_.Path(),        folder_.Path("map.svg"), folder_.Path("towns.twn"),
        folder_.Path("Temp/"), "http://pictures/",      "Credit",
        "http://credit/"};
    // Optional, so that it can wait for the files and a test can replace it with a fresh page.
    std::optional<TformMain> page_;
};

TEST_F(Page, StartsWithTheMomentOfArrivalInNewYork) {
    const auto now = [] {
        const std::time_t seconds = std::time(nullptr);
        std::tm local{};
        // The month is left out, because the page writes it in a form of its own, as in "Jan. 05,
        // 1970 02:30 PM".
        return (std::ostringstream()
                << std::put_time(localtime_r(&seconds, &local), "%d, %Y %I:%M %p"))
            .str();
    };
    const std::string before = now();
    // The page is made between two readings of the clock. If the minute turns meanwhile, its time
    // still matches one of them.
    page_.emplace(settings_);
    const std::string after = now();
    EXPECT_EQ(Place(), "40.43N 74.00W 5W");
    EXPECT_EQ(page_->IWRectangle1.Text, "....");
    EXPECT_FALSE(page_->IWImageFile1.Visible || page_->IWLabel9.Visible);

    // Only the button is posted, so the picture is drawn from the values that the page had on
    // arrival.
    Post("IWButton1=");
    EXPECT_THAT(page_->IWRectangle1.Text, AnyOf(EndsWith(before), EndsWith(after)));
    EXPECT_THAT(page_->IWImageFile1.URL, StartsWith("http://pictures/"));
    EXPECT_TRUE(page_->IWImageFile1.Visible && page_->IWLabel9.Visible);
    EXPECT_EQ(Picture().width, 1200);
}

TEST_F(Page, DrawsTheChosenSizeAndKind) {
    // Item 0 comes last on purpose: the pixel checks after the loop need a picture 600 wide.
    for (const auto& [item, width] : {std::pair("3", 3600), {"1", 900}, {"0", 600}}) {
        Calculate(std::string("IWComboBox5=") + item);
        EXPECT_THAT(Picture(), FieldsAre(width, width / 2, _, _));
        EXPECT_THAT(page_->IWImageFile1.Box, FieldsAre(11, 248, width, width / 2));
    }
    // Pluto culminates at 146.6 degrees east, and its point of the ecliptic at 140.1.
    EXPECT_EQ(Picture().ColorAt({544, 295}), Green);
    // The size stays at 600 from the loop. With 180 degrees west at the left edge, 146.6 east
    // falls on (146.6 + 180) / 360 * 600 = 544, and 140.1 east on 533.
    Calculate("IWComboBox6=0");
    EXPECT_EQ(Picture().ColorAt({533, 295}), Green);
}

TEST_F(Page, ReadsEntriesAndSaysWhatItUsedForAnUnreadableOne) {
    // Each row has the fields, the birth data expected from them and a pattern for the notice, or
    // null for none. Birth data are packed, so 2:30 PM is 14.30 and a zone of 5:45 west is -5.45.
    // An unreadable year becomes 2006, a day 1 and the others 0. The long zone has 41 characters,
    // and its notice quotes 40 of them and two dots.
    const std::tuple<const char*, TBirthRec, const char*> cases[] = {
        {"", {1970, 1, 5, 14.30, -5, 40.43, -74}, nullptr},
        {"IWEdit3=+9+:5&IWEdit1=-7,3&IWEdit7=5:45", {1970, 1, 5, 21.5, -5.45, -7.3, -74}, nullptr},
        {"IWEdit4=19x0",
         {2006, 1, 5, 14.30, -5, 40.43, -74},
         "Year: \"19x0\" could not be read, so 2006 was used."},
        {"IWEdit2=", {1970, 1, 1, 14.30, -5, 40.43, -74}, "Day: .* 1 was used"},
        {"IWEdit3=noon&IWComboBox8=0",
         {1970, 1, 5, 0, -5, 40.43, -74},
         "Time: .* 12:00 AM was used"},
        {"IWEdit1=40N43", {1970, 1, 5, 14.30, -5, 0, -74}, "Latitude: .* 0 was used"},
        {"IWEdit6=1e999", {1970, 1, 5, 14.30, -5, 40.43, 0}, "Longitude: .* 0 was used"},
        {"IWEdit7=Mitteleuropäische+Sommerzeit,+zwei+früher",
         {1970, 1, 5, 14.30, 0, 40.43, -74},
         "Time Zone: \"Mitteleuropäische Sommerzeit, zwei frühe\\.\\.\""},
        {"IWEdit7=EST", {1970, 1, 5, 14.30, 0, 40.43, -74}, "Time Zone: .* 0 was used"},
    };
    for (const auto& [fields, birth, notice] : cases) {
        SCOPED_TRACE(fields);
        Calculate(fields);
        EXPECT_EQ(page_->Chart().Birth, birth);
        // An unreadable entry does not stop the drawing, unlike an impossible one in the next
        // test.
        EXPECT_TRUE(page_->IWImageFile1.Visible);
        // The comparison counts as 0 or 1, the number of notices expected.
        EXPECT_THAT(page_->Notices(), SizeIs(notice != nullptr));
        // Each holds for an empty list, so the "" merely keeps a null pointer out of the pattern.
        EXPECT_THAT(page_->Notices(), Each(ContainsRegex(notice != nullptr ? notice : "")));
    }
}

TEST_F(Page, AnImpossibleEntryIsNamedAndNoEarlierAnswerRemains) {
    // These entries can be read as numbers but lie out of range. 1e300 still fits a double,
    // whereas the 1e999 of the previous test does not and counts as unreadable.
    const std::pair<const char*, const char*> cases[] = {
        {"IWEdit1=90.01", "Latitude: \"90.01\""},
        {"IWEdit1=1e300", "Latitude:"},
        {"IWEdit4=-4714", "Year: .*calendar"},
        {"IWEdit4=2000000000", "Year: .*large"},
        {"IWEdit2=-9000000", "Day:"},
        {"IWEdit3=1e300", "Time:"},
        {"IWEdit7=1e10", "Time Zone:"},
        {"IWEdit6=1e12", "Longitude:"},
        {"IWEdit4=-5000&IWEdit7=9000000", "Year:"}};
    for (const auto& [fields, notice] : cases) {
        SCOPED_TRACE(fields);
        // A valid chart at the very limit of 90 comes first, so that there is a picture and a date
        // for the refused entry to remove.
        Calculate("IWEdit1=90");
        ASSERT_EQ(page_->IWRectangle1.Text, "Jan. 05, 1970 02:30 PM");
        Calculate(fields);
        // Exactly one notice is expected, also for the last row, where the zone is far out as well
        // as the year.
        EXPECT_THAT(page_->Notices(), ElementsAre(ContainsRegex(notice)));
        EXPECT_FALSE(page_->IWImageFile1.Visible);
        EXPECT_EQ(page_->IWRectangle1.Text, "....");
    }
    // The refused year stays in its field as it was typed.
    EXPECT_EQ(page_->IWEdit4.Text, "-5000");
    // One file for each valid chart: the 9 refused entries left none.
    EXPECT_EQ(folder_.List("Temp").size(), std::size(cases));
}

TEST_F(Page, HousesAreEqualOnlyBeyond67Degrees) {
    for (const auto& [latitude, equal] :
         {std::pair("67.00", false), {"66.61", true}, {"-70", true}}) {
        Calculate(std::string("IWEdit1=") + latitude);
        const PointValues& lon = page_->Chart().Lon;
        // Compares the width of the first house with 30 degrees. Cusps at 350 and 20 give 20 - 350
        // - 30 = -360, which is no difference on a circle, hence ArcDistance.
        EXPECT_EQ(ArcDistance(lon[ptFirstCusp + 1] - lon[ptFirstCusp] - 30) < 1e-9, equal)
            << latitude;
    }
}

TEST_F(Page, ATownFillsInThePlaceAndTheZoneOfTheEnteredDate) {
    // Region, country and town go in this order, since each choice fills the next list. Every
    // change has to hide the picture just drawn, which no longer fits the entries.
    for (const char* change : {"IWComboBox2=0", "IWComboBox3=0", "IWComboBox4=1"}) {
        Calculate("IWComboBox5=0");
        Post(change);
        EXPECT_FALSE(page_->IWImageFile1.Visible) << change;
    }
    EXPECT_THAT(page_->IWComboBox3.Items, ElementsAre("A country with a..", "Cut", "Unknown"));
    EXPECT_EQ(page_->IWComboBox4.Items.at(0), "П ort with a long name..");

    // The rows build on each other, and each picks another town than the row before. The first
    // town changes its zone on 1/1/2000: day 1 still gives 10 east, day 2 gives 11 with the extra
    // hour of SZ. "Lost" has no coordinates, so the earlier place stays. The year in the last row
    // is unreadable, and the zone is that of 2006.
    const std::tuple<const char*, const char*, const char*> picks[] = {
        {"IWComboBox4=0", "33.5200S 151.1305E 10.0000E", nullptr},
        {"IWComboBox4=2", "33.5200S 151.1305E 10.0000E", "does not say where"},
        {"IWComboBox4=0&IWEdit4=2000&IWEdit2=1", "33.5200S 151.1305E 10.0000E", nullptr},
        {"IWComboBox4=2", "33.5200S 151.1305E 10.0000E", "does not say where"},
        {"IWComboBox4=0&IWEdit2=2", "33.5200S 151.1305E 11.0000E", nullptr},
        {"IWComboBox4=1", "0.0000S 1.0000W E", "Time Zone"},
        {"IWComboBox4=0&IWEdit4=MMVI", "33.5200S 151.1305E 11.0000E", "2006 was used"},
    };
    for (const auto& [fields, place, notice] : picks) {
        SCOPED_TRACE(fields);
        Post(fields);
        EXPECT_EQ(Place(), place);
        EXPECT_THAT(page_->Notices(), SizeIs(notice != nullptr));
        EXPECT_THAT(page_->Notices(), Each(HasSubstr(notice != nullptr ? notice : "")));
    }

    // Without script, one post can change all three lists, and the lower two are then stale.
    Post("IWComboBox2=1&IWComboBox3=1&IWComboBox4=1");
    // Region Two has no countries, so the posted country and town point at nothing and the place
    // keeps its values.
    EXPECT_THAT(page_->IWComboBox4.Items, IsEmpty());
    EXPECT_EQ(Place(), "33.5200S 151.1305E 11.0000E");
}

TEST_F(Page, ADamagedAtlasIsReportedAndLeavesNoStaleTowns) {
    Post("IWComboBox2=0");
    Post("IWComboBox3=1");
    // Of the lines claimed for B only "Last" exists. It is still offered, along with the notice.
    EXPECT_THAT(page_->IWComboBox4.Items, SizeIs(1));
    EXPECT_THAT(page_->Notices(), ElementsAre(HasSubstr("cut short")));
    EXPECT_THROW(Post("IWComboBox3=2"), FileError);
    // The town of the previous country must be gone even though reading the new one threw.
    EXPECT_THAT(page_->IWComboBox4.Items, IsEmpty());
}

TEST_F(Page, ListsThatAreCutShortAreReportedOnArrival) {
    EXPECT_THAT(page_->Notices(), IsEmpty());
    folder_.Write("towns.ndx", "[Euro");
    folder_.Write("towns.twn", "Paris 48N52 2E");
    // The lists are read on construction, so a new page is made to see the changed files.
    EXPECT_THAT(TformMain(settings_).Notices(),
                ElementsAre(StartsWith("towns.ndx"), StartsWith("towns.twn")));
    folder_.Write("towns.ndx", "");
    // towns.twn is still cut short and adds its own notice, so this looks for one among several.
    EXPECT_THAT(TformMain(settings_).Notices(), Contains(HasSubstr("no regions")));
}

TEST_F(Page, ThePrintLayoutMovesOnceAndComesBack) {
    const auto layout = [&] {
        std::map<std::string_view, int> tops;
        for (const Control* control : page_->Controls()) {
            if (control->Visible) tops[control->Name] = control->Box.Top;
        }
        return tops;
    };
    Calculate();
    const auto normal = layout();
    Post("IWCheckBox1=on");
    // The second post would move the controls again if the shift were added to their current
    // positions.
    Post("IWCheckBox1=on");
    EXPECT_THAT(layout(), UnorderedElementsAre(Pair("IWRectangle2", 3), Pair("IWURL1", 2),
                                               Pair("IWEdit5", 26), Pair("IWCheckBox1", 29),
                                               Pair("IWRectangle1", 66), Pair("IWLabel9", 70),
                                               Pair("IWImageFile1", 93)));
    EXPECT_EQ(page_->IWRectangle2.Text + page_->IWURL1.Text, "Credithttp://credit/");
    // A form leaves out a box that is not ticked, so an empty post switches the print layout off.
    Post("");
    EXPECT_EQ(layout(), normal);
}

} // namespace
} // namespace lumvaro
