#pragma once

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace lumvaro {

/// Owns a file descriptor, or none.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(other.Release()) {}
    ~Descriptor() {
        if (*this) close(number_);
    }

    /// For the result of a system call: a failed one is a `std::system_error`.
    static Descriptor Require(int number, const char* failure) {
        if (number < 0) throw std::system_error(errno, std::generic_category(), failure);
        return Descriptor(number);
    }

    explicit operator bool() const { return number_ >= 0; }
    int Get() const { return number_; }
    int Release() { return std::exchange(number_, -1); }

private:
    int number_;
};

} // namespace lumvaro
