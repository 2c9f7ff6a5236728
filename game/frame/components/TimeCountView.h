// A running "mm:ss" clock label (course timer): counts scaled frame time while active; Stop
// freezes it.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace vg {

class TimeCountView final : public Behaviour {
public:
    explicit TimeCountView(Text* count = nullptr) : _count(count) {}

    float Value() const { return _currentTime; }
    bool Active() const { return _active; }
    void Stop() { _active = false; }

    void Update() override;

    // Whole minutes (past 59 they keep counting) and the remaining whole seconds, two digits each.
    static std::string FormatTime(float seconds);

private:
    Ref<Text> _count;
    float _currentTime = 0;
    bool _active = true;
};

}  // namespace vg
