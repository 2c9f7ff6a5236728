// One row of the leaderboard: rank, name and score.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace vg {

// Holds references to a row's three texts so that the leaderboard can fill them. A getter yields
// null for a text that was not set, so callers check before writing.
class LeaderboardEntryView final : public Behaviour {
public:
    void Setup(Text& rank, Text& name, Text& score) {
        _rank = Ref<Text>(&rank);
        _name = Ref<Text>(&name);
        _score = Ref<Text>(&score);
    }
    Text* RankText() const { return _rank.Get(); }
    Text* NameText() const { return _name.Get(); }
    Text* ScoreText() const { return _score.Get(); }

private:
    Ref<Text> _rank, _name, _score;
};

}  // namespace vg
