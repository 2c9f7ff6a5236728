// The process-wide objects the scene builders wire into their scenes: data assets and services
// that outlive any one scene. Built and owned by the app (or a test).
#pragma once

#include "engine/scene/Template.h"
#include "game/control/input/ControlScheme.h"

namespace vg {

class Engine;
class LevelList;
class Localization;
class AnalyticsRecord;
class SecondAnalyticsService;
class MobileAnalyticsService;
class GameSounds;
struct SkinCatalogue;
namespace scenes {
class GameItems;
}

struct GameServices {
    Engine* engine = nullptr;
    LevelList* levelList = nullptr;
    Localization* localization = nullptr;
    AnalyticsRecord* analyticsRecord = nullptr;
    SecondAnalyticsService* secondAnalytics = nullptr;
    MobileAnalyticsService* mobileAnalytics = nullptr;
    // The game's sound clips, by name.
    const GameSounds* sounds = nullptr;
    // The item catalogue, read once and shared by every scene; a scene reads its own without it.
    scenes::GameItems* items = nullptr;
    // The skin lists every box character is dressed from.
    const SkinCatalogue* skins = nullptr;
    // The one player every scene places.
    TemplatePtr playerTemplate;
    // Keyboard and mouse, or the on-screen touch controls: chosen once at start.
    ControlScheme controls = ControlScheme::KeyboardMouse;
};

}  // namespace vg
