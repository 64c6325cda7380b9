#pragma once

#include <memory>

namespace lumvaro {

template <typename Object, auto Release>
struct Releaser {
    void operator()(Object* object) const { Release(object); }
};

/// Owns an object of a C library, which `Release` frees.
template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Object, Release>>;

} // namespace lumvaro
