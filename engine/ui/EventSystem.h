// The interface layer's frame system: reads the pointer (mouse or touches) from Input each frame
// and routes enter, exit, down, up, click, move and drag to the top-most raycast target; answers
// "is the pointer over the interface"; builds the frame's UiDrawList from the enabled canvases,
// again only when the interface changed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Object.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"

namespace vg {

class Canvas;
class Component;
class Font;
class Graphic;
class Input;

class EventSystem final : public IFrameSystem {
public:
    static constexpr int MousePointerId = -1;
    static constexpr Vector2 DefaultScreenSize{1280, 720};
    // Pixels a pressed pointer must travel before a drag begins.
    static constexpr float DragThreshold = 10;
    // Window point to a world ray (origin, direction), for world-space canvases; false when
    // there is no camera.
    using ScreenRay = std::function<bool(Vector2 screenPoint, Vector3& origin, Vector3& direction)>;

    explicit EventSystem(Input* input = nullptr);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    Input* GetInput() const { return _input; }
    // The window's size in pixels; screen-space canvases fill it.
    Vector2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vector2 size);
    void SetScreenRay(ScreenRay ray) { _screenRay = std::move(ray); }

    // Every raycast target under the point, top-most first: screen-space canvases by descending
    // sorting order, then world-space ones nearest first; within a canvas, later-drawn first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    // Whether the pointer (the mouse by default, else a finger id) is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = MousePointerId) const;
    // The pointer's state as of this frame, or null when that pointer is not known.
    const PointerEventData* GetPointer(int pointerId) const;

    // The font of texts that name none: DejaVu Sans, loaded on first use; null (and one error
    // logged) when the file is missing.
    Font* DefaultFont();
    void SetDefaultFont(std::shared_ptr<Font> font);

    // Counts changes to what the interface draws or hit-tests: a widget's settings, a rect, an
    // element shown, hidden, added, destroyed or moved in the tree, a canvas, the window's size.
    // The draw list, the hit-test list and resolved rects are made again only when it moved.
    uint64_t Revision() const { return _revision; }
    void MarkChanged() { ++_revision; }
    // Marks the event system of an attached component's scene, if the scene has one.
    static void MarkChangedFor(const Component& component);

    const UiDrawList& DrawList() const { return _drawList; }
    UiDrawList& DrawList() { return _drawList; }
    // Brings the draw list up to the canvases as they are now (the frame's end does this): made
    // again when the interface changed, else only the world-space canvases' placements are read.
    void BuildDrawList();
    // Reads the pointers and sends their events (the frame's start does this, after Input).
    void ProcessPointers();

    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);

    void BeginFrame(float unscaledDelta) override;
    void EndFrame() override;

private:
    struct Node {
        Graphic* graphic;
        Canvas* canvas;
        float alpha;
        bool blocksRaycasts;
    };
    struct Pointer {
        PointerEventData data;
        bool held = false;
        bool known = false;
    };
    // A root canvas and its graphics in drawing order, as of _collectedRevision.
    struct Collected {
        Canvas* canvas;
        std::vector<Node> nodes;
    };
    std::vector<Canvas*> RootCanvases() const;
    void BuildOnce();
    void Collect(Canvas* canvas, std::vector<Node>& out) const;
    // The root canvases bottom-most first with their graphics, collected again after a change.
    const std::vector<Collected>& CollectAll() const;
    bool Hits(const Node& node, Vector2 screenPosition, float& distance) const;
    GameObject* Raycast(Pointer& p);
    void Hover(PointerEventData& d, GameObject* current);
    void Press(Pointer& p, GameObject* current);
    void Release(Pointer& p, GameObject* current, bool allowClick);
    void MoveAndDrag(Pointer& p);
    void ProcessMouse();
    void ProcessTouches();

    // Hit tests are remembered through a frame: the pointer and several game queries ask the same
    // question each frame. Outside a frame every question is answered afresh.
    struct Memo {
        bool valid = false;
        Vector2 position;
        std::vector<RaycastResult> hits;
    };
    void AddToSignature(const Node& node, const Rect& rect);

    Input* _input;
    uint64_t _revision = 0;
    // The revision and default-font atlas the draw list was built for; a glyph added since can
    // have cleared the atlas under the texts.
    static constexpr uint64_t Never = ~uint64_t{0};
    uint64_t _builtRevision = Never;
    int _builtAtlasResets = 0;
    const Font* _builtFont = nullptr;
    // The canvas of each batch while the draw list stands (a change rebuilds it first), and the
    // version of its transform when its placement was read.
    std::vector<Canvas*> _batchCanvases;
    std::vector<unsigned> _batchVersions;
    mutable std::vector<Collected> _collected;
    mutable uint64_t _collectedRevision = Never;
    mutable Memo _memo;
    bool _inFrame = false;
    // What the hit test depends on, as the last draw list found it: the raycast targets, their
    // rectangles, layers and canvases. The mouse is hit-tested again only when it moved, a button
    // changed or this changed.
    uint64_t _drawSignature = 0;
    uint64_t _raycastSignature = 0;
    bool _worldTargets = false;  // world-space targets move with the camera: always test
    bool _interfaceChanged = true;
    std::vector<RaycastResult> _lastMouseHits;
    Vector2 _screenSize = DefaultScreenSize;
    ScreenRay _screenRay;
    std::vector<Ref<Canvas>> _canvases;
    std::map<int, Pointer> _pointers;
    std::shared_ptr<Font> _defaultFont;
    bool _fontFailed = false;
    UiDrawList _drawList;
};

}  // namespace vg
