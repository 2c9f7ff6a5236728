/*
 * Tracks two indexes into its skins: the current one, which is on show, and the chosen one, which
 * the player has settled on. Next and Previous move only the current index, ChoseCurrentSkin
 * copies it to the chosen one and stores its id, and EnableChosenSkin goes back. Setup must come
 * before Start, which shows the first skin. Third-person parts are hidden separately, by scale.
 */
#include "game/skins/SkinList.h"

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/frame/settings/SaveFacade.h"

namespace vg {

void SkinList::Setup(Settings settings) {
    if (settings.skins.empty())
        throw ArgumentOutOfRangeException("skins");
    if (settings.currentSkinIndex < 0 || settings.currentSkinIndex >= static_cast<int>(settings.skins.size()))
        throw ArgumentOutOfRangeException("currentSkinIndex");
    // Members change only after both checks, so a throwing Setup leaves the list as it was.
    _saveKey = std::move(settings.saveKey);
    _skins = std::move(settings.skins);
    _partsThirdPerson = std::move(settings.partsThirdPerson);
    _currentSkinIndex = settings.currentSkinIndex;
    _chosenSkinIndex = _currentSkinIndex;
}

void SkinList::Start() {
    if (_skins.empty())
        throw InvalidOperationException("Need initialize");
    std::string chosenId = CurrentSkinId();
    _chosenSkinIndex = _currentSkinIndex;
    if (!_saveKey.empty() && SaveFacade::HasKey(_saveKey)) {
        const std::string stored = SaveFacade::GetString(_saveKey, chosenId);
        // The id is stored rather than the index, so reordering skins keeps the choice. If no skin
        // matches, the index from Setup stands.
        if (stored != chosenId)
            for (size_t i = 0; i < _skins.size(); ++i)
                if (_skins[i].Id() == stored) {
                    chosenId = stored;
                    _currentSkinIndex = _chosenSkinIndex = static_cast<int>(i);
                    break;
                }
    }
    EnableSkinBy(chosenId);
    // Needs the parts at full scale: a zero set earlier by DisablePartsThirdPerson would be
    // recorded as the default.
    RecordDefaultScales();
}

void SkinList::RecordDefaultScales() {
    _defaultScales.clear();
    // A destroyed part still gets an entry, so both vectors keep matching indexes.
    for (Ref<GameObject>& part : _partsThirdPerson)
        _defaultScales.push_back(part ? part->transform().LocalScale() : Vector3::One());
}

void SkinList::Next() {
    // Wraps past the end: with three skins, 2 goes to (2+1) % 3 = 0.
    _currentSkinIndex = (_currentSkinIndex + 1) % static_cast<int>(_skins.size());
    ShowCurrent();
}

void SkinList::Previous() {
    const int count = static_cast<int>(_skins.size());
    // Adding the count keeps the left side from going negative, as % would then give a negative
    // index: with three skins, 0 goes to (0-1+3) % 3 = 2.
    _currentSkinIndex = (_currentSkinIndex - 1 + count) % count;
    ShowCurrent();
}

void SkinList::ChoseCurrentSkin() {
    _chosenSkinIndex = _currentSkinIndex;
    if (!_saveKey.empty())
        SaveFacade::SetString(_saveKey, CurrentSkinId());
}

void SkinList::ChooseRandomSkin() {
    Random* random = scene().Context().random;
    if (!random)
        throw InvalidOperationException("Need initialize");
    _chosenSkinIndex = random->Range(0, static_cast<int>(_skins.size()));
    EnableChosenSkin();
}

void SkinList::EnableChosenSkin() {
    _currentSkinIndex = _chosenSkinIndex;
    ShowCurrent();
}

void SkinList::ShowCurrent() {
    EnableSkinBy(CurrentSkinId());
}

// Changes only what is drawn, not the indexes. An id that no skin has hides them all.
void SkinList::EnableSkinBy(const std::string& id) {
    // Disable first, so renderers two skins share stay on for the one shown.
    for (Skin& skin : _skins)
        if (skin.Id() != id)
            skin.Disable();
    for (Skin& skin : _skins)
        if (skin.Id() == id)
            skin.Enable();
}

// Uses scale instead of the active flag, so hiding parts never disturbs which skin objects are
// switched on.
void SkinList::DisablePartsThirdPerson() {
    for (Ref<GameObject>& part : _partsThirdPerson)
        if (part)
            part->transform().SetLocalScale(Vector3::Zero());
}

void SkinList::EnablePartsThirdPerson() {
    // Before Start has recorded the scales this loop does nothing.
    for (size_t i = 0; i < _partsThirdPerson.size() && i < _defaultScales.size(); ++i)
        if (_partsThirdPerson[i])
            _partsThirdPerson[i]->transform().SetLocalScale(_defaultScales[i]);
}

}  // namespace vg
