// One part of a character's look (hair, body, legs, hat) with its interchangeable skins: shows
// one, remembers the chosen one under its own saved key, and names the parts that only third
// person draws.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/skins/Skin.h"

namespace vg {

class Random;

class SkinList final : public Behaviour {
public:
    struct Settings {
        // Empty for a list nobody's choice is kept for (a bot's).
        std::string saveKey;
        std::vector<Skin> skins;
        std::vector<Ref<GameObject>> partsThirdPerson;
        int currentSkinIndex = 0;
    };
    // Scene data, before the first frame. A list needs at least one skin and an index inside it.
    void Setup(Settings settings);

    // Restores the stored choice (an id no skin has is ignored) and records the parts' scales.
    void Start() override;

    void Next();
    void Previous();
    void ChoseCurrentSkin();
    // A uniform draw from the scene's seeded source; nothing is stored (bots).
    void ChooseRandomSkin();
    void EnableChosenSkin();
    void EnablePartsThirdPerson();
    void DisablePartsThirdPerson();
    void EnableSkinBy(const std::string& id);

    bool CurrentSkinChosen() const { return _currentSkinIndex == _chosenSkinIndex; }
    int CurrentSkinIndex() const { return _currentSkinIndex; }
    int ChosenSkinIndex() const { return _chosenSkinIndex; }
    const std::string& SaveKey() const { return _saveKey; }
    const std::vector<Skin>& Skins() const { return _skins; }
    const std::string& CurrentSkinId() const { return _skins[static_cast<size_t>(_currentSkinIndex)].Id(); }

private:
    void ShowCurrent();
    void RecordDefaultScales();

    std::string _saveKey;
    std::vector<Skin> _skins;
    std::vector<Ref<GameObject>> _partsThirdPerson;
    std::vector<Vector3> _defaultScales;
    int _currentSkinIndex = 0;
    int _chosenSkinIndex = 0;
};

}  // namespace vg
