#pragma once

#include <chrono>
#include <cstdint>

namespace lumvaro {

/// Milliseconds since any fixed moment. All time-outs of the host and of its module follow it.
using HostClock = std::int64_t (*)();

inline std::int64_t SteadyMilliseconds() {
    return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

} // namespace lumvaro
