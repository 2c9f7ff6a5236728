/*
 * Shows a particle system's live particles as cube objects, one each. LateUpdate grows the pool to
 * the largest count seen and switches surplus cubes off for reuse instead of destroying them.
 */
#include "engine/anim/ParticleView.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace vg {

void ParticleView::LateUpdate() {
    ParticleSystem* system = _particleSystem.Get();
    // With no system, this empty list sends the code down the same path, which hides the cubes.
    const std::vector<ParticleSystem::Particle> none;
    const auto& particles = system ? system->Particles() : none;
    while (_cubes.size() < particles.size()) {
        GameObject* cube = scene().CreateGameObject("Particle", &transform());
        _cubes.emplace_back(cube->AddComponent<MeshRenderer>("cube"));
    }
    _shown = 0;
    // Every cube hangs under this object: one inverse for all of them, not one each.
    const Matrix4x4 toLocal = transform().WorldToLocalMatrix();
    for (size_t i = 0; i < _cubes.size(); ++i) {
        MeshRenderer* cube = _cubes[i].Get();
        // A cube that no longer exists keeps its slot, so the particle at that index is neither
        // drawn nor counted.
        if (!cube)
            continue;
        bool live = i < particles.size();
        cube->gameObject().SetActive(live);
        if (!live)
            continue;
        const ParticleSystem::Particle& p = particles[i];
        Transform& placed = cube->transform();
        // The shared inverse only fits direct children; a cube moved elsewhere is placed in world
        // space.
        if (placed.Parent() == &transform())
            placed.SetLocalPosition(toLocal.MultiplyPoint3x4(p.position));
        else
            placed.SetPosition(p.position);
        placed.SetLocalScale(Vector3(p.size, p.size, p.size));
        cube->SetColor(p.color);
        ++_shown;
    }
}

}  // namespace vg
