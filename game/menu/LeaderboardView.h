// The leaderboard's list of ranked rows and the player's own standing, filled by a score service;
// the rows go when the view is disabled.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace vg {

class LeaderboardEntryView;
class Text;
class Transform;

class LeaderboardView final : public Behaviour {
public:
    struct Parts {
        // Builds an object carrying a set-up LeaderboardEntryView.
        TemplatePtr entryTemplate;
        Transform* container = nullptr;
        Text* playerRank = nullptr;
        Text* playerScore = nullptr;
        std::string playerRankTranslateKey = "LeaderboardRank";
        std::string playerScoreTranslateKey = "LeaderboardScore";
    };
    void Setup(Parts parts);

    // For the score service: one more row, under the container.
    LeaderboardEntryView* AddEntry(int rank, const std::string& name, int score);
    const std::vector<Ref<LeaderboardEntryView>>& Views() const { return _views; }

    void OnDisable() override;

private:
    std::vector<Ref<LeaderboardEntryView>> _views;
    TemplatePtr _entryTemplate;
    Ref<GameObject> _container;
    Ref<Text> _playerRank, _playerScore;
    std::string _playerRankTranslateKey, _playerScoreTranslateKey;
};

}  // namespace vg
