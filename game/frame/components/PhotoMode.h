// Scene data for taking store pictures (which panels, model and skins to hide or vary, and the
// keys for it); it does nothing in the game.
#pragma once

#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace vg {

class SkinList;

class PhotoMode final : public Behaviour {
public:
    Ref<GameObject> _panelUI;
    Ref<GameObject> _mobileUI;
    Ref<GameObject> _characterModel;
    std::vector<const SkinList*> _skinLists;
    KeyCode _hideUI = KeyCode::None;
    KeyCode _hideMobileUI = KeyCode::None;
    KeyCode _stopTime = KeyCode::None;
    KeyCode _hideCharacterModel = KeyCode::None;
    KeyCode _randomizeSkin = KeyCode::None;
};

}  // namespace vg
