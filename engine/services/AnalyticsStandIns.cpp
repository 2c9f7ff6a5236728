#include "engine/services/AnalyticsStandIns.h"

#include <fstream>
#include <future>

#include "engine/services/MainThreadQueue.h"

namespace vg {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

namespace {
std::string Describe(const std::string& name, const AnalyticsParameters& parameters) {
    std::string line = name;
    for (const auto& [key, value] : parameters)
        line += " " + key + "=" + value;
    return line;
}
}  // namespace

AnalyticsRecord::AnalyticsRecord(std::string logFile) : _logFile(std::move(logFile)) {}

void AnalyticsRecord::Write(const std::string& service, const std::string& line) {
    std::lock_guard lock(_mutex);
    std::string entry = service + ": " + line;
    _lines.push_back(entry);
    if (!_logFile.empty()) {
        std::ofstream out(_logFile, std::ios::app);
        if (out)
            out << entry << '\n';
    }
}

std::vector<std::string> AnalyticsRecord::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

SecondAnalyticsService::SecondAnalyticsService(AnalyticsRecord& record, MainThreadQueue& mainThread,
                                               DependencyStatus answer)
    : _record(record), _mainThread(mainThread), _answer(answer) {}

SecondAnalyticsService::~SecondAnalyticsService() {
    Join();
}

void SecondAnalyticsService::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> continuation) {
    _record.Write("second", "CheckAndFixDependenciesAsync");
    DependencyStatus answer = _answer;
    MainThreadQueue* mainThread = &_mainThread;
    // The answer is heard in the next frame whatever the thread's timing: runs repeat exactly.
    std::promise<void> checked;
    mainThread->RunWhenDone(checked.get_future(), [answer, continuation = std::move(continuation)] {
        if (continuation)
            continuation(answer);
    });
    _workers.emplace_back([checked = std::move(checked)]() mutable { checked.set_value(); });
}

void SecondAnalyticsService::Join() {
    for (auto& w : _workers)
        if (w.joinable())
            w.join();
    _workers.clear();
}

void SecondAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    _collection = enabled;
    _record.Write("second", std::string("SetAnalyticsCollectionEnabled ") + (enabled ? "true" : "false"));
}

void SecondAnalyticsService::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    _record.Write("second", Describe(name, parameters));
}

void MobileAnalyticsService::Activate() {
    _activated = true;
    _record.Write("mobile", "Activate");
}

void MobileAnalyticsService::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
    _record.Write("mobile", Describe(name, parameters));
}

}  // namespace vg
