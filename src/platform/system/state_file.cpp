#include "platform/system/state_file.h"

#include <utility>

#include "platform/system/error.h"
#include "platform/system/files.h"

namespace lumvaro {

StateFile::StateFile(std::string path) : path_(std::move(path)) {
    try {
        if (FileExists(path_)) content_ = ReadFile(path_);
    } catch (const FileError&) {
        unreadable_ = true;
    }
}

void StateFile::WriteBack(std::string_view content) const {
    if (unreadable_) return;
    try {
        ReplaceFile(path_, content);
    } catch (const FileError&) {
        // The file keeps its old content, and at shut-down there is nobody left to tell.
    }
}

} // namespace lumvaro
