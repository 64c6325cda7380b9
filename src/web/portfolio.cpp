#include "web/portfolio.h"

#include <algorithm>
#include <string_view>

#include "core/app_path.h"

namespace lumvaro {
namespace {

/// A line ends with CR LF, CR or LF, and the text with a zero.
std::vector<std::string> SplitLines(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find_first_of("\r\n"), text.size());
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

} // namespace

TPortfolio::TPortfolio()
    : file_(ProgramFolder() + "Portfolio.pdl"), lines_(SplitLines(file_.Content().value_or(""))) {}

void TPortfolio::Save() const {
    std::string text;
    for (const std::string& line : lines_) text += line + "\r\n";
    file_.WriteBack(text);
}

} // namespace lumvaro
