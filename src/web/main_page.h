#pragma once

#include <memory>

#include "atlas/towns.h"
#include "engine/chart_record.h"
#include "map/map_file.h"
#include "map/map_towns.h"
#include "web/birth_chart.h"
#include "web/main_page_controls.h"
#include "web/settings.h"

namespace lumvaro {

/// The module's one page. Each visitor has their own, with its own atlas and chart.
class TformMain : public MainPageControls {
public:
    /// `settings` must outlive the page. An atlas, a map town list or a world map that cannot be
    /// read is a `FileError`.
    explicit TformMain(const ModuleSettings& settings);

    /// Of the last "Calculate!".
    const TChartRec& Chart() const { return FChart; }

private:
    void IWAppFormCreate();
    void InitControls();
    void WarnOfDamagedLists();

    void IWComboBox2Change(); // region
    void IWComboBox3Change(); // country
    void IWComboBox4Change(); // town
    void IWButton1Click();    // "Calculate!"
    void IWCheckBox1Click();  // "to Print"

    TBirthRec ReadDate();
    TBirthRec ReadBirth();
    std::string Refusal(BirthField field) const;
    Bitmap DrawPicture() const;
    void ShowPicture(const Bitmap& picture);

    const ModuleSettings& settings_;
    std::string FDataFolder; // the one that the atlas was found in
    T_Towns FTowns;
    std::shared_ptr<const MapTownList> FMapTowns;
    TMapFile FMap;
    TChartRec FChart;
};

} // namespace lumvaro
