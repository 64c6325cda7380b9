/*
 * Decides whether a post is to be applied, by its version first and, when that differs, by a hash
 * of its fields.
 */
#include "platform/forms/page_version.h"

#include <algorithm>

namespace lumvaro {
namespace {

std::size_t Fingerprint(const FormPost& post) {
    std::string fields;
    // The zero bytes keep "ab", "c" apart from "a", "bc".
    for (const auto& [name, value] : post) fields.append(name + '\0').append(value + '\0');
    return std::hash<std::string>()(fields);
}

} // namespace

PageVersion::Verdict PageVersion::Admit(const FormPost& post) {
    const std::size_t fingerprint = Fingerprint(post);
    if (const auto field = post.find(FieldName); field != post.end() && field->second != Text()) {
        const bool seen = std::ranges::find(recent_, fingerprint) != recent_.end();
        return seen ? Verdict::Repeated : Verdict::Outdated;
    }
    // Wraps around: at version 32, slot 0 is overwritten.
    recent_[number_++ % recent_.size()] = fingerprint;
    return Verdict::Current;
}

} // namespace lumvaro
