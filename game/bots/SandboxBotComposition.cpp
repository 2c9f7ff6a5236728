/*
 * Hands each new bot composer the shared grid access, the team list and a drawn name, which it
 * needs before composing its bot.
 */
#include "game/bots/SandboxBotComposition.h"

#include "game/bots/BotNicknamesList.h"

namespace vg {

SandboxBotComposition::SandboxBotComposition(BlocksCommunication& blocksCommunication,
                                             ISandboxTeamList& teamList, std::vector<std::string> nicknames,
                                             Random& random)
    : _blocksCommunication(blocksCommunication),
      _teamList(teamList),
      _nicknames(std::move(nicknames)),
      _random(random) {}

void SandboxBotComposition::InitializeBotComposer(SandboxBotComposer& composer) {
    composer.Initialize(_blocksCommunication, _teamList);
    // The list is this object's own copy, so drawing names never shortens the caller's.
    composer.SetNickname(BotNicknamesList::Draw(_nicknames, _random));
}

}  // namespace vg
