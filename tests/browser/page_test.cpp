// The page as a visitor meets it: in Chromium, from the real host, module and data.

#include <gmock/gmock.h>

#include "browser/browser.h"
#include "support/site.h"

namespace lumvaro {
namespace {

using namespace testing;

/// Names the controls that overlap, are cut off, or have no name for a screen reader.
constexpr char LayoutFaults[] = R"js((() => {
    const parts = [...document.querySelectorAll('main > *, [role=alert], noscript > button')];
    return parts.flatMap((part, index) => {
        const a = part.getBoundingClientRect();
        const faults = parts.slice(0, index).filter(other => {
            const b = other.getBoundingClientRect();
            return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
        }).map(other => `${part.id} overlaps ${other.id}`);
        if (part.scrollWidth > part.clientWidth) faults.push(`${part.id} is cut off`);
        if (part.matches('[type=text], select') && !part.ariaLabel) faults.push(`${part.id} has no name`);
        return faults;
    }).join('; ');
})())js";

// Each test gets a site and a browser of its own. `browser_` is declared last, so it is closed
// before `site_` is destroyed.
class InBrowser : public Test {
protected:
    explicit InBrowser(bool page_scripts = true) : browser_(page_scripts) {
        site_.Start();
        browser_.Open("http://127.0.0.1:" + std::to_string(site_.Port()));
    }

    // The host must also end well, with status 0; otherwise its output is shown with the failure.
    void TearDown() override { EXPECT_EQ(site_.Stop(), 0) << site_.Host().Output(); }

    std::string Text(const std::string& expression) {
        // The template literal turns any value into text, and an array into its items with commas
        // between, so a whole row of controls can be compared as one string.
        return browser_.Evaluate("`" + expression + "`");
    }

    // The page carries this number in its form. It starts at 0 and rises with each post that is
    // answered, which lets the tests count posts.
    int PostsApplied() { return std::stoi(Text("${document.forms[0].PageVersion.value}")); }

    /// The three lists, the place and its zone, the map's width, and where the focus is.
    std::string State() {
        // A list that is missing or has no choice leaves its place empty, and a page without a
        // picture gives the width 0.
        return Text(
            "${[IWComboBox2, IWComboBox3, IWComboBox4].map(c => c.selectedOptions[0]?.text)} "
            "${[IWEdit1, IWEdit6, IWEdit7].map(c => c.value)} "
            "${document.images[0]?.naturalWidth ?? 0} ${document.activeElement.id}");
    }

    /// Does `action`, and waits until all the posts that it brings are answered.
    void Post(const std::function<void()>& action) {
        // Read before the action, as a fast answer could otherwise be missed. The action must
        // bring at least one post, or the wait runs out and throws.
        const std::string before = std::to_string(PostsApplied());
        action();
        browser_.Await("document.forms[0].PageVersion.value != " + before +
                       " && document.readyState == 'complete' && !document.forms[0].ariaBusy"
                       " && [...document.images].every(image => image.complete)");
        // The layout is checked after each post, so every test that uses `Post` or its helpers
        // checks it as well.
        EXPECT_EQ(browser_.Evaluate(LayoutFaults), "");
    }
    void Pick(const std::string& list, const std::string& item) {
        Post([&] { browser_.Choose(list, item); });
    }
    void Key(const std::string& keys) {
        Post([&] { browser_.PressKeys(keys); });
    }
    void Press(const std::string& control) {
        Post([&] { browser_.Click("//*[@id='" + control + "']"); });
    }

    Site site_;
    Browser browser_;
};

