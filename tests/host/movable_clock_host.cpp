// The host, with its clock ahead by the seconds in the file "clock" of its working folder.

#include <fstream>

#include "host/host.h"

namespace {

std::int64_t MovedClock() {
    std::int64_t seconds = 0;
    std::ifstream("clock") >> seconds;
    return lumvaro::SteadyMilliseconds() + 1000 * seconds;
}

} // namespace

int main(int argc, char** argv) {
    return lumvaro::RunHost(argc, argv, MovedClock);
}
