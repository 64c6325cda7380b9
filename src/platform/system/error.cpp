/*
 * Words a file failure twice in one pattern, with the native path for the operator and with the
 * file's name alone for the public. An error number is first turned into text and then goes the
 * same way.
 */
#include "platform/system/error.h"

#include <system_error>

#include "platform/system/paths.h"

namespace lumvaro {
namespace {

std::string Describe(std::string_view action, const std::string& file, std::string_view reason) {
    return "Cannot " + std::string(action) + " " + file + ": " + std::string(reason) + ".";
}

} // namespace

FileError::FileError(std::string_view action, std::string_view path, std::string_view reason)
    : Error(Describe(action, NativePath(path), reason),
            Describe(action, FileNamePart(path), reason)) {}

FileError::FileError(std::string_view action, std::string_view path, int error_number)
    : FileError(action, path, std::generic_category().message(error_number)) {}

} // namespace lumvaro
