/*
 * Repaints the team panels from the teams' current state on every frame, so it needs no events
 * from them. Setup turns the raw scene pointers into Refs, and Update checks each one before use,
 * so a missing image or text leaves the rest of the panel working.
 */
#include "game/bedwars/BedWarsTeamsView.h"

#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"
#include "game/bedwars/BedWarsTeam.h"

namespace vg {

void BedWarsTeamsView::Setup(std::shared_ptr<UiSprite> aliveTeamBackground,
                             std::shared_ptr<UiSprite> deadTeamBackground,
                             const std::vector<TeamInfo>& teams) {
    _aliveTeamBackground = std::move(aliveTeamBackground);
    _deadTeamBackground = std::move(deadTeamBackground);
    _teams.clear();
    for (const TeamInfo& info : teams)
        _teams.push_back(
            {Ref<BedWarsTeam>(info.Team), Ref<Image>(info.Background), Ref<Text>(info.AliveCharactersText)});
}

void BedWarsTeamsView::Update() {
    for (const Entry& entry : _teams) {
        BedWarsTeam* team = entry.team.Get();
        if (!team)
            continue;
        bool bed = team->HasBed();
        if (Image* background = entry.background.Get()) {
            background->SetSprite(bed ? _aliveTeamBackground : _deadTeamBackground);
            background->SetColor(team->GetColor());
        }
        // With four members and one dead, this reads 4 while the bed stands and 3 once it is gone.
        if (Text* text = entry.text.Get())
            text->SetText(std::to_string(bed ? team->Characters() : team->AliveCharacters()));
    }
}

}  // namespace vg
