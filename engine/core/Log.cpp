/*
 * Writes log lines to stderr and hands them to registered listeners. All entry points share one
 * state guarded by its mutex: a write copies the listener list and the echo flag under the lock,
 * then prints and calls the listeners after letting it go. LogCapture is itself such a listener,
 * registered from its construction to its destruction.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace vg {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool echo = true;
};
LogState& State() {
    // Built on first use, so logging works even while other globals are still being constructed.
    static LogState state;
    return state;
}
void Write(LogLevel level, const std::string& message) {
    LogState& s = State();
    std::vector<std::pair<int, Log::Listener>> listeners;
    bool echo;
    {
        // The mutex is not recursive, so a listener that logs or adds a listener would deadlock if
        // called under this lock. Changes made during a write count from the next one.
        std::lock_guard lock(s.mutex);
        listeners = s.listeners;
        echo = s.echo;
    }
    if (echo) {
        std::fprintf(stderr, "[%s] %s\n", level == LogLevel::Info ? "info" : "error", message.c_str());
    }
    LogEntry entry{level, message};
    for (auto& [id, listener] : listeners)
        listener(entry);
}
}  // namespace

void Log::Info(const std::string& message) {
    Write(LogLevel::Info, message);
}
void Log::Error(const std::string& message) {
    Write(LogLevel::Error, message);
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& l) { return l.first == id; });
}

void Log::SetEcho(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

LogCapture::LogCapture() {
    // The callback keeps this object's address, so the object must stay where it was built.
    _id = Log::AddListener([this](const LogEntry& e) { _entries.push_back(e); });
}
LogCapture::~LogCapture() {
    Log::RemoveListener(_id);
}

bool LogCapture::Contains(const std::string& text, LogLevel level) const {
    for (const auto& e : _entries)
        if (e.level == level && e.message.find(text) != std::string::npos)
            return true;
    return false;
}
bool LogCapture::Contains(const std::string& text) const {
    return Contains(text, LogLevel::Info) || Contains(text, LogLevel::Error);
}
int LogCapture::CountErrors() const {
    int n = 0;
    for (const auto& e : _entries)
        n += e.level == LogLevel::Error;
    return n;
}

}  // namespace vg
