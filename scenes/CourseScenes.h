// The Obby and OnlyUp scenes: a course from level data, the player, the touch controls and the
// roots that wire the controls to the player's movement.
#pragma once

namespace vg {

class Scene;
struct GameServices;
struct CourseLayout;

namespace scenes {

inline constexpr const char* ObbyScene = "Obby";
inline constexpr const char* OnlyUpScene = "OnlyUp";

// The course scene around any layout (tests build flat floors); onlyUp picks the OnlyUp root.
void BuildCourseScene(Scene& scene, GameServices& services, const CourseLayout& layout, bool onlyUp);
void BuildObbyScene(Scene& scene, GameServices& services);
void BuildOnlyUpScene(Scene& scene, GameServices& services);

}  // namespace scenes
}  // namespace vg
