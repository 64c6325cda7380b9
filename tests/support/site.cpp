/*
 * Builds a runnable installation in a temporary folder and starts the host in it. The host writes
 * its address to its output, from which Start learns the port.
 */
#include "support/site.h"

#include <filesystem>

namespace lumvaro {

Site::Site(const std::string& host_program) {
    namespace fs = std::filesystem;
    fs::copy(BIN_FOLDER + host_program, Path("lumvaro-host"));
    fs::create_symlink(BIN_FOLDER "lumvaro.so", Path("lumvaro.so"));
    fs::copy(SETTINGS_FILE, Path());
    fs::copy(DATA_FOLDER, Path("data"));
    fs::create_directory(Path("data/Temp"));
}

ChildProcess& Site::Launch() {
    // Port 0 lets the system pick a free one. A host from an earlier launch is killed first, as
    // emplace destroys it.
    return host_.emplace(std::vector<std::string>{Path("lumvaro-host"), "--listen", "127.0.0.1:0"},
                         Path());
}

void Site::Start() {
    port_ = std::stoi(Launch().AwaitOutput("http://127.0.0.1:"));
}

} // namespace lumvaro
