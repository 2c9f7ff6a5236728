// The web games portal's analytics: this build reports nothing there.
#pragma once

#include "game/services/analytics/IMetricaTarget.h"

namespace vg {

class WebMetricaTarget final : public IMetricaTarget {
public:
    void Send(const MetricaEvent&, bool) override {}
};

}  // namespace vg
