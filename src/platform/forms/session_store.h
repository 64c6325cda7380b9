#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/forms/form.h"
#include "platform/forms/page_version.h"

namespace lumvaro {

/// Gives the time since any fixed moment, and never goes back.
using SessionClock = std::function<std::chrono::milliseconds()>;

/// A request holds on to its session, so a page is never destroyed under it.
struct Session {
    std::string id; // whoever knows it is the visitor
    std::unique_ptr<Form> page;
    PageVersion version;
    std::mutex page_mutex; // requests of one session run one at a time
};

/// The open sessions. Safe on any thread.
class SessionStore {
public:
    SessionStore(std::size_t capacity, std::chrono::milliseconds timeout, SessionClock clock);

    /// A new session for `page`. When the store is full, the oldest session that never posted makes
    /// room; if there is none, the result is null.
    std::shared_ptr<Session> Open(std::unique_ptr<Form> page);

    /// The session, with its idle time starting again; null when it is unknown or has timed out.
    std::shared_ptr<Session> Resume(const std::string& id, bool posting);

    /// Ends the sessions that have timed out.
    void EndIdle();

private:
    struct Entry {
        std::shared_ptr<Session> session;
        std::uint64_t serial;
        std::chrono::milliseconds last_request;
    };

    /// The caller lets go of the result outside the lock, as that destroys a page.
    std::shared_ptr<Session> Remove(const std::string& id);

    const std::size_t capacity_;
    const std::chrono::milliseconds timeout_;
    const SessionClock clock_;

    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    std::map<std::uint64_t, std::string> never_posted_; // ids by serial number, so oldest first
    std::uint64_t next_serial_ = 0;
};

} // namespace lumvaro
