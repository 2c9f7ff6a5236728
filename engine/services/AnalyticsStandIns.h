// Stand-ins for the two analytics services: they record what each service would receive
// (in memory and, when given a file, as lines of a local file) instead of sending it anywhere.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vg {

class MainThreadQueue;

// What the second service's dependency check can answer.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

// Shared by both stand-ins: an ordered record of calls.
class AnalyticsRecord {
public:
    explicit AnalyticsRecord(std::string logFile = "");
    void Write(const std::string& service, const std::string& line);
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex _mutex;
    std::string _logFile;
    std::vector<std::string> _lines;
};

using AnalyticsParameters = std::map<std::string, std::string>;

class SecondAnalyticsService {
public:
    SecondAnalyticsService(AnalyticsRecord& record, MainThreadQueue& mainThread,
                           DependencyStatus answer = DependencyStatus::Available);
    ~SecondAnalyticsService();
    SecondAnalyticsService(const SecondAnalyticsService&) = delete;
    SecondAnalyticsService& operator=(const SecondAnalyticsService&) = delete;

    // Checks and repairs the service's dependencies off the main thread; the continuation runs on the
    // main thread (at the start of a later frame) with the status.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    void SetAnalyticsCollectionEnabled(bool enabled);
    bool CollectionEnabled() const { return _collection; }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {});
    // Waits for checks under way (shutdown, tests).
    void Join();

private:
    AnalyticsRecord& _record;
    MainThreadQueue& _mainThread;
    DependencyStatus _answer;
    bool _collection = false;
    std::vector<std::thread> _workers;
};

class MobileAnalyticsService {
public:
    explicit MobileAnalyticsService(AnalyticsRecord& record) : _record(record) {}
    void Activate();
    bool Activated() const { return _activated; }
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters = {});

private:
    AnalyticsRecord& _record;
    bool _activated = false;
};

}  // namespace vg
