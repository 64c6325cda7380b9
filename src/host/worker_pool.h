#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "host/descriptor.h"

namespace lumvaro {

/// Runs jobs on its own threads, first come first served, for an event loop that must not wait.
class WorkerPool {
public:
    using Task = std::function<void()>;

    explicit WorkerPool(unsigned thread_count);

    /// `work` runs on a worker and must not throw; `finish` runs afterwards, in `FinishJobs`.
    void Submit(Task work, Task finish);

    /// Readable while there are jobs to finish.
    const Descriptor& JobsDone() const { return jobs_done_; }
    void FinishJobs();

private:
    struct Job {
        Task work;
        Task finish;
    };

    void Work(const std::stop_token& stop);

    Descriptor jobs_done_;
    std::mutex mutex_;
    std::condition_variable_any job_waiting_;
    std::deque<Job> waiting_;
    std::vector<Task> to_finish_;
    std::vector<std::jthread> threads_; // last, so that they stop first
};

} // namespace lumvaro
