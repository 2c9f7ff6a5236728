// The light button over a dynamite block: shown while the player stands next to it; pressed, it
// lights the fuse and counts the seconds left in its place.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/blocks/dynamite/Dynamite.h"

namespace vg {

class DynamiteActivateView final : public Behaviour {
public:
    DynamiteActivateView(Button* activeButton, Dynamite* dynamite, Text* time, Image* icon)
        : _activeButton(activeButton), _dynamite(dynamite), _time(time), _icon(icon) {}

    float CurrentTime() const { return _currentTime; }
    bool Listening() const { return _listener.Active(); }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override;

    // The object placed inside a dynamite block: the dynamite with its explosion, this view, the
    // trigger volume around the block and the button over it.
    static Template::Builder Recipe();

private:
    static bool IsTarget(const Collider& other);
    void Click();
    void Detach();

    Ref<Button> _activeButton;
    Ref<Dynamite> _dynamite;
    Ref<Text> _time;
    Ref<Image> _icon;
    float _currentTime = 0;
    // Held while the player stands next to the block.
    Subscription _listener;
};

}  // namespace vg
