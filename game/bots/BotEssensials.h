// The one bag through which a bot's behaviour tasks act for it (attack, stop) and tell friend from
// foe. Fixed when made.
#pragma once

namespace vg {

class IBotInputMimic;
class ITeamList;

class BotEssensials final {
public:
    // Both borrowed: the bot's composer owns the mimic, the mode root the team list.
    BotEssensials(IBotInputMimic& inputMimic, const ITeamList& teamList)
        : _inputMimic(inputMimic), _teamList(teamList) {}

    IBotInputMimic& InputMimic() const { return _inputMimic; }
    const ITeamList& TeamList() const { return _teamList; }

private:
    IBotInputMimic& _inputMimic;
    const ITeamList& _teamList;
};

}  // namespace vg
