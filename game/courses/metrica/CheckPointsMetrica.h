// Counts the Obby's analytics checkpoints in the order they are passed and reports each count as
// a level won to the analytics services.
#pragma once

#include "engine/scene/Component.h"

namespace vg {
class MobileAnalyticsService;
class SecondAnalyticsService;
}  // namespace vg

namespace vg::metrica {

class CheckPointsMetrica final : public Behaviour {
public:
    // Either service may be missing; the report then goes to the other alone.
    void Setup(MobileAnalyticsService* mobile, SecondAnalyticsService* second);
    int Value() const { return _value; }
    void Send();

private:
    MobileAnalyticsService* _mobile = nullptr;
    SecondAnalyticsService* _second = nullptr;
    int _value = 0;
};

}  // namespace vg::metrica
