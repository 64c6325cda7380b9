#pragma once

#include <string>

#include "host/descriptor.h"

namespace lumvaro {

struct Listener {
    Descriptor socket;
    std::string url; // with the port that it really has
};

/// `address` is like "127.0.0.1:8080", "localhost:8080" or "[::1]:8080". Throws when it is not, or
/// when it cannot be had.
Listener Listen(const std::string& address);

} // namespace lumvaro
