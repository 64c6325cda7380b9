#pragma once

#include <string>

#include "platform/system/state_file.h"

namespace lumvaro {

/// The picture name that is remembered from one run to the next, as the first line of
/// "PictureName.ini" in `ProgramFolder`. The page's pictures are not named after it.
struct PictureNameSetting {
    StateFile file;
    std::string PictureFileName = "Picture.bmp";
};

PictureNameSetting LoadPictureNameSetting();

void SavePictureNameSetting(const PictureNameSetting& setting);

} // namespace lumvaro
