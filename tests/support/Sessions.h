// Game sessions for tests that compose their own scene: the store they give, no scene catalogue.
#pragma once

#include "engine/services/ISettingsStore.h"
#include "scenes/GameSession.h"

namespace vg::test {

inline GameSessionOptions SessionOver(ISettingsStore& store) {
    GameSessionOptions options;
    options.store = &store;
    options.sceneCatalogue = false;
    return options;
}

}  // namespace vg::test
