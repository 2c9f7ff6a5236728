// The aiming mark at the middle of the screen: a small white cross with a dark edge, under every
// panel, hidden until the cursor presenter shows it; and the cursor presenter every mode places on
// its player with it.
#pragma once

#include <functional>

namespace vg {
class CursorPresenter;
class InventoryView;
class Image;
class Scene;
class Shop;
}  // namespace vg

namespace vg::scenes {

struct PlayerParts;

Image* BuildCrosshair(Scene& scene);

// What differs between the modes' cursors: the shop and inventory that free it (null where the mode
// has none), the scene's own panels that free it, and what Esc opens.
struct CursorOptions {
    Shop* shop = nullptr;
    InventoryView* inventory = nullptr;
    std::function<bool()> panelOpen;
    std::function<void()> onEscape;
};

// Builds the crosshair and sets up the player's cursor presenter over the scene's interface.
CursorPresenter* PlaceCursorPresenter(Scene& scene, const PlayerParts& player, CursorOptions options = {});

}  // namespace vg::scenes
