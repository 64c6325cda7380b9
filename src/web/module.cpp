// The module's three exports, its start-up and its shut-down.

#include <optional>

#include "atlas/time_zone_table.h"
#include "map/picture_name.h"
#include "platform/forms/isapi_request.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "web/main_page.h"
#include "web/portfolio.h"
#include "web/server_controller.h"
#include "web/settings.h"

namespace lumvaro {
namespace {

/// What is read from `ProgramFolder` at start-up, in this order, and written back in the reverse.
struct ProgramFiles {
    PictureNameSetting picture_name = LoadPictureNameSetting();
    T_TZ TZTable = LoadDefaultTimeZones();
    TPortfolio Portfolio;

    // `TZTable` is only read, so it has no line here. The body runs before the members are
    // destroyed, so both values are still whole when they are written.
    ~ProgramFiles() {
        Portfolio.Save();
        SavePictureNameSetting(picture_name);
    }
};

/// The settings lie beside the library, and are named like it.
std::string SettingsFile() {
    const std::string library = LibraryPath();
    // The error is thrown while `Service` is being built, so it travels through `Start` and ends
    // as a reported failure in `GetExtensionVersion`.
    if (library.empty()) throw Error("ISAPI version must be a library.");
    return WithExtension(library, ".ini");
}

/// What lives from `GetExtensionVersion` to `TerminateExtension`.
struct Service {
    // Two of the lambdas capture `this`, so a `Service` must stay at the address where it was
    // built. The clock is captured by value, and `server` is not needed after construction.
    explicit Service(const ExtensionVersionInfo& server)
        : log(server.log),
          application(
              TIWServerController(), [this] { return std::make_unique<TformMain>(settings); },
              [now = server.milliseconds] { return std::chrono::milliseconds(now()); },
              [this](const std::string& message) { log(message.c_str()); }) {}

    // Declared first, so it is read before anything else is built and outlives `application`,
    // whose lambdas use both `settings` and `log`.
    const ModuleSettings settings = ReadSettings(SettingsFile());
    decltype(ExtensionVersionInfo::log) log;
    WebApplication application;
};

std::unique_ptr<ProgramFiles> program_files; // until the module is unloaded
std::optional<Service> service;

// If the service fails to start, `service` stays empty while `program_files` remains. The two
// `TempFolder` pointers lead into the settings held by `service`, so they end with it.
void Start(ExtensionVersionInfo& info) {
    program_files = std::make_unique<ProgramFiles>();
    service.emplace(info);
    info.name = service->application.Controller().AppName.c_str();
    info.description = service->application.Controller().Description.c_str();
    info.published_folder = service->settings.TempFolder.c_str();
    info.published_url = service->settings.TempFolderURL.c_str();
}

// The server's log comes first, so the message is kept even if the file cannot be written. A
// second failure goes to the log alone, as nothing may be thrown from here.
void ReportStartError(const ExtensionVersionInfo& server, const char* message) noexcept {
    server.log(message);
    try {
        AppendToFile(WithExtension(ExecutablePath(), ".err"),
                     "Error: " + std::string(message) + "\r\n");
    } catch (const std::exception& error) {
        server.log(error.what());
    }
}

} // namespace

bool GetExtensionVersion(ExtensionVersionInfo* info) noexcept {
    // Checked before any other field is used. A mismatch is refused without a log entry.
    if (info->interface_version != ExtensionInterfaceVersion) return false;
    try {
        Start(*info);
        return true;
    } catch (const std::exception& error) {
        // `service` is empty after a failed start, so the log has to come from `info`.
        ReportStartError(*info, error.what());
        return false;
    }
}

bool HttpExtensionProc(const ExtensionControlBlock* block) noexcept {
    // Empty before a successful start, after a failed one and after `TerminateExtension`.
    if (!service) return false;
    try {
        ServeIsapiRequest(service->application, *block);
        return true;
    } catch (const std::exception& error) {
        service->log(error.what());
        return false;
    }
}

void TerminateExtension() noexcept {
    // Does nothing if the start failed. `program_files` stays, and is written back only when it is
    // destroyed.
    service.reset();
}

} // namespace lumvaro
