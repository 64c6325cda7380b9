#pragma once

#include <memory>
#include <string>

#include "host/clock.h"
#include "host/http_message.h"
#include "platform/isapi/extension.h"

namespace lumvaro {

/// An extension module from its loading and start to its termination and unloading.
class LoadedModule {
public:
    /// Throws when the library cannot be loaded, is no such module, or does not start.
    LoadedModule(const std::string& path, void (*log)(const char*), HostClock clock);
    ~LoadedModule();

    const ExtensionVersionInfo& Info() const { return info_; }

    /// Safe on any thread.
    HttpResponse Answer(const HttpRequest& request) const;

private:
    std::unique_ptr<void, int (*)(void*)> library_;
    decltype(&HttpExtensionProc) serve_;
    decltype(&TerminateExtension) terminate_;
    ExtensionVersionInfo info_;
};

} // namespace lumvaro
