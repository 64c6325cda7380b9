/*
 * Jobs pass from `Submit` through a queue to a worker, and their `finish` tasks come back to the
 * caller of `FinishJobs`, with an event counter as the signal. One mutex guards the queue, the
 * lanes and the finished list, and is released while tasks run.
 */
#include "host/worker_pool.h"

#include <sys/eventfd.h>

namespace lumvaro {

WorkerPool::WorkerPool(unsigned thread_count)
    : jobs_done_(
          Descriptor::Require(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "Cannot start the workers")) {
    while (threads_.size() < thread_count) {
        threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

void WorkerPool::Submit(std::string lane, Task work, Task finish) {
    Job job = {std::move(lane), std::move(work), std::move(finish)};
    const std::lock_guard lock(mutex_);
    if (!job.lane.empty()) {
        const auto [busy, was_free] = busy_lanes_.try_emplace(job.lane);
        // An entry means that a job of this lane is queued or running, so this one is held back
        // and no worker is woken.
        if (!was_free) return busy->second.push_back(std::move(job));
    }
    waiting_.push_back(std::move(job));
    job_waiting_.notify_one();
}

void WorkerPool::FinishJobs() {
    eventfd_t count = 0;
    // The read fails when the counter is zero. It resets the counter before the list is taken, so
    // a job that ends in between costs at most one empty round, and none is missed.
    if (eventfd_read(jobs_done_.Get(), &count) != 0) return;

    std::unique_lock lock(mutex_);
    const std::vector<Task> finishers = std::exchange(to_finish_, {});
    lock.unlock();
    // The lock is released, so a task may call `Submit`.
    for (const Task& finish : finishers) finish();
}

void WorkerPool::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still returns true while jobs wait, so the queue is emptied before
    // the thread ends.
    while (job_waiting_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        job.work();
        lock.lock();
        AdvanceLane(job.lane);
        to_finish_.push_back(std::move(job.finish));
        eventfd_write(jobs_done_.Get(), 1);
    }
}

/// Nobody is woken, as the worker that calls it is about to look for a job itself.
void WorkerPool::AdvanceLane(const std::string& lane) {
    const auto busy = busy_lanes_.find(lane);
    if (busy == busy_lanes_.end()) return;
    std::deque<Job>& held = busy->second;
    if (held.empty()) {
        busy_lanes_.erase(busy);
    } else {
        waiting_.push_back(std::move(held.front()));
        held.pop_front();
    }
}

} // namespace lumvaro
