/*
 * Keeps one process-wide pointer to the score service, null until UseService sets it, and logs
 * each score before forwarding it.
 */
#include "game/menu/LeaderboardSettings.h"

#include "engine/core/Log.h"
#include "game/menu/IScoreService.h"

namespace vg {

namespace {
IScoreService* service = nullptr;
}

void LeaderboardSettings::UseService(IScoreService* newService) {
    service = newService;
}

IScoreService* LeaderboardSettings::Service() {
    return service;
}

void LeaderboardSettings::AddScore(int value) {
    Log::Info("Score reported: {0}", value);
    if (service)
        service->AddScore(LeaderboardName, value);
}

}  // namespace vg
