// The process-wide services the app builds for the scene builders, built for a test's engine:
// level list, localization, analytics stand-ins and the player template.
#pragma once

#include "engine/Engine.h"
#include "engine/services/AnalyticsStandIns.h"
#include "engine/services/Assets.h"
#include "engine/services/Localization.h"
#include "game/frame/boot/LevelList.h"
#include "scenes/GameServices.h"
#include "scenes/parts/PlayerTemplate.h"

namespace vg {

struct TestGameServices {
    explicit TestGameServices(Engine& engine, DependencyStatus analyticsAnswer = DependencyStatus::Available)
        : levelList(engine.Scenes()),
          localization(AssetPath("localization")),
          secondAnalytics(record, engine.MainThread(), analyticsAnswer),
          mobileAnalytics(record) {
        services.engine = &engine;
        services.levelList = &levelList;
        services.localization = &localization;
        services.analyticsRecord = &record;
        services.secondAnalytics = &secondAnalytics;
        services.mobileAnalytics = &mobileAnalytics;
        services.playerTemplate = scenes::MakePlayerTemplate();
    }
    // The dependency check may still be running on its thread.
    ~TestGameServices() { secondAnalytics.Join(); }
    TestGameServices(const TestGameServices&) = delete;
    TestGameServices& operator=(const TestGameServices&) = delete;

    LevelList levelList;
    Localization localization;
    AnalyticsRecord record;
    SecondAnalyticsService secondAnalytics;
    MobileAnalyticsService mobileAnalytics;
    GameServices services;
};

}  // namespace vg
