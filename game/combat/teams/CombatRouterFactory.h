// Builds the combat router of a mode from the mode-wide objects its root holds; the combat root asks
// for its router without knowing the mode.
#pragma once

#include <memory>

namespace vg {

class GameObject;
class Hand;
class ICameraMovement;
class ICombatAnimation;
class ICombatCharacter;
class ICombatRouter;
class IInput;
class IMagazine;
class ISoundSource;

class CombatRouterFactory {
public:
    CombatRouterFactory(IInput& input, Hand& hand, GameObject& attackButton, GameObject& zoomButton)
        : _input(input), _hand(hand), _attackButton(attackButton), _zoomButton(zoomButton) {}
    virtual ~CombatRouterFactory() = default;
    virtual std::unique_ptr<ICombatRouter> Create(IMagazine& magazine, ICombatCharacter& combatCharacter,
                                                  ICameraMovement& cameraMovement,
                                                  ICombatAnimation& combatAnimation,
                                                  ISoundSource& swordSwingSoundSource) = 0;

protected:
    IInput& _input;
    Hand& _hand;
    GameObject& _attackButton;
    GameObject& _zoomButton;
};

}  // namespace vg
