/*
 * Runs a tool on two paths and turns whatever standard exception ends it into a message and an
 * exit status.
 */
#include "tool.h"

#include <fmt/core.h>

#include <exception>

namespace lumvaro {

int RunTool(int argc, char** argv, const char* usage,
            void (*tool)(const std::string& input, const std::string& output)) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: {} {}\n", argv[0], usage);
        // Tells wrong usage from a failed run, which returns 1.
        return 2;
    }
    try {
        tool(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[0], error.what());
        return 1;
    }
}

} // namespace lumvaro
