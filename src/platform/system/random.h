// Two sources of chance that must not be mixed up. Both are safe on any thread.
#pragma once

#include <string>

namespace lumvaro {

/// 128 bits from the system's secure generator, as 32 hexadecimal digits: fit to be a key.
std::string SecureToken();

/// Seeds the process-wide pseudo-random generator from the clock.
void SeedRandomFromClock();

/// A pseudo-random number from 0 to `limit` - 1. Predictable, so never a key.
int RandomBelow(int limit);

} // namespace lumvaro
