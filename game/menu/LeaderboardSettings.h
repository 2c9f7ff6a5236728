// Which leaderboard scores go to and the one way game code reports points. This build talks to no
// score service: with none installed a report is only logged.
#pragma once

#include <string>

namespace vg {

class IScoreService;

class LeaderboardSettings {
public:
    LeaderboardSettings() = delete;

    static constexpr const char* LeaderboardName = "VoxelgardScore";
    static constexpr int TopCount = 10;

    // Borrowed: the service must outlive its use here; nullptr uninstalls it.
    static void UseService(IScoreService* service);
    static IScoreService* Service();

    // Logs "Score reported: {value}" and hands the points to the service, if any.
    static void AddScore(int value);
};

}  // namespace vg
