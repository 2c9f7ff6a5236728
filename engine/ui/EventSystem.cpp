/*
 * Turns Input's mouse and touches into handler calls, and the enabled root canvases into quad
 * batches. BeginFrame takes the pointers through hit test, hover, press, release and drag;
 * EndFrame brings the draw list up to date. Both halves read one collected list of graphics that
 * stands until the revision moves, so whatever alters drawing or hit testing has to mark the
 * change. Building the draw list also computes a signature of the raycast targets, which lets the
 * mouse keep its last hits while nothing relevant changes.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace vg {

EventSystem::EventSystem(Input* input) : _input(input) {}

EventSystem::~EventSystem() = default;

void EventSystem::SetScreenSize(Vector2 size) {
    // Written as negations so that a NaN size is refused along with zero and negative ones.
    if (!(size.x > 0) || !(size.y > 0))
        throw ArgumentOutOfRangeException("size");
    if (size != _screenSize) {
        _interfaceChanged = true;
        MarkChanged();
    }
    _screenSize = size;
}

void EventSystem::MarkChangedFor(const Component& component) {
    if (EventSystem* system = component.scene().Context().eventSystem)
        system->MarkChanged();
}

void EventSystem::RegisterCanvas(Canvas* canvas) {
    for (const auto& c : _canvases)
        if (c.Get() == canvas)
            return;
    _canvases.emplace_back(canvas);
    _interfaceChanged = true;
    MarkChanged();
}

void EventSystem::UnregisterCanvas(Canvas* canvas) {
    std::erase_if(_canvases, [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
    _interfaceChanged = true;
    MarkChanged();
}

std::vector<Canvas*> EventSystem::RootCanvases() const {
    std::vector<Canvas*> out;
    for (const auto& ref : _canvases) {
        Canvas* c = ref.Get();
        if (c && !c->IsDestroyed() && c->IsActiveAndEnabled() && c->IsRoot())
            out.push_back(c);
    }
    // Ascending, so the last canvas is the top-most. Equal orders keep their registration order:
    // A, B, C with orders 1, 0, 1 come out as B, A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return out;
}

void EventSystem::Collect(Canvas* canvas, std::vector<Node>& out) const {
    // Depth-first in sibling order: a parent draws under its children, later siblings on top.
    struct Walk {
        const EventSystem& self;
        Canvas* canvas;
        std::vector<Node>& out;
        // alpha and blocks are copies, so a group affects its own object and descendants but not
        // its siblings. Groups of 0.5 on a parent and 0.5 on its child leave the child's graphics
        // at 0.25.
        void Visit(GameObject& go, float alpha, bool blocks) {
            if (go.IsDestroyed() || !go.ActiveSelf())
                return;
            // One pass over the components, groups first: a group dims every graphic of its object.
            const auto& components = go.Components();
            for (const auto& c : components)
                if (auto* g = ComponentCast<CanvasGroup>(c.get()); g && !g->IsDestroyed() && g->Enabled()) {
                    alpha *= g->Alpha();
                    blocks = blocks && g->BlocksRaycasts();
                }
            for (const auto& c : components)
                if (auto* graphic = ComponentCast<Graphic>(c.get());
                    graphic && !graphic->IsDestroyed() && graphic->Enabled())
                    out.push_back({graphic, canvas, alpha, blocks});
            for (Transform* child : go.transform().Children())
                Visit(child->gameObject(), alpha, blocks);
        }
    };
    Walk{*this, canvas, out}.Visit(canvas->gameObject(), 1.0f, true);
}

const std::vector<EventSystem::Collected>& EventSystem::CollectAll() const {
    if (_collectedRevision == _revision)
        return _collected;
    _collected.clear();
    for (Canvas* canvas : RootCanvases()) {
        Collected c{canvas, {}};
        Collect(canvas, c.nodes);
        _collected.push_back(std::move(c));
    }
    _collectedRevision = _revision;
    return _collected;
}

bool EventSystem::Hits(const Node& node, Vector2 screenPosition, float& distance) const {
    RectTransform* rect = node.graphic->GetRectTransform();
    if (!rect)
        return false;
    Rect r = rect->CanvasRect();
    // CanvasRect is in canvas units and the pointer in pixels: at a scale factor of 2, pixel (300,
    // 200) is tested as canvas point (150, 100).
    if (node.canvas->Mode() == RenderMode::ScreenSpaceOverlay) {
        distance = 0;
        return r.Contains(screenPosition / node.canvas->ScaleFactor());
    }
    Vector3 origin, direction;
    if (!_screenRay || !_screenRay(screenPosition, origin, direction))
        return false;
    // The canvas is the z = 0 plane of its own transform.
    Matrix4x4 toLocal = node.canvas->WorldMatrix().Inverse();
    // Transforming two points and subtracting cancels the matrix's translation but keeps its
    // scale, so one t fits both the local and the world ray.
    Vector3 o = toLocal.MultiplyPoint3x4(origin);
    Vector3 d = toLocal.MultiplyPoint3x4(origin + direction) - o;
    if (std::fabs(d.z) < 1e-6f)
        return false;
    // Solves o.z + t * d.z = 0: with o.z = -6 and d.z = 2, t is 3. A negative t puts the plane
    // behind the ray's origin.
    float t = -o.z / d.z;
    if (t < 0)
        return false;
    Vector3 p = o + d * t;
    // Measured along the world ray, so that hits on canvases of different scale can be compared.
    distance = (direction * t).Magnitude();
    return r.Contains({p.x, p.y});
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    // The memo holds one position, the last one asked, and an interface change within the frame
    // does not clear it.
    if (_inFrame && _memo.valid && _memo.position == screenPosition)
        return _memo.hits;
    const std::vector<Collected>& canvases = CollectAll();
    std::vector<RaycastResult> screenHits;
    struct WorldHit {
        RaycastResult result;
        float distance;
        int order;
    };
    std::vector<WorldHit> worldHits;
    // Top-most canvas first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const std::vector<Node>& nodes = it->nodes;
        for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
            Graphic* g = n->graphic;
            if (!n->blocksRaycasts || !g->RaycastTarget() || g->IsDestroyed() || !g->IsActiveAndEnabled())
                continue;
            float distance = 0;
            if (!Hits(*n, screenPosition, distance))
                continue;
            RaycastResult r;
            r.gameObject = &g->gameObject();
            r.graphic = g;
            r.screenPosition = screenPosition;
            if (it->canvas->Mode() == RenderMode::ScreenSpaceOverlay)
                screenHits.push_back(r);
            else
                worldHits.push_back({r, distance, static_cast<int>(worldHits.size())});
        }
    }
    // Equal distances keep the order above, so the higher sorting order stays in front. World hits
    // follow all screen hits, whatever their distance.
    std::stable_sort(worldHits.begin(), worldHits.end(),
                     [](const WorldHit& a, const WorldHit& b) { return a.distance < b.distance; });
    for (auto& w : worldHits)
        screenHits.push_back(w.result);
    for (size_t i = 0; i < screenHits.size(); ++i)
        screenHits[i].index = static_cast<int>(i);
    if (_inFrame)
        _memo = {true, screenPosition, screenHits};
    return screenHits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = _pointers.find(pointerId);
    if (it != _pointers.end() && it->second.known)
        return static_cast<bool>(it->second.data.pointerEnter);
    // The mouse acting as a finger has no pointer of its own: answer for where it is.
    if (pointerId == MousePointerId && _input)
        return !RaycastAll(_input->MousePosition()).empty();
    return false;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.known ? &it->second.data : nullptr;
}

Font* EventSystem::DefaultFont() {
    // A failed load is not repeated: _fontFailed keeps later calls from reading the file and
    // logging again until SetDefaultFont clears it. Errors other than DataError pass to the
    // caller.
    if (!_defaultFont && !_fontFailed) {
        try {
            _defaultFont = Font::Load(Font::DefaultPath);
        } catch (const DataError& e) {
            _fontFailed = true;
            Log::Error(e.what());
        }
    }
    return _defaultFont.get();
}

void EventSystem::SetDefaultFont(std::shared_ptr<Font> font) {
    _defaultFont = std::move(font);
    _fontFailed = false;
}

GameObject* EventSystem::Raycast(Pointer& p) {
    std::vector<RaycastResult> hits = RaycastAll(p.data.position);
    p.data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    return p.data.pointerCurrentRaycast.gameObject.Get();
}

void EventSystem::Hover(PointerEventData& d, GameObject* current) {
    GameObject* old = d.pointerEnter.Get();
    if (old == current)
        return;
    // Objects above both keep the pointer; only the branches left and entered hear about it.
    Transform* common = nullptr;
    // With A holding B and D, and B holding C, a move from C to D finds A: C then B hear exit, D
    // hears enter, A nothing. If either side is null, the other's whole chain up to the root is
    // told.
    if (old && current)
        for (Transform* t = &old->transform(); t && !common; t = t->Parent())
            if (current->transform().IsChildOf(t) || &current->transform() == t)
                common = t;
    // Both chains are gathered before any handler runs, since a handler may reparent or destroy
    // objects and upset a walk along live parents.
    std::vector<Ref<GameObject>> left;
    for (Transform* t = old ? &old->transform() : nullptr; t && t != common; t = t->Parent())
        left.emplace_back(&t->gameObject());
    std::vector<Ref<GameObject>> entered;
    for (Transform* t = current ? &current->transform() : nullptr; t && t != common; t = t->Parent())
        entered.emplace_back(&t->gameObject());
    // Set before the calls, so exit handlers too already see the new object in pointerEnter.
    d.pointerEnter = current;
    for (auto& go : left)
        ExecuteEvents::Execute<IPointerExitHandler>(go.Get(),
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (auto& go : entered)
        ExecuteEvents::Execute<IPointerEnterHandler>(go.Get(),
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Press(Pointer& p, GameObject* current) {
    PointerEventData& d = p.data;
    p.held = true;
    d.eligibleForClick = true;
    d.dragging = false;
    d.delta = {};
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // A down handler may destroy the object that was hit, so it is read back through the Ref
    // afterwards.
    Ref<GameObject> hit(current);
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    current = hit.Get();
    // An object that handles clicks but not the down still becomes the pressed one; otherwise
    // Release could not match its click.
    if (!press)
        press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // pointerPress still holds the previous press here: mouse presses on X, X, Y count 1, 2, 1.
    d.clickCount = press && press == d.pointerPress.Get() ? d.clickCount + 1 : 1;
    d.pointerPress = press;
    d.rawPointerPress = current;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
}

// Sends up, then click, then end of drag. A cancelled touch passes allowClick as false but still
// gets the up and end-of-drag calls, so handlers can leave their pressed state.
void EventSystem::Release(Pointer& p, GameObject* current, bool allowClick) {
    PointerEventData& d = p.data;
    p.held = false;
    GameObject* press = d.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The release is resolved to its click handler, so pressing a button's label and releasing
    // over its icon still clicks the button.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    press = d.pointerPress.Get();  // an up handler may have destroyed it
    if (allowClick && press && press == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.eligibleForClick = false;
    d.dragging = false;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    // pointerPress stays so that a quick second press can count as a double click.
}

void EventSystem::MoveAndDrag(Pointer& p) {
    PointerEventData& d = p.data;
    bool moved = d.delta != Vector2{};
    if (moved) {
        std::vector<Ref<GameObject>> hovered;
        for (Transform* t = d.pointerEnter ? &d.pointerEnter->transform() : nullptr; t; t = t->Parent())
            hovered.emplace_back(&t->gameObject());
        for (auto& go : hovered)
            ExecuteEvents::Execute<IPointerMoveHandler>(go.Get(),
                                                        [&](IPointerMoveHandler& h) { h.OnPointerMove(d); });
    }
    GameObject* drag = d.pointerDrag.Get();
    if (!p.held || !drag)
        return;
    // Straight distance from the press point, not path length: (100, 100) to (106, 108) is exactly
    // 10 and begins the drag.
    if (!d.dragging && (d.position - d.pressPosition).Magnitude() >= DragThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // Dragging something else than what was pressed lets go of the press: no click follows.
        GameObject* press = d.pointerPress.Get();
        if (press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    // pointerDrag is read again because the handlers above may have destroyed the object. The
    // first OnDrag can follow OnBeginDrag in the same pass.
    if (d.dragging && moved && d.pointerDrag)
        ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::ProcessMouse() {
    Pointer& p = _pointers[MousePointerId];
    PointerEventData& d = p.data;
    d.pointerId = MousePointerId;
    d.button = Input::MouseLeft;
    Vector2 position = _input->MousePosition();
    d.delta = p.known ? position - d.position : Vector2{};
    const bool wasKnown = p.known;
    const bool moved = !wasKnown || position != d.position;
    d.position = position;
    p.known = true;
    const bool buttons =
        _input->GetMouseButtonDown(Input::MouseLeft) || _input->GetMouseButtonUp(Input::MouseLeft);
    GameObject* current = nullptr;
    // Widget changes reach this test through the signature computed with the last draw list;
    // _interfaceChanged covers the canvas list and the screen size.
    if (!moved && !buttons && !_interfaceChanged && !_worldTargets && _raycastSignature == _drawSignature) {
        // Nothing the hit test reads has changed: the answer is last frame's.
        current = d.pointerCurrentRaycast.gameObject.Get();
        // Seeds the frame's memo with the kept hits, so that queries at the mouse position need no
        // test of their own.
        _memo = {true, position, _lastMouseHits};
    } else {
        _lastMouseHits = RaycastAll(position);
        d.pointerCurrentRaycast = _lastMouseHits.empty() ? RaycastResult{} : _lastMouseHits.front();
        current = d.pointerCurrentRaycast.gameObject.Get();
        _raycastSignature = _drawSignature;
        _interfaceChanged = false;
    }
    Ref<GameObject> currentRef(current);
    Hover(d, current);
    // A release deferred from the last frame and a new press can share a frame: release first.
    if (_input->GetMouseButtonUp(Input::MouseLeft) && p.held)
        Release(p, currentRef.Get(), true);
    if (_input->GetMouseButtonDown(Input::MouseLeft))
        Press(p, currentRef.Get());
    MoveAndDrag(p);
}

void EventSystem::ProcessTouches() {
    for (const Touch& touch : _input->Touches()) {
        Pointer& p = _pointers[touch.fingerId];
        PointerEventData& d = p.data;
        d.pointerId = touch.fingerId;
        d.button = Input::MouseLeft;
        // A finger first seen in a later phase is treated as just begun, so that it has a press
        // before any drag or release. One first seen as Ended is pressed and released in this same
        // pass.
        bool began = touch.phase == TouchPhase::Began || !p.known;
        d.delta = began ? Vector2{} : touch.position - d.position;
        d.position = touch.position;
        p.known = true;
        Ref<GameObject> current(Raycast(p));
        Hover(d, current.Get());
        if (began)
            Press(p, current.Get());
        else
            MoveAndDrag(p);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(p, current.Get(), touch.phase == TouchPhase::Ended);
            // A lifted finger is over nothing.
            Hover(d, nullptr);
        }
    }
    // Ended fingers are forgotten, so a reused id starts with a zero delta and a click count of 1.
    // Erasing waits until here because p and d refer into the map during the loop.
    std::erase_if(_pointers, [this](const auto& entry) {
        if (entry.first == MousePointerId)
            return false;
        const Touch* t = _input->FindTouch(entry.first);
        return !t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
    });
}

void EventSystem::ProcessPointers() {
    if (!_input)
        return;
    // While the mouse stands in for a finger, its own entry is removed so that one press is not
    // sent twice; IsPointerOverGameObject then falls back to a hit test.
    if (!_input->MouseActsAsTouch())
        ProcessMouse();
    else
        _pointers.erase(MousePointerId);
    ProcessTouches();
}

void EventSystem::BuildDrawList() {
    const int resets = _defaultFont ? _defaultFont->AtlasResets() : 0;
    if (_builtRevision == _revision && _builtFont == _defaultFont.get() && _builtAtlasResets == resets) {
        // Nothing drawn changed; world-space canvases follow what carries them (a bot's name).
        for (size_t i = 0; i < _batchCanvases.size(); ++i) {
            const unsigned version = _batchCanvases[i]->transform().Version();
            if (_drawList.batches[i].worldSpace && version != _batchVersions[i]) {
                _drawList.batches[i].world = _batchCanvases[i]->WorldMatrix();
                _batchVersions[i] = version;
            }
        }
        return;
    }
    // Taken before building: if Populate marks a change, say from 7 to 8, _builtRevision stays at
    // 7 and the next call builds again instead of missing it.
    const uint64_t revision = _revision;
    // Glyphs added late in a frame can fill the atlas and clear it, leaving earlier texts with stale
    // uvs: then draw once more on the fresh atlas.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int before = _defaultFont ? _defaultFont->AtlasResets() : 0;
        BuildOnce();
        int after = _defaultFont ? _defaultFont->AtlasResets() : 0;
        _builtRevision = revision;
        _builtFont = _defaultFont.get();
        _builtAtlasResets = after;
        // Without a reset during the pass, the uvs written earlier in it still hold.
        if (after == before)
            return;
    }
}

void EventSystem::AddToSignature(const Node& node, const Rect& rect) {
    const Graphic* g = node.graphic;
    // These conditions have to agree with the filter in RaycastAll. A target tested there but left
    // out here could change without the mouse being tested again.
    if (!node.blocksRaycasts || !g->RaycastTarget() || !g->IsActiveAndEnabled())
        return;
    if (node.canvas->Mode() != RenderMode::ScreenSpaceOverlay)
        _worldTargets = true;
    // Each step builds on the ones before it, so the order of the targets counts too: swapping two
    // overlapping siblings changes which is on top and has to show in the result.
    auto mix = [this](uint64_t v) { _drawSignature = (_drawSignature ^ v) * 0x100000001b3ull; };
    mix(reinterpret_cast<uintptr_t>(g));
    mix(reinterpret_cast<uintptr_t>(node.canvas));
    mix(static_cast<uint64_t>(static_cast<uint32_t>(g->gameObject().Layer())));
    for (float f : {rect.min.x, rect.min.y, rect.max.x, rect.max.y, node.canvas->ScaleFactor()}) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        mix(bits);
    }
}

// Makes one batch per root canvas, even an empty one, so that batches[i], _batchCanvases[i] and
// _batchVersions[i] belong together. The placement refresh in BuildDrawList relies on that.
void EventSystem::BuildOnce() {
    _drawList.Clear();
    _batchCanvases.clear();
    _batchVersions.clear();
    _drawSignature = 0xcbf29ce484222325ull;
    _worldTargets = false;
    for (const Collected& collected : CollectAll()) {
        Canvas* canvas = collected.canvas;
        UiBatch batch;
        batch.worldSpace = canvas->Mode() == RenderMode::WorldSpace;
        batch.world = batch.worldSpace ? canvas->WorldMatrix() : Matrix4x4::Identity();
        float scale = canvas->ScaleFactor();
        for (const Node& n : collected.nodes) {
            RectTransform* rect = n.graphic->GetRectTransform();
            if (!rect)
                continue;
            const Rect r = rect->CanvasRect();
            // Done before the alpha check, since an invisible graphic still takes raycasts and its
            // moves must reach the signature.
            AddToSignature(n, r);
            if (n.alpha <= 0)
                continue;
            UiQuadSink sink(batch.quads, _drawList.textures, scale, n.alpha, this);
            n.graphic->Populate(sink, r);
        }
        _drawList.batches.push_back(std::move(batch));
        _batchCanvases.push_back(canvas);
        _batchVersions.push_back(canvas->transform().Version());
    }
}

void EventSystem::BeginFrame(float) {
    _memo.valid = false;
    // Has to be set before the pointers are processed, or their hit tests would not be remembered
    // for queries later in the frame.
    _inFrame = true;
    ProcessPointers();
}

void EventSystem::EndFrame() {
    _inFrame = false;
    _memo.valid = false;
    BuildDrawList();
}

}  // namespace vg
