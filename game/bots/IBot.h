// A bot as its spawner and composition see it: its composer and its combat character.
#pragma once

namespace vg {

class CombatCharacter;

template <typename TComposer>
class IBot {
public:
    virtual ~IBot() = default;
    virtual TComposer& BotComposer() const = 0;
    virtual vg::CombatCharacter& CombatCharacter() const = 0;
};

}  // namespace vg
