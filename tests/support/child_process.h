#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace lumvaro {

/// A program that runs in `folder`, in a process group of its own that ends with this object.
class ChildProcess {
public:
    /// `command[0]` is looked up in PATH.
    ChildProcess(std::vector<std::string> command, const std::string& folder);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// All that it has written so far, errors included.
    std::string Output() const;

    /// Waits for a whole line with `text` in it, and gives the rest of that line.
    /// Throws when the program ends first, or takes half a minute.
    std::string AwaitOutput(const std::string& text) const;

    pid_t Id() const { return id_; }

    /// Sends `signal` unless it is 0, and waits. Gives the exit status, or minus the fatal signal.
    int Finish(int signal = 0);

private:
    std::string output_file_;
    pid_t id_;
};

} // namespace lumvaro
