#pragma once

#include "host/clock.h"

namespace lumvaro {

/// The whole program: loads "lumvaro.so" from beside the executable and serves it until SIGINT or
/// SIGTERM. Gives the exit status.
int RunHost(int argc, char** argv, HostClock clock);

} // namespace lumvaro
