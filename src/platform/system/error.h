#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lumvaro {

/// A failure that has been put into words twice: `what()` is for the operator and may name paths,
/// `PublicMessage()` may be shown to anyone.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : Error(message, message) {}
    Error(const std::string& message, const std::string& public_message)
        : std::runtime_error(message), public_message_(public_message) {}

    const char* PublicMessage() const noexcept { return public_message_.what(); }

private:
    std::runtime_error public_message_; // unlike a string, it is copied without throwing
};

/// "Cannot <action> <path>: <reason>". The public message names the file without its folder.
class FileError : public Error {
public:
    FileError(std::string_view action, std::string_view path, std::string_view reason);
    /// The reason is the system's text for `error_number`.
    FileError(std::string_view action, std::string_view path, int error_number);
};

} // namespace lumvaro
