/*
 * Loads a shared library, finds its entry points and starts it, then passes it each request as a
 * control block. The module answers by calling `CopyResponse`, which fills a local variable of
 * `Answer` through an untyped pointer. Without a response, or when the module reports failure, the
 * result is a 500.
 */
#include "host/loaded_module.h"

#include <dlfcn.h>

#include <new>
#include <optional>
#include <span>
#include <stdexcept>

namespace lumvaro {
namespace {

/// For what `dlopen` and `dlsym` give. No other thread exists yet.
void* Require(void* found) {
    if (found == nullptr) throw std::runtime_error(dlerror()); // NOLINT(concurrency-mt-unsafe)
    return found;
}

template <typename Function>
Function Export(void* library, const char* name) {
    return reinterpret_cast<Function>(Require(dlsym(library, name)));
}

// Is called from inside the module, whose frames no exception should cross.
void CopyResponse(void* destination, const ExtensionResponse* response) noexcept {
    try {
        HttpResponse copy = {response->status, {}, {response->body, response->body_size}};
        for (const auto& [name, value] : std::span(response->headers, response->header_count)) {
            copy.headers.emplace_back(name, value);
        }
        *static_cast<std::optional<HttpResponse>*>(destination) = std::move(copy);
    } catch (const std::bad_alloc&) {
        // The request is left without a response, which `Answer` reports.
    }
}

} // namespace

// `library_` is declared first, so it is set before the lookups that use it, and is unloaded if a
// later step throws. `RTLD_NOW` makes an unresolved function fail here and not during a request.
LoadedModule::LoadedModule(const std::string& path, void (*log)(const char*), HostClock clock)
    : library_(Require(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)), dlclose),
      serve_(Export<decltype(serve_)>(library_.get(), "HttpExtensionProc")),
      terminate_(Export<decltype(terminate_)>(library_.get(), "TerminateExtension")),
      info_{ExtensionInterfaceVersion, log, clock} {
    const auto start =
        Export<decltype(&GetExtensionVersion)>(library_.get(), "GetExtensionVersion");
    // Throwing here skips the destructor, so a module that did not start is unloaded without a
    // call to `terminate_`.
    if (!start(&info_)) throw std::runtime_error(path + " did not start.");
}

LoadedModule::~LoadedModule() {
    // The library is still loaded here, as members are destroyed only after this body.
    terminate_();
}

HttpResponse LoadedModule::Answer(const HttpRequest& request) const {
    std::optional<HttpResponse> response;
    // The block borrows from `request` and `response`, so the module must not use it after
    // `serve_` returns.
    const ExtensionControlBlock block = {
        .method = request.method.c_str(),
        .path = request.path.c_str(),
        .content_type = request.content_type.c_str(),
        .body = request.body.data(),
        .body_size = request.body.size(),
        .respond = CopyResponse,
        .connection = &response,
    };
    if (!serve_(&block) || !response) return PlainResponse(500, "The request could not be served.");
    return std::move(*response);
}

} // namespace lumvaro
