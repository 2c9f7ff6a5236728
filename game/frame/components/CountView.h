// A "count/maximum" label whose colour turns to the limit colour once the maximum is reached
// (the Sandbox bot count), with a container that can be shown or hidden.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace vg {

class CountView final : public Behaviour {
public:
    struct Parts {
        Text* countText = nullptr;
        GameObject* container = nullptr;
        Color regularColor = Color::White();
        Color limitColor = Color::Red();
    };
    explicit CountView(Parts parts)
        : _countText(parts.countText),
          _container(parts.container),
          _regularColor(parts.regularColor),
          _limitColor(parts.limitColor) {}

    void Initialize(int maxCount) { _maxCount = maxCount; }
    void SetCount(int value);
    void SetActive(bool active);
    int Count() const { return _count; }
    int MaxCount() const { return _maxCount; }

private:
    Ref<Text> _countText;
    Ref<GameObject> _container;
    Color _regularColor;
    Color _limitColor;
    int _maxCount = 0;
    int _count = 0;
};

}  // namespace vg
