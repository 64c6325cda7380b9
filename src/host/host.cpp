/*
 * Parses the command line, then wires the listening socket, the loaded module and the HTTP server
 * together and runs them until a stop signal. Each request passes from the server through a lambda
 * to the module. Failures while serving arrive as exceptions, which are logged and become the exit
 * status.
 */
#include "host/host.h"

#include <fmt/core.h>
#include <sys/signalfd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>

#include "host/http_server.h"
#include "host/listener.h"
#include "host/loaded_module.h"
#include "host/published_folder.h"

namespace lumvaro {
namespace {

void Log(const char* message) {
    std::fprintf(stderr, "lumvaro-host: %s\n", message);
}

/// Becomes readable on SIGINT or SIGTERM. Threads inherit the mask, so this comes before any.
Descriptor CatchStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Unblocked, either signal would end the process at once instead of waiting in the descriptor.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return Descriptor::Require(signalfd(-1, &signals, SFD_CLOEXEC), "Cannot catch signals");
}

void Serve(const std::string& address, HostClock clock) {
    // A visitor who hangs up, or a picture over the file size limit, is an error and not the end.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    const Descriptor stop = CatchStopSignals();

    Listener listener = Listen(address);
    // The executable's own folder is used, so the working directory does not matter.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const LoadedModule module(folder / "lumvaro.so", Log, clock);
    // The handler refers to `module`, so the server is declared after it and destroyed before it.
    HttpServer server(
        std::move(listener.socket),
        PublishedFolder(module.Info().published_folder, module.Info().published_url),
        [&module](const HttpRequest& request) { return module.Answer(request); }, clock);

    fmt::print("Lumvaro is at {}\n", listener.url);
    // Output to a pipe is buffered, and a program waiting for the address would not see it.
    std::fflush(stdout);
    server.RunUntil(stop);
}

} // namespace

int RunHost(int argc, char** argv, HostClock clock) {
    CLI::App options(
        "Serves Lumvaro over HTTP. The module and its settings, lumvaro.so and "
        "lumvaro.ini, lie beside this program.");
    std::string address = "127.0.0.1:8080";
    options.add_option("--listen", address, "Where to listen; port 0 picks a free one")
        ->type_name("ADDRESS:PORT")
        ->capture_default_str();
    // The macro returns from here by itself, for `--help` as for a bad option.
    CLI11_PARSE(options, argc, argv);

    try {
        Serve(address, clock);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace lumvaro
