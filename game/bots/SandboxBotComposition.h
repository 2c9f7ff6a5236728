// Composes spawned Sandbox bots with the mode's grid door and teams, and gives each a name from
// the list (no name twice; none once the list has run out).
#pragma once

#include <string>
#include <vector>

#include "game/bots/BotComposition.h"
#include "game/bots/SandboxBotComposer.h"

namespace vg {

class Random;

class SandboxBotComposition final : public BotComposition<SandboxBotComposer> {
public:
    // All borrowed from the Sandbox, which outlives its bots.
    SandboxBotComposition(BlocksCommunication& blocksCommunication, ISandboxTeamList& teamList,
                          std::vector<std::string> nicknames, Random& random);

protected:
    void InitializeBotComposer(SandboxBotComposer& composer) override;

private:
    BlocksCommunication& _blocksCommunication;
    ISandboxTeamList& _teamList;
    std::vector<std::string> _nicknames;
    Random& _random;
};

}  // namespace vg
