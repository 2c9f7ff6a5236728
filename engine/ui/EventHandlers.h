// Pointer event data and the handler interfaces interface components implement to receive
// pointer enter, exit, down, up, click, move and drag from the EventSystem.
#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace vg {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    // 0 for the top-most hit of a cast.
    int index = 0;
    bool IsValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    // -1 the mouse, else the finger id.
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    int button = 0;
    int clickCount = 0;
    // Objects under the pointer, pressed by it and dragged by it (handler objects).
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// A press and a release on the same handler object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// The pointer moved while over the object (pressed or not).
class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

namespace ExecuteEvents {

// The first active, enabled behaviour of obj implementing Handler, or null.
template <typename Handler>
Handler* Find(GameObject& obj) {
    for (const auto& c : obj.Components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || b->IsDestroyed() || !b->IsActiveAndEnabled())
            continue;
        if (auto* h = dynamic_cast<Handler*>(b))
            return h;
    }
    return nullptr;
}

// The nearest object from obj upwards that handles the event.
template <typename Handler>
GameObject* GetEventHandler(GameObject* obj) {
    for (Transform* t = obj ? &obj->transform() : nullptr; t; t = t->Parent())
        if (Find<Handler>(t->gameObject()))
            return &t->gameObject();
    return nullptr;
}

// Calls every handler of the event on obj; answers whether there was one.
template <typename Handler, typename Call>
bool Execute(GameObject* obj, Call&& call) {
    if (!obj || obj->IsDestroyed())
        return false;
    bool any = false;
    // Index loop over a snapshot of the list: a handler may add components.
    std::vector<Ref<Behaviour>> targets;
    for (const auto& c : obj->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<Handler*>(b))
            targets.emplace_back(b);
    for (auto& ref : targets) {
        Behaviour* b = ref.Get();
        if (!b || b->IsDestroyed() || !b->IsActiveAndEnabled())
            continue;
        call(*dynamic_cast<Handler*>(b));
        any = true;
    }
    return any;
}

// Execute on the nearest handler from obj upwards; answers the object that handled it.
template <typename Handler, typename Call>
GameObject* ExecuteHierarchy(GameObject* obj, Call&& call) {
    GameObject* target = GetEventHandler<Handler>(obj);
    if (target)
        Execute<Handler>(target, std::forward<Call>(call));
    return target;
}

}  // namespace ExecuteEvents

}  // namespace vg
