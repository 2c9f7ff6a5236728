/*
 * Turns each analytics call into one line of JSON and hands it to a shared AnalyticsRecord, which
 * keeps it in memory and may append it to a file. Call begins a line, and EventLine adds the
 * event's name and parameters to it. The dependency check also involves a worker thread and the
 * MainThreadQueue: the worker fulfils a promise, and the queue runs the continuation. The services
 * hold the record and the queue by reference, so both must outlive them.
 */
#include "engine/services/AnalyticsStandIns.h"

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>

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
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "UnavailableOther";
}

namespace {

// An ordered_json keeps keys as inserted; a plain json would sort them and put "call" before
// "service".
nlohmann::ordered_json Call(const char* service, const char* call) {
    nlohmann::ordered_json line;
    line["service"] = service;
    line["call"] = call;
    return line;
}

std::string EventLine(const char* service, const char* call, const std::string& name,
                      const AnalyticsParameters& parameters) {
    nlohmann::ordered_json line = Call(service, call);
    line["event"] = name;
    if (!parameters.empty()) {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        // The visit keeps the variant's type, so an int becomes a JSON number. A repeated name
        // keeps one key, with the later value.
        for (const auto& parameter : parameters)
            std::visit([&values, &parameter](const auto& v) { values[parameter.first] = v; },
                       parameter.second);
        line["parameters"] = std::move(values);
    }
    // Names come from the game, but a bad byte must not cost the record its line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

AnalyticsRecord::AnalyticsRecord(std::string logFile) : _logFile(std::move(logFile)) {}

void AnalyticsRecord::Write(const std::string& entry) {
    // Held across both the push and the append, so that concurrent callers' lines have the same
    // order in memory and in the file.
    std::lock_guard lock(_mutex);
    _lines.push_back(entry);
    if (!_logFile.empty()) {
        // Opened and closed for each entry, so nothing stays in a buffer between calls. If the
        // file cannot be opened, the entry is kept in memory only.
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

// Destroying a std::thread that is still joinable ends the program, so the workers are joined
// first.
SecondAnalyticsService::~SecondAnalyticsService() {
    Join();
}

void SecondAnalyticsService::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> continuation) {
    _record.Write(Call("second", "CheckAndFixDependenciesAsync").dump());
    // The lambda captures this copy and not the service, because it may run after the service is
    // gone.
    DependencyStatus answer = _answer;
    MainThreadQueue* mainThread = &_mainThread;
    // The answer is heard in the next frame whatever the thread's timing: runs repeat exactly.
    std::promise<void> checked;
    // The future is taken before the promise moves into the worker below, since a moved-from
    // promise has no state to give.
    mainThread->RunWhenDone(checked.get_future(), [answer, continuation = std::move(continuation)] {
        if (continuation)
            continuation(answer);
    });
    _workers.emplace_back([checked = std::move(checked)]() mutable { checked.set_value(); });
}

// Clearing the list makes a second call harmless, as when the destructor follows an explicit Join.
void SecondAnalyticsService::Join() {
    for (auto& w : _workers)
        if (w.joinable())
            w.join();
    _workers.clear();
}

void SecondAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    _collection = enabled;
    nlohmann::ordered_json line = Call("second", "SetAnalyticsCollectionEnabled");
    line["value"] = enabled;
    _record.Write(line.dump());
}

void SecondAnalyticsService::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    _record.Write(EventLine("second", "LogEvent", name, parameters));
}

void MobileAnalyticsService::Activate() {
    _activated = true;
    _record.Write(Call("mobile", "Activate").dump());
}

void MobileAnalyticsService::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
    _record.Write(EventLine("mobile", "ReportEvent", name, parameters));
}

}  // namespace vg
