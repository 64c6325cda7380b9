#include "core/number_reading.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/text.h"

namespace lumvaro {
namespace {

/// Walks over a number's text, from behind its leading blanks.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {
        while (Take(" ")) continue;
    }

    bool AtEnd() const { return next_ == text_.size(); }
    std::string_view Rest() const { return text_.substr(next_); }
    int Position() const { return static_cast<int>(next_) + 1; }

    /// Steps over the next character if it is one of `choices`.
    bool Take(std::string_view choices) {
        if (AtEnd() || choices.find(text_[next_]) == std::string_view::npos) return false;
        ++next_;
        return true;
    }

    /// Steps over a sign. True for a minus.
    bool TakeSign() { return !Take("+") && Take("-"); }

    /// False when there was none.
    bool TakeDigits() {
        const std::size_t start = next_;
        while (Take("0123456789")) continue;
        return next_ > start;
    }

    /// The digits in `base`, as far as their value stays within `limit`.
    std::optional<std::uint32_t> TakeNumber(int base, std::uint64_t limit) {
        std::optional<std::uint32_t> number;
        for (unsigned digit = 0; !AtEnd(); ++next_) {
            const char* const character = &text_[next_];
            if (std::from_chars(character, character + 1, digit, base).ec != std::errc()) break;
            const std::uint64_t longer = std::uint64_t{number.value_or(0)} * base + digit;
            if (longer > limit) break;
            number = static_cast<std::uint32_t>(longer);
        }
        return number;
    }

    bool TakeHexPrefix() {
        if (Rest().starts_with("0x") || Rest().starts_with("0X")) ++next_;
        return Take("$xX");
    }

private:
    std::string_view text_;
    std::size_t next_ = 0;
};

std::optional<int> ScanInteger(Scanner& scanner) {
    const bool negative = scanner.TakeSign();
    const std::uint64_t decimal_limit = std::uint64_t{std::numeric_limits<int>::max()} + negative;
    const auto magnitude = scanner.TakeHexPrefix()
                               ? scanner.TakeNumber(16, std::numeric_limits<std::uint32_t>::max())
                               : scanner.TakeNumber(10, decimal_limit);
    if (!magnitude || !scanner.AtEnd()) return std::nullopt;
    return static_cast<int>(negative ? 0U - *magnitude : *magnitude);
}

std::optional<double> ScanReal(Scanner& scanner) {
    const bool negative = scanner.TakeSign();
    if (scanner.AtEnd()) return std::nullopt;
    const std::string_view number = scanner.Rest();

    scanner.TakeDigits();
    if (scanner.Take(".")) scanner.TakeDigits();
    bool negative_exponent = false;
    if (scanner.Take("Ee")) {
        negative_exponent = scanner.TakeSign();
        if (!scanner.TakeDigits()) return std::nullopt;
    }
    if (!scanner.AtEnd()) return std::nullopt;

    // A mantissa without digits, and a number too small for a double, leave this at 0.
    double magnitude = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range && !negative_exponent) return std::nullopt;
    return negative ? -magnitude : magnitude;
}

/// Stores the number that `scan` finds in `text`, or else the error position.
template <typename Number>
bool Read(std::string_view text, Number& value, std::optional<Number> (*scan)(Scanner&)) {
    Scanner scanner(text);
    const std::optional<Number> number = scan(scanner);
    value = number.value_or(scanner.Position());
    return number.has_value();
}

} // namespace

bool StrToIntTrim(std::string_view text, int& value) {
    return Read(TrimTrailingBlanks(text), value, ScanInteger);
}

bool StrToExtComma(std::string_view text, double& value) {
    return Read(ReplaceFirst(",", ".", TrimTrailingBlanks(text)), value, ScanReal);
}

bool StrToDoubleComma(std::string_view text, double& value) {
    double number = 0;
    if (!StrToExtComma(text, number)) return false;
    value = number;
    return true;
}

bool StrToRealDef(std::string_view text, double& value, double fallback) {
    // A text with both a point and a comma ends up with two points, and fails as it should.
    if (Read(ReplaceFirst(",", ".", text), value, ScanReal)) return true;
    value = fallback;
    return false;
}

} // namespace lumvaro
