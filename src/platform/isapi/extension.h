// What a web server and an extension module know of each other: three functions that the module
// exports, and the plain records that they take. No exception crosses in either direction.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lumvaro {

/// Changes whenever a record below does.
inline constexpr std::uint32_t ExtensionInterfaceVersion = 1;

extern "C" {

struct ExtensionVersionInfo {
    // Filled in by the server. The functions can be called on any thread.
    std::uint32_t interface_version;
    void (*log)(const char* message); // for the operator
    std::int64_t (*milliseconds)();   // a clock that never goes back

    // Filled in by the module, and valid until `TerminateExtension`.
    const char* name;
    const char* description;
    const char* published_folder; // where the module writes pictures; ends with "/"
    const char* published_url;    // where its pages expect to find them; ends with "/"
};

struct ExtensionHeader {
    const char* name;
    const char* value;
};

struct ExtensionResponse {
    int status;
    const ExtensionHeader* headers;
    std::size_t header_count;
    const char* body;
    std::size_t body_size;
};

/// One request, valid during one call of `HttpExtensionProc`.
struct ExtensionControlBlock {
    const char* method;
    const char* path;         // as it was sent, without the query
    const char* content_type; // empty when there is none
    const char* body;
    std::size_t body_size;

    /// The module calls it once, with `connection`. The server copies the response.
    void (*respond)(void* connection, const ExtensionResponse* response);
    void* connection;
};

/// The server's first call. False when the module cannot start; it has then logged the cause.
[[gnu::visibility("default")]] bool GetExtensionVersion(ExtensionVersionInfo* info) noexcept;

/// One call for each request, on any number of threads. False when no response could be made.
[[gnu::visibility("default")]] bool HttpExtensionProc(const ExtensionControlBlock* block) noexcept;

/// The server's last call before it unloads the module. No request is running.
[[gnu::visibility("default")]] void TerminateExtension() noexcept;

} // extern "C"

} // namespace lumvaro
