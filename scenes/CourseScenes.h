// The Obby and OnlyUp scenes: a course from level data, the player, the controls of the game's
// scheme (keyboard and mouse, or the touch controls) and the roots that wire them to the player's
// movement.
#pragma once

namespace vg {

class Scene;
class BlocksRoot;
struct GameServices;
struct CourseLayout;

namespace scenes {

class SceneItems;
class GameItems;

inline constexpr const char* ObbyScene = "Obby";
inline constexpr const char* OnlyUpScene = "OnlyUp";

// The layout's boxes as scene blocks under a blocks root sized to hold them: chunk meshes of their
// faces and a solid collider per drawn cell once the root is composed. Where boxes overlap, the first
// one listed keeps the cell and the set-up reports the others.
struct CourseBlocks {
    SceneItems* items = nullptr;
    BlocksRoot* root = nullptr;
};
// Without `items` the scene reads the catalogue for itself.
CourseBlocks PlaceCourseBlocks(Scene& scene, const CourseLayout& layout, GameItems* items = nullptr);

// The course scene around any layout (tests build flat floors); onlyUp picks the OnlyUp root.
void BuildCourseScene(Scene& scene, GameServices& services, const CourseLayout& layout, bool onlyUp);
void BuildObbyScene(Scene& scene, GameServices& services);
void BuildOnlyUpScene(Scene& scene, GameServices& services);

}  // namespace scenes
}  // namespace vg
