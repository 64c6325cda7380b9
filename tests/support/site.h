#pragma once

#include <csignal>
#include <optional>
#include <string>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace lumvaro {

/// An installation of its own: the built host, module and data, and the shipped settings.
class Site : public TempFolder {
public:
    explicit Site(const std::string& host_program = "lumvaro-host");

    /// Runs the host on a free port of the loopback address, without waiting for it.
    ChildProcess& Launch();
    /// `Launch`, and waits until it serves.
    void Start();
    /// Gives the host's exit status.
    int Stop(int signal = SIGTERM) { return host_->Finish(signal); }

    int Port() const { return port_; }
    const ChildProcess& Host() const { return *host_; }

private:
    std::optional<ChildProcess> host_;
    int port_ = 0;
};

} // namespace lumvaro
