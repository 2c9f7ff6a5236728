// A leaderboard service the game reports scores to; a real one plugs in behind this.
#pragma once

#include <string>

namespace vg {

class IScoreService {
public:
    virtual ~IScoreService() = default;
    virtual void OpenLeaderboard(const std::string& leaderboardName, int topCount) = 0;
    virtual bool Authorized() const = 0;
    virtual void Authorize() = 0;
    virtual void AddScore(const std::string& leaderboardName, int value) = 0;
};

}  // namespace vg
