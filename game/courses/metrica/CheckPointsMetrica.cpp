#include "game/courses/metrica/CheckPointsMetrica.h"

#include "game/services/analytics/MetricaSource.h"

namespace vg::metrica {

void CheckPointsMetrica::Setup(MetricaSource* source) {
    _source = Ref<MetricaSource>(source);
}

void CheckPointsMetrica::Send() {
    ++_value;
    // A level won named by the count: the mobile service gets "LevelWin" and the count, the
    // second one its level-end event with the count as the level's name.
    if (MetricaSource* source = _source.Get())
        source->Send(MetricaEvent(EventType::LevelWin, "", {{"LevelName", _value}}), false);
}

}  // namespace vg::metrica
