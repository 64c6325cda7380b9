/*
 * Loads and saves one remembered picture name, using the same `StateFile` for both.
 */
#include "map/picture_name.h"

#include "core/app_path.h"

namespace lumvaro {

PictureNameSetting LoadPictureNameSetting() {
    PictureNameSetting setting = {StateFile(ProgramFolder() + "PictureName.ini")};
    if (const auto& content = setting.file.Content()) {
        // Without a line break the search gives `npos`, and the whole content is the name.
        setting.PictureFileName = content->substr(0, content->find_first_of("\r\n"));
    }
    return setting;
}

void SavePictureNameSetting(const PictureNameSetting& setting) {
    setting.file.WriteBack(setting.PictureFileName + "\r\n");
}

} // namespace lumvaro
