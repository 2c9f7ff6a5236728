// Counts the Obby's analytics checkpoints in the order they are passed and reports each count as
// a level won, through the scene's analytics source.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {
class MetricaSource;
}  // namespace vg

namespace vg::metrica {

class CheckPointsMetrica final : public Behaviour {
public:
    // Without a source the count still goes up; nothing is reported.
    void Setup(MetricaSource* source);
    int Value() const { return _value; }
    void Send();

private:
    Ref<MetricaSource> _source;
    int _value = 0;
};

}  // namespace vg::metrica
