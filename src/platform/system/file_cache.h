#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/system/files.h"

namespace lumvaro {

/// What was made from a file, made once for each version of it and shared by all who ask.
/// Safe on any thread.
template <typename T>
class FileCache {
public:
    /// `load(path)` gives a `std::shared_ptr` to the `T`. Its failure is not remembered: the next
    /// call tries again.
    template <typename Load>
    std::shared_ptr<const T> Get(const std::string& path, Load load) {
        const FileStamp stamp = StampOf(path);
        const std::lock_guard lock(mutex_);
        Entry& entry = entries_[path];
        if (!entry.value || entry.stamp != stamp) entry = {stamp, load(path)};
        return entry.value;
    }

private:
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const T> value;
    };

    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

} // namespace lumvaro
