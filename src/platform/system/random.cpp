/*
 * Makes keys straight from the kernel's entropy, and everyday numbers from one generator that the
 * whole process shares under a mutex.
 */
#include "platform/system/random.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <mutex>
#include <random>

#include "platform/system/error.h"

namespace lumvaro {
namespace {

std::mutex generator_mutex;
std::mt19937_64 generator;

} // namespace

std::string SecureToken() {
    std::array<unsigned char, 16> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0) {
        throw Error("The system's secure random generator is not available.");
    }
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string token;
    // High half first: byte 58 adds "3" and "a".
    for (const unsigned char byte : bytes) token += {Digits[byte / 16], Digits[byte % 16]};
    return token;
}

void SeedRandomFromClock() {
    const std::lock_guard lock(generator_mutex);
    generator.seed(std::chrono::system_clock::now().time_since_epoch().count());
}

// `limit` must be at least 1: with 0 the range would run from 0 to -1, which the distribution does
// not allow.
int RandomBelow(int limit) {
    const std::lock_guard lock(generator_mutex);
    return std::uniform_int_distribution(0, limit - 1)(generator);
}

} // namespace lumvaro
