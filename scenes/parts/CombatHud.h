// The combat part of a mode's screen: the player's health bar with its number, the red tint that
// deepens as health falls (at the screen's edges, the middle stays clear), the hit marker, the kill
// counter and the corner where kill notices appear.
#pragma once

#include <string>

namespace vg {

class ApplyDamageEffectView;
class GameObject;
class HealthView;
class HitMarker;
class KillsCountView;
class Scene;

namespace scenes {

struct CombatHud {
    GameObject* canvas = nullptr;
    HealthView* playerHealth = nullptr;
    ApplyDamageEffectView* damageTint = nullptr;
    KillsCountView* kills = nullptr;
    GameObject* notices = nullptr;
    // Set up by the scene with the player and its sounds.
    HitMarker* hitMarker = nullptr;
    GameObject* hitMarkerPicture = nullptr;
};

inline constexpr float KillNoticeSeconds = 3;

// With `touchColumn` the kill notices keep clear of the touch buttons down the right edge (the top
// one, Drop, sits just under the kill counter).
CombatHud BuildCombatHud(Scene& scene, bool touchColumn);
// A notice under the counter that fades by itself; a newer one shows above the older.
void ShowKillNotice(CombatHud& hud, const std::string& whoWasKilled, const std::string& whoKilled);

}  // namespace scenes
}  // namespace vg
