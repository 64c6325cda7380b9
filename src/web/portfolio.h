#pragma once

#include <string>
#include <vector>

#include "platform/system/state_file.h"

namespace lumvaro {

/// The lines of "Portfolio.pdl" in `ProgramFolder`. The module carries them from start-up to
/// shut-down and changes none.
class TPortfolio {
public:
    /// Empty when the file is missing or cannot be read.
    TPortfolio();

    /// Ends every line with CR LF, and creates the file if it was missing.
    void Save() const;

private:
    StateFile file_;
    std::vector<std::string> lines_;
};

} // namespace lumvaro
