/*
 * Turns the registry's renderers into instance runs in two steps. The first culls each renderer,
 * picks its pass and counts it into an open run; the second gives each run a slice of one instance
 * array and copies the items into their slices. The per-frame lists are cleared by every Build,
 * while the name tables persist, so mesh and material ids stay the same from frame to frame.
 */
#include "engine/render/MeshRendererBatches.h"

#include <cmath>
#include <limits>

#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"

namespace vg {

MeshRendererBatches::MeshRendererBatches(Names names) : _names(std::move(names)) {}

template <typename Fact>
template <typename Ask>
uint32_t MeshRendererBatches::Table<Fact>::Id(const std::string& name, const Ask& ask) {
    // A repeated name costs one string comparison instead of a hash lookup.
    if (last != UINT32_MAX && names[last] == name)
        return last;
    auto it = ids.find(name);
    if (it == ids.end()) {
        it = ids.emplace(name, static_cast<uint32_t>(names.size())).first;
        names.push_back(name);
        // Asked only when the name is first met; the answer is kept for the life of the table.
        // names and facts grow together, so an id indexes both.
        facts.push_back(ask(name));
    }
    return last = it->second;
}

uint32_t MeshRendererBatches::RunFor(Pass pass, uint32_t mesh, uint32_t material) {
    const size_t p = static_cast<size_t>(pass);
    if (IsTranslucent(pass)) {
        // Blending depends on order: only the newest run of the pass may grow.
        const uint32_t last = _lastRun[p];
        // _lastRun holds the index plus one, so 0 means the pass has no run yet. See-through items
        // A, A, B, A give three runs, as the last A must not join the first.
        if (last != 0 && _open[last - 1].run.mesh == mesh && _open[last - 1].run.material == material)
            return last - 1;
    } else {
        // The pass fits the low two bits, the mesh id sits above it and the material fills the
        // upper half: pass 2, mesh 3, material 1 gives 14 in the low half and 1 in the high. Mesh
        // ids must stay below 2^30 to keep clear of the material.
        const uint64_t key = (static_cast<uint64_t>(material) << 32) | (static_cast<uint64_t>(mesh) << 2) | p;
        // The index stored is the one the push below is about to fill.
        auto [it, fresh] = _opaqueRuns.try_emplace(key, static_cast<uint32_t>(_open.size()));
        if (!fresh)
            return it->second;
    }
    OpenRun open;
    open.pass = pass;
    open.run.mesh = mesh;
    open.run.material = material;
    _open.push_back(open);
    _lastRun[p] = static_cast<uint32_t>(_open.size());
    return static_cast<uint32_t>(_open.size() - 1);
}

void MeshRendererBatches::Build(const RenderRegistry& registry, const Matrix4x4& viewProjection,
                                const Transform* foreground) {
    _items.clear();
    _open.clear();
    _opaqueRuns.clear();
    _lastRun.fill(0);
    _instances.clear();
    for (auto& runs : _runs)
        runs.clear();
    _culled = 0;

    // No distance limit: the far plane is one of the six, and fog covers what nears it.
    const Frustum frustum(viewProjection, Vector3{}, std::numeric_limits<float>::infinity());
    for (MeshRenderer* r : registry.MeshRenderers()) {
        if (r->IsDestroyed() || !r->IsActiveAndEnabled())
            continue;
        const uint32_t mesh = _meshes.Id(r->Mesh(), [this](const std::string& name) {
            return _names.meshBounds ? _names.meshBounds(name)
                                     : Box{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
        });
        const uint32_t material = _materials.Id(r->Material(), [this](const std::string& name) {
            return _names.translucent && _names.translucent(name);
        });
        const Matrix4x4& m = r->WorldMatrix();
        // The mesh's box in the world: its centre moved, its half sizes spread over the axes.
        const Box& box = _meshes.facts[mesh];
        const Vector3 c = m.MultiplyPoint3x4((box.min + box.max) * 0.5f);
        const Vector3 h = (box.max - box.min) * 0.5f;
        // Absolute values make every axis add to the extent: a unit cube turned 45 degrees about y
        // reaches 0.707 along x, not 0.5.
        const Vector3 e{std::abs(m(0, 0)) * h.x + std::abs(m(0, 1)) * h.y + std::abs(m(0, 2)) * h.z,
                        std::abs(m(1, 0)) * h.x + std::abs(m(1, 1)) * h.y + std::abs(m(1, 2)) * h.z,
                        std::abs(m(2, 0)) * h.x + std::abs(m(2, 1)) * h.y + std::abs(m(2, 2)) * h.z};
        if (!frustum.MayShow(c - e, c + e)) {
            ++_culled;
            continue;
        }
        const Color tint = r->GetColor();
        const bool translucent = _materials.facts[material] || tint.a < OpaqueAlpha;
        const bool front = r->IsUnder(foreground);
        const Pass pass = front ? (translucent ? Pass::ForegroundTranslucent : Pass::ForegroundOpaque)
                                : (translucent ? Pass::Translucent : Pass::Opaque);
        const uint32_t run = RunFor(pass, mesh, material);
        ++_open[run].run.count;
        // The item points at the matrix cached in the renderer, which must stay put until the copy
        // at the end of this function.
        _items.push_back({run, &m, tint});
    }

    // Runs in the order they opened, pass by pass; each run's instances in registry order.
    _fill.resize(_open.size());
    // Counts become offsets: runs of 2 and 3 instances start at 0 and 2. _fill starts at the same
    // offsets and moves on with each instance copied, leaving run.first untouched.
    uint32_t next = 0;
    for (size_t p = 0; p < PassCount; ++p)
        for (size_t i = 0; i < _open.size(); ++i)
            if (static_cast<size_t>(_open[i].pass) == p) {
                _open[i].run.first = next;
                _fill[i] = next;
                next += _open[i].run.count;
                _runs[p].push_back(_open[i].run);
            }
    _instances.resize(_items.size());
    for (const Item& item : _items)
        _instances[_fill[item.run]++] = Instance{*item.model, item.tint};
}

}  // namespace vg
