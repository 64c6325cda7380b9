/*
 * Turns a UTF-8 name into plain ASCII with ICU's Latin-ASCII rules, or gives the caller's fallback
 * when that fails to yield a usable name.
 */
#include "ascii_name.h"

#include <unicode/translit.h>

#include <algorithm>
#include <memory>

#include "platform/system/error.h"

namespace lumvaro {
namespace {

std::unique_ptr<icu::Transliterator> LatinToAscii() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance("Latin-ASCII", UTRANS_FORWARD, status));
    // ICU reports failure through `status`, so it is checked before the transliterator is used.
    if (U_FAILURE(status)) {
        throw Error(std::string("ICU cannot take the accents off names: ") + u_errorName(status));
    }
    return transliterator;
}

} // namespace

std::string AsciiName(const std::string& name, const std::string& fallback) {
    // Built once, on the first call, and kept. If building throws, the next call tries again.
    static const auto transliterator = LatinToAscii();
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
    transliterator->transliterate(text);
    std::string plain;
    text.toUTF8String(plain);
    // "Zürich" becomes "Zurich" and passes, while Cyrillic letters are left as they are and lead
    // to the fallback. The byte is unsigned because a signed one above 0x7F would be negative and
    // pass.
    const bool ascii = std::ranges::all_of(plain, [](unsigned char byte) { return byte < 0x80; });
    return ascii && !plain.empty() ? plain : fallback;
}

} // namespace lumvaro
