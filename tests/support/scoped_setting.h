#pragma once

#include <type_traits>
#include <utility>

namespace lumvaro {

/// Changes a process-wide setting until the end of the scope.
template <typename Value>
class ScopedSetting {
public:
    ScopedSetting(Value& setting, std::type_identity_t<Value> value)
        : setting_(setting), before_(std::exchange(setting, std::move(value))) {}
    ~ScopedSetting() { setting_ = before_; }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    Value& setting_;
    Value before_;
};

} // namespace lumvaro
