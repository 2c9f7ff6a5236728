// Composes the BedWars bots once the BedWars root has built the teams and the blocks: each bot gets
// its team's island, a name in the interface language, the map's islands and routes, and its tree.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/bots/BotNicknamesList.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class BedWarsRoot;
class BlockGridVoxels;
class PredefinedPathObject;

class BedWarsBotRoot final : public CompositeRoot {
public:
    using Language = BotNicknamesList::Language;

    struct Parts {
        BedWarsRoot* bedWarsRoot = nullptr;
        // Data the scene outlives; may be null for a match without names.
        BotNicknamesList* nicknamesList = nullptr;
        std::vector<PredefinedPathObject*> predefinedPaths;
        GameObject* middleIsland = nullptr;
        // The BedWars teams' own objects, so that a bot's island is left out of its enemies'.
        std::vector<GameObject*> teamIslands;
        std::vector<GameObject*> sideIslands;
        std::vector<Transform*> middleIslandPoints;
    };

    BedWarsBotRoot();
    ~BedWarsBotRoot() override;

    void Setup(Parts parts) { _parts = std::move(parts); }
    void Compose() override;

    // The interface language's names: "Language/Russian" without a current language, none for a
    // language the list has no names in.
    static std::vector<std::string> NicknamesFor(const std::string& language, BotNicknamesList* list);
    // Interface language names to the name lists.
    static const std::map<std::string, Language>& Languages();

private:
    Parts _parts;
    // The bots' path finder reads the match's live grid through this.
    std::unique_ptr<BlockGridVoxels> _voxels;
};

}  // namespace vg
