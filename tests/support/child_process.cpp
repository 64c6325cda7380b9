/*
 * Runs a program in a child process, collects its output in a file and ends its whole process
 * group. The constructor forks, AwaitOutput polls the file, and Finish signals the group and reaps
 * the program. Finish also sets id_ to 0, after which the destructor has nothing to kill and
 * another Finish throws.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/system/files.h"

namespace lumvaro {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& folder)
    : output_file_(folder + "output.log") {
    // The file has to exist before the fork, because the child opens it without O_CREAT.
    WriteFile(output_file_, "");
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

    id_ = fork();
    if (id_ < 0) throw std::runtime_error("Cannot start " + command[0]);
    if (id_ == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL); // the program ends with a test that crashes
        const int output = open(output_file_.c_str(), O_WRONLY | O_APPEND);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        if (chdir(folder.c_str()) == 0) execvp(arguments[0], arguments.data());
        _exit(127);
    }
    // Parent and child both set the group, so it exists for Finish whichever of them runs first.
    setpgid(id_, id_);
}

ChildProcess::~ChildProcess() {
    if (id_ != 0) Finish(SIGKILL);
}

std::string ChildProcess::Output() const {
    return ReadFile(output_file_);
}

std::string ChildProcess::AwaitOutput(const std::string& text) const {
    siginfo_t ended{};
    for (int attempt = 0; attempt < 3000 && ended.si_pid == 0; ++attempt) {
        // Asking before reading gives the output of a program that has just ended one last look.
        // WNOWAIT leaves it for Finish to reap.
        waitid(P_PID, id_, &ended, WEXITED | WNOHANG | WNOWAIT);
        const std::string output = Output();
        const std::size_t start = output.find(text);
        if (const std::size_t end = output.find('\n', start); end != std::string::npos) {
            return output.substr(start + text.size(), end - start - text.size());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("No \"" + text + "\" in the output:\n" + Output());
}

int ChildProcess::Finish(int signal) {
    if (id_ == 0) throw std::logic_error("The program has ended already.");
    kill(-id_, signal);
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace lumvaro
