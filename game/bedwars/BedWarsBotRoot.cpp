/*
 * Finishes the bots of a match whose teams and block grid already stand. Compose picks the
 * nicknames, wraps the match's grid for the path finder, points the bots' path requesters at it,
 * and then runs one shared composition over the bots. It works on the bot and island pairs of the
 * BedWars root, so that root has to be composed first. The grid wrapper is a member because it is
 * handed out as a plain pointer.
 */
#include "game/bedwars/BedWarsBotRoot.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/services/Localization.h"
#include "engine/services/paths/PathRequester.h"
#include "game/bedwars/BedWarsRoot.h"
#include "game/bedwars/IBedWarsTeamList.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/bots/BedWarsBot.h"
#include "game/bots/BedWarsBotComposition.h"
#include "game/bots/BlockGridVoxels.h"

namespace vg {

// Built on the first call and shared afterwards; the keys must match the language names the
// localization service reports.
const std::map<std::string, BedWarsBotRoot::Language>& BedWarsBotRoot::Languages() {
    static const std::map<std::string, Language> languages{{"Language/Russian", Language::RU},
                                                           {"Language/English", Language::EN}};
    return languages;
}

// Defined here because the header only forward declares BlockGridVoxels, and destroying the
// unique_ptr needs the complete type.
BedWarsBotRoot::BedWarsBotRoot() = default;
BedWarsBotRoot::~BedWarsBotRoot() = default;

std::vector<std::string> BedWarsBotRoot::NicknamesFor(const std::string& language, BotNicknamesList* list) {
    std::string name = language.empty() ? "Language/Russian" : language;
    auto it = Languages().find(name);
    // The list is tested before it is used, so a null list gives no names.
    if (it == Languages().end() || !list)
        return {};
    return list->Nicknames(it->second);
}

void BedWarsBotRoot::Compose() {
    BedWarsRoot* root = _parts.bedWarsRoot;
    // TeamList() is null until BedWarsRoot::Compose has run, so a wrong order of the two roots
    // stops here.
    if (!root || !root->GetBlocksCommunication() || !root->TeamList())
        throw InvalidOperationException("BedWarsBotRoot needs the BedWars root composed before it");
    const EngineContext& context = scene().Context();
    // 1-2: the names of the interface language.
    std::vector<std::string> nicknames = NicknamesFor(
        context.localization ? context.localization->CurrentLanguage() : "", _parts.nicknamesList);

    // The bots walk by the path finder over the match's own grid.
    _voxels = std::make_unique<BlockGridVoxels>(root->GetBlocksCommunication()->Grid());
    // A bot whose character has no PathRequester is skipped. The grid wrapper is created before
    // this loop, since its address is what gets passed.
    for (const auto& [bot, island] : root->BotIslands())
        if (auto* requester = bot->CombatCharacter().gameObject().GetComponent<PathRequester>())
            requester->Setup(context.pathFinder, _voxels.get());

    // 3-4: the composition, and every bot in the order the BedWars root entered them.
    if (!context.random)
        throw NullReferenceException("BedWarsBotRoot needs the scene's random source");
    // One local composition serves the whole loop below.
    BedWarsBotComposition composition(root->BotIslands(), nicknames, *root->GetBlocksCommunication(),
                                      _parts.predefinedPaths, _parts.middleIsland, _parts.teamIslands,
                                      _parts.sideIslands, _parts.middleIslandPoints, *root->TeamList(),
                                      *context.random);
    for (const auto& [bot, island] : root->BotIslands())
        composition.ComposeBot(bot->BotComposer());
}

}  // namespace vg
