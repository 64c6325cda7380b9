/*
 * Decides which house system a chart at a given latitude gets, asking the user where the settings
 * say so; a choice overwrites the shared `HouseSystem`.
 */
#include "engine/high_latitude.h"

#include <cmath>

namespace lumvaro {

void ChooseHighLatitudeHouseSystem() {
    if (!ShowAfterPolarDialog) return;
    const TDD_AfterPolar dialog;
    const int item = ShowAfterPolarDialog(dialog).value_or(-1);
    if (item >= 0 && item < std::ssize(dialog.ListBox1)) {
        HouseSystem = static_cast<THouseSystem>(hsEqualFromAscendant + item);
    }
}

THouseSystem HouseSystemAt(double latitude) {
    const bool works_everywhere = HouseSystem >= hsEqualFromAscendant && HouseSystem <= hsWholeSign;
    if (std::abs(latitude) > PolarLatitude && !works_everywhere) {
        if (PolarFallback == pfTwelveEastPoints) return hsTwelveEastPoints;
        if (PolarFallback == pfAsk) ChooseHighLatitudeHouseSystem();
    }
    // Read only now, because the dialog may just have changed it; after Cancel it is the old
    // system.
    return HouseSystem;
}

} // namespace lumvaro
