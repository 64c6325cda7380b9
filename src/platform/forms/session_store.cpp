/*
 * Keeps sessions in a table by id, next to an ordered map of those that have not posted, from
 * which a full store picks one to drop. One mutex guards both, and `Remove` takes a session out of
 * both. What it returns is kept until the mutex is free.
 */
#include "platform/forms/session_store.h"

#include <utility>
#include <vector>

#include "platform/system/random.h"

namespace lumvaro {

SessionStore::SessionStore(std::size_t capacity, std::chrono::milliseconds timeout,
                           SessionClock clock)
    : capacity_(capacity), timeout_(timeout), clock_(std::move(clock)) {}

std::shared_ptr<Session> SessionStore::Open(std::unique_ptr<Form> page) {
    auto session = std::make_shared<Session>();
    session->id = SecureToken();
    session->page = std::move(page);

    // Declared before the lock, so it is destroyed after the unlock; the other order could run a
    // page's destructor under the mutex.
    std::shared_ptr<Session> displaced;
    const std::lock_guard lock(mutex_);
    if (entries_.size() >= capacity_) {
        if (never_posted_.empty()) return nullptr;
        displaced = Remove(never_posted_.begin()->second);
    }
    const std::uint64_t serial = next_serial_++;
    entries_.emplace(session->id, Entry{session, serial, clock_()});
    never_posted_.emplace(serial, session->id);
    return session;
}

std::shared_ptr<Session> SessionStore::Resume(const std::string& id, bool posting) {
    const std::chrono::milliseconds now = clock_();
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(id);
    if (found == entries_.end() || now - found->second.last_request >= timeout_) return nullptr;

    Entry& entry = found->second;
    entry.last_request = now;
    if (posting) never_posted_.erase(entry.serial);
    return entry.session;
}

void SessionStore::EndIdle() {
    const std::chrono::milliseconds now = clock_();
    std::vector<std::shared_ptr<Session>> ended;
    const std::lock_guard lock(mutex_);
    for (auto next = entries_.begin(); next != entries_.end();) {
        // Steps on before `Remove`, which invalidates the iterator to the entry it extracts.
        const auto& [id, entry] = *next++;
        if (now - entry.last_request >= timeout_) ended.push_back(Remove(id));
    }
}

std::shared_ptr<Session> SessionStore::Remove(const std::string& id) {
    // `id` may be the string inside `never_posted_`, so it is used before the erase. It must name
    // an entry, or the node is empty.
    auto node = entries_.extract(id);
    never_posted_.erase(node.mapped().serial);
    return std::move(node.mapped().session);
}

} // namespace lumvaro
