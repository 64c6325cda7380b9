#pragma once

#include <string>

namespace lumvaro {

/// The `main` of a tool that reads one path and writes another. `usage` names the two.
int RunTool(int argc, char** argv, const char* usage,
            void (*tool)(const std::string& input, const std::string& output));

} // namespace lumvaro
