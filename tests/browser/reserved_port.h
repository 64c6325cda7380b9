#pragma once

#include "host/descriptor.h"

namespace lumvaro {

/// A port that is free in both IPv4 and IPv6, and goes only to a server that asks for it by number.
/// ChromeDriver, left to choose, looks at IPv6 alone and gives up when IPv4 has that port in use.
class ReservedPort {
public:
    ReservedPort();

    /// 0 on a machine without IPv6, where a server's own choice is safe.
    int Number() const { return number_; }

private:
    Descriptor socket_;
    int number_ = 0;
};

} // namespace lumvaro
