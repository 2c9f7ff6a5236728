// A panel per BedWars team in the corner of the screen: its colour, whether its bed stands, and its
// members (all of them while the bed stands, the living ones after).
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class BedWarsTeam;
class Image;
class Text;
struct UiSprite;

class BedWarsTeamsView final : public Behaviour {
public:
    struct TeamInfo {
        BedWarsTeam* Team = nullptr;
        Image* Background = nullptr;
        Text* AliveCharactersText = nullptr;
    };

    // Scene data.
    void Setup(std::shared_ptr<UiSprite> aliveTeamBackground, std::shared_ptr<UiSprite> deadTeamBackground,
               const std::vector<TeamInfo>& teams);

    void Update() override;

private:
    struct Entry {
        Ref<BedWarsTeam> team;
        Ref<Image> background;
        Ref<Text> text;
    };
    std::shared_ptr<UiSprite> _aliveTeamBackground;
    std::shared_ptr<UiSprite> _deadTeamBackground;
    std::vector<Entry> _teams;
};

}  // namespace vg
