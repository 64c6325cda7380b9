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

void WorkerPool::Submit(Task work, Task finish) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back({std::move(work), std::move(finish)});
    job_waiting_.notify_one();
}

void WorkerPool::FinishJobs() {
    eventfd_t count = 0;
    if (eventfd_read(jobs_done_.Get(), &count) != 0) return;

    std::unique_lock lock(mutex_);
    const std::vector<Task> finishers = std::exchange(to_finish_, {});
    lock.unlock();
    for (const Task& finish : finishers) finish();
}

void WorkerPool::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (job_waiting_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        job.work();
        lock.lock();
        to_finish_.push_back(std::move(job.finish));
        eventfd_write(jobs_done_.Get(), 1);
    }
}

} // namespace lumvaro
