// The engine's log: information and error lines, to stderr and to any listeners.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Format.h"

namespace vg {

enum class LogLevel { Info, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Info(const std::string& message);
    static void Error(const std::string& message);
    template <typename... Args>
    static void Info(const std::string& pattern, const Args&... args) {
        Info(Format(pattern, args...));
    }
    template <typename... Args>
    static void Error(const std::string& pattern, const Args&... args) {
        Error(Format(pattern, args...));
    }

    // Listeners see every entry; the returned id removes the listener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Silences the stderr echo (tests that provoke errors on purpose).
    static void SetEcho(bool echo);
};

// Records log entries while alive; for tests and tools.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    bool Contains(const std::string& text, LogLevel level) const;
    bool Contains(const std::string& text) const;
    int CountErrors() const;

private:
    int _id;
    std::vector<LogEntry> _entries;
};

}  // namespace vg
