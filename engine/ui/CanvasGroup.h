// Opacity and interaction switches for a whole branch of the interface: alpha multiplies down,
// interactable and blocks-raycasts hold only while every group above allows them.
#pragma once

#include "engine/core/Mathf.h"
#include "engine/scene/Component.h"

namespace vg {

class GameObject;

class CanvasGroup final : public Behaviour {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // An invisible group that still blocks raycasts swallows the pointer.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on);

    // Whether the groups on obj and above let its widgets be used.
    static bool AllowsInteraction(const GameObject& obj);

    // Alpha and raycast blocking shape what the interface draws and hits.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace vg
