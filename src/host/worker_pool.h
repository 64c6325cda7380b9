#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "host/descriptor.h"

namespace lumvaro {

/// Runs jobs on its own threads, first come first served, for an event loop that must not wait.
class WorkerPool {
public:
    using Task = std::function<void()>;

    explicit WorkerPool(unsigned thread_count);

    /// `work` runs on a worker and must not throw; `finish` runs afterwards, in `FinishJobs`.
    /// Jobs that name the same `lane` run one at a time, and each joins the back of the queue only
    /// when the one before it is done. An empty name is no lane.
    void Submit(std::string lane, Task work, Task finish);

    /// Readable while there are jobs to finish.
    const Descriptor& JobsDone() const { return jobs_done_; }
    void FinishJobs();

private:
    struct Job {
        std::string lane;
        Task work;
        Task finish;
    };

    void Work(const std::stop_token& stop);
    void AdvanceLane(const std::string& lane);

    Descriptor jobs_done_;
    std::mutex mutex_;
    std::condition_variable_any job_waiting_;
    std::deque<Job> waiting_;
    std::unordered_map<std::string, std::deque<Job>> busy_lanes_; // with the jobs held back
    std::vector<Task> to_finish_;
    std::vector<std::jthread> threads_; // last, so that they stop first
};

} // namespace lumvaro