TEST_F(InBrowser, FromTheAtlasToThePrintedMap) {
    browser_.Type("IWEdit4", "1988");
    browser_.Choose("IWComboBox1", "Jan");
    browser_.Type("IWEdit2", "20");
    browser_.Type("IWEdit3", "1:15");
    browser_.Choose("IWComboBox8", "PM");
    Pick("IWComboBox2", "Oceania");
    Pick("IWComboBox3", "Australia");
    Pick("IWComboBox4", "Sydney ");
    // The boxes hold no sign. For Sydney, the list beside the latitude holds 1 and the one beside
    // the longitude 0.
    EXPECT_EQ(Text("${[IWEdit1, IWComboBox12, IWEdit6, IWComboBox13, IWEdit7, IWComboBox14].map(c "
                   "=> c.value)}"),
              "33.5204,1,151.1226,0,11.0000,0");
    // The post has renewed the page, but the focus must still be where the visitor left it.
    EXPECT_EQ(Text("${document.activeElement.id}"), "IWComboBox4");

    Press("IWButton1");
    const std::string picture =
        "${IWImageFile1.naturalWidth} shown at ${IWImageFile1.width}x${IWImageFile1.height}, top "
        "${IWImageFile1.offsetTop}";
    EXPECT_EQ(Text(picture), "1200 shown at 1200x600, top 248");
    EXPECT_EQ(Text("${IWRectangle1.innerText}"), "Jan. 20, 1988 01:15 PM");

    // The box hides the lists, so the picture moves up from 248 to 93, and a box for a name
    // appears.
    Press("IWCheckBox1");
    EXPECT_EQ(Text(picture), "1200 shown at 1200x600, top 93");
    EXPECT_EQ(Text("${IWEdit5.value} ${document.querySelectorAll('select').length}"),
              "Your Name 0");
    // The name must survive two more posts, one of them to a page that does not show it, and its
    // letters outside ASCII must come back unharmed.
    browser_.Type("IWEdit5", "José Müller");
    Press("IWCheckBox1");
    EXPECT_EQ(Text(picture), "1200 shown at 1200x600, top 248");
    Press("IWCheckBox1");
    EXPECT_EQ(Text("${IWEdit5.value}"), "José Müller");
    Press("IWCheckBox1");

    // A latitude ends at 90. The rejected text stays in its box to be corrected, and the old
    // picture goes.
    browser_.Type("IWEdit1", "95");
    Press("IWButton1");
    EXPECT_THAT(Text("${document.querySelector('[role=alert]').innerText}"),
                HasSubstr("Latitude: \"95\""));
    EXPECT_EQ(Text("${IWEdit1.value} ${document.images.length}"), "95 0");
}

TEST_F(InBrowser, EveryRegionsListFitsBetweenItsNeighbours) {
    // The first item is no region, so it is left out.
    const auto regions = browser_.Evaluate("[...IWComboBox2.options].slice(1).map(o => o.text)");
    EXPECT_GE(regions.size(), 7);
    for (const auto& region : regions) {
        SCOPED_TRACE(region.get<std::string>());
        // Nothing is expected here, since `Pick` checks the layout by way of `Post`.
        Pick("IWComboBox2", region);
    }
}

TEST_F(InBrowser, BackAndReloadStayOnThePageAndPostNothing) {
    Pick("IWComboBox2", "Asia");
    Pick("IWComboBox3", "Japan");
    Pick("IWComboBox4", "Tokyo");
    const std::string tokyo = "Asia,Japan,Tokyo 35N4122 139E4130 35.4122,139.4130,9.0000 ";
    for (int round = 0; round < 2; ++round) {
        // Five steps back are more than the three posts made, so entries left in the history by
        // the posts would show.
        for (int step = 0; step < 5; ++step) {
            browser_.GoBack();
            // True once the page stands at the newest entry of the history again. Only then does
            // the next step start from the same place.
            browser_.Await("!navigation.canGoForward");
        }
        EXPECT_EQ(State(), tokyo + "0 IWComboBox4");
        browser_.Reload();
        // Waits for the focus, which the page sets again after a reload. The second round then
        // shows that Back still works on the reloaded page.
        browser_.Await("document.activeElement.id == 'IWComboBox4'");
    }
    // One for each list, so neither Back nor Reload has posted anything.
    EXPECT_EQ(PostsApplied(), 3);
    Press("IWButton1");
    EXPECT_EQ(State(), tokyo + "1200 IWButton1");
}

TEST_F(InBrowser, APostThatFailsIsLeftToTheBrowser) {
    // From now on `fetch` fails, a moment after it is called, so the page has to submit its form
    // in the ordinary way. `void` keeps the function from becoming the result.
    browser_.Evaluate("void (fetch = () => new Promise((_, fail) => setTimeout(fail)))");
    Press("IWButton1");
    // The picture must still be there after a reload.
    browser_.Reload();
    EXPECT_EQ(Text("${IWImageFile1.naturalWidth}"), "1200");
}

