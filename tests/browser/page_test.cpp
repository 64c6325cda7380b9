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

class InBrowser : public Test {
protected:
    explicit InBrowser(bool page_scripts = true) : browser_(page_scripts) {
        site_.Start();
        browser_.Open("http://127.0.0.1:" + std::to_string(site_.Port()));
    }

    void TearDown() override { EXPECT_EQ(site_.Stop(), 0) << site_.Host().Output(); }

    std::string Text(const std::string& expression) {
        return browser_.Evaluate("`" + expression + "`");
    }

    void Post(const std::function<void()>& action) {
        browser_.AwaitNewPage(action);
        EXPECT_EQ(browser_.Evaluate(LayoutFaults), "");
    }
    void Pick(const std::string& list, const std::string& item) {
        Post([&] { browser_.Choose(list, item); });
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
    EXPECT_EQ(Text("${[IWEdit1, IWComboBox12, IWEdit6, IWComboBox13, IWEdit7, IWComboBox14].map(c "
                   "=> c.value)}"),
              "33.5204,1,151.1226,0,11.0000,0");
    EXPECT_EQ(Text("${document.querySelector('[autofocus]').id}"), "IWComboBox4");

    Press("IWButton1");
    const std::string picture =
        "${IWImageFile1.naturalWidth} shown at ${IWImageFile1.width}x${IWImageFile1.height}, top "
        "${IWImageFile1.offsetTop}";
    EXPECT_EQ(Text(picture), "1200 shown at 1200x600, top 248");
    EXPECT_EQ(Text("${IWRectangle1.innerText}"), "Jan. 20, 1988 01:15 PM");

    Press("IWCheckBox1");
    EXPECT_EQ(Text(picture), "1200 shown at 1200x600, top 93");
    EXPECT_EQ(Text("${IWEdit5.value} ${document.querySelectorAll('select').length}"),
              "Your Name 0");
    Press("IWCheckBox1");
    EXPECT_EQ(Text(picture), "1200 shown at 1200x600, top 248");

    browser_.Type("IWEdit1", "95");
    Press("IWButton1");
    EXPECT_THAT(Text("${document.querySelector('[role=alert]').innerText}"),
                HasSubstr("Latitude: \"95\""));
    EXPECT_EQ(Text("${IWEdit1.value} ${document.images.length}"), "95 0");
}

TEST_F(InBrowser, EveryRegionsListFitsBetweenItsNeighbours) {
    const auto regions = browser_.Evaluate("[...IWComboBox2.options].slice(1).map(o => o.text)");
    EXPECT_GE(regions.size(), 7);
    for (const auto& region : regions) {
        SCOPED_TRACE(region.get<std::string>());
        Pick("IWComboBox2", region);
    }
}

class InBrowserWithoutScript : public InBrowser {
protected:
    InBrowserWithoutScript() : InBrowser(false) {}

    void Update() {
        Post([&] { browser_.Click("//button[.='Update']"); });
    }
};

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
