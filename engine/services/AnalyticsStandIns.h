// Stand-ins for the two analytics services: they record what each service would receive
// (in memory and, when given a file, as lines of a local file) instead of sending it anywhere.
//
// Each call is one line of JSON, in call order, with its keys in this order:
//   {"service":"mobile","call":"ReportEvent","event":"MinutesSpentObby","parameters":{"Time":1}}
//   {"service":"second","call":"LogEvent","event":"level_end",
//    "parameters":{"level_name":"Obby","success":"true"}}
//   {"service":"second","call":"SetAnalyticsCollectionEnabled","value":true}
//   {"service":"mobile","call":"Activate"}
// "parameters" appears only on events that carry some, in the order they were given; a value is
// a JSON string or a whole number, as the game passed it.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <variant>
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

// A parameter value as the services take them: text or a whole number.
using AnalyticsValue = std::variant<std::string, int>;
// In the order given; a service sees them so.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// Shared by both stand-ins: an ordered record of calls.
class AnalyticsRecord {
public:
    explicit AnalyticsRecord(std::string logFile = "");
    // `line` is one JSON object, written as it stands.
    void Write(const std::string& line);
    // Every line written, in order.
    std::vector<std::string> Lines() const;
    const std::string& LogFile() const { return _logFile; }

private:
    mutable std::mutex _mutex;
    std::string _logFile;
    std::vector<std::string> _lines;
};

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