/// The parameter is the latency in milliseconds.
class InBrowserOnALink : public InBrowser, public WithParamInterface<int> {
protected:
    // The base class has already opened the page, so only what follows is slowed down.
    InBrowserOnALink() { browser_.SetLatency(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(, InBrowserOnALink, Values(0, 800));

// With 120 ms for a key and up to 800 ms for an answer, keys arrive while posts are under way, and
// none may be lost or land in the wrong control. The region, the country, the town and the button
// make the four posts.
TEST_P(InBrowserOnALink, AWholeMapIsTypedWithoutWaiting) {
    // The year follows the town in the tab order, and the button follows the year.
    Key("\t5\tJan\t9:15\tUnited States\tOhio\tAkron\t1970\t\n");
    EXPECT_EQ(State(),
              "United States,Ohio,Akron 41N0453 81W3108 41.0453,81.3108,5.0000 1200 IWButton1");
    EXPECT_THAT(Text("${IWRectangle1.innerText}"), StartsWith("Jan. 05, 1970 09:15"));
    EXPECT_EQ(PostsApplied(), 4);
}

TEST_P(InBrowserOnALink, AChoiceWithKeysPostsOnceWhenItIsFinished) {
    // Three arrows pass over two items to reach Asia, yet only the finished choice may be posted.
    Key("\t\t\t\t\v\v\v"); // and a pause
    EXPECT_THAT(State(), AllOf(StartsWith("Asia,-- No"), EndsWith("IWComboBox2")));

    // Enter ends the word as well, so the next key starts another.
    Key("\tNepal\nJapan\n");
    EXPECT_THAT(State(), AllOf(StartsWith("Asia,Japan,-- No"), EndsWith("IWComboBox3")));
    // Asia, Nepal and Japan, each posted once.
    EXPECT_EQ(PostsApplied(), 3);

    // The click comes before the typed town has been posted. The town must go first, so that the
    // map is made from its coordinates.
    Post([&] {
        browser_.PressKeys("\tTokyo");
        browser_.ClickSlowly("IWButton1");
    });
    EXPECT_EQ(State(), "Asia,Japan,Tokyo 35N4122 139E4130 35.4122,139.4130,9.0000 1200 IWButton1");
}

TEST_F(InBrowser, CalculateWaitsForTheTownAndKeepsWhatIsTypedMeanwhile) {
    Pick("IWComboBox2", "Asia");
    Pick("IWComboBox3", "Japan");
    // Set only now, so that the picks that lead up to the test stay quick.
    browser_.SetLatency(800);
    Post([&] {
        browser_.Choose("IWComboBox4", "Tokyo");
        EXPECT_EQ(Text("${document.forms[0].ariaBusy}"), "true") << "the mouse posts at once";
        // Typed while the town's answer is on its way. The answer fills in the coordinates, but
        // its 9.0000 must not replace this 8.
        browser_.Type("IWEdit7", "8");
        for (int click = 0; click < 2; ++click) browser_.Click("//*[@id='IWButton1']");
    });
    EXPECT_EQ(State(), "Asia,Japan,Tokyo 35N4122 139E4130 35.4122,139.4130,8 1200 IWButton1");
    // Both clicks fall into the wait, and together they may make only one picture.
    EXPECT_THAT(site_.List("data/Temp"), SizeIs(1));
}

TEST_F(InBrowser, CalculateDoesNotGoOnPastAnAlert) {
    Pick("IWComboBox2", "Asia");
    browser_.SetLatency(800);
    Post([&] {
        // The next post goes to a session that does not exist, so its answer is an alert. The
        // click that waits for that answer must then be dropped, which the empty folder proves.
        browser_.Evaluate("document.forms[0].action = '/EXEC/ended'");
        browser_.Choose("IWComboBox3", "Japan");
        browser_.Click("//*[@id='IWButton1']");
    });
    EXPECT_THAT(Text("${document.querySelector('[role=alert]').innerText}"),
                HasSubstr("had ended"));
    EXPECT_THAT(site_.List("data/Temp"), IsEmpty());
}

class InBrowserWithoutScript : public InBrowser {
protected:
    InBrowserWithoutScript() : InBrowser(false) {}

    // The button is found by its text. It stands in the page's `noscript` part, so it is there
    // only without scripts.
    void Update() {
        Post([&] { browser_.Click("//button[.='Update']"); });
    }
};

// A choice posts nothing by itself here, and each list is filled from the one before, so an update
// is needed between them. The town needs none, because the button posts it along with the rest.
// Kathmandu's 5.4500 is 5 h 45 min.
TEST_F(InBrowserWithoutScript, AButtonPostsTheChanges) {
    browser_.Choose("IWComboBox2", "Asia");
    Update();
    browser_.Choose("IWComboBox3", "Nepal");
    Update();
    browser_.Choose("IWComboBox4", "Kathmandu");
    Press("IWButton1");
    EXPECT_EQ(Text("${IWEdit7.value} ${IWImageFile1.naturalWidth}"), "5.4500 1200");
}

} // namespace
} // namespace lumvaro
