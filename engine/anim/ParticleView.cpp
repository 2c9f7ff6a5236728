#include "engine/anim/ParticleView.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace vg {

void ParticleView::LateUpdate() {
    ParticleSystem* system = _particleSystem.Get();
    const std::vector<ParticleSystem::Particle> none;
    const auto& particles = system ? system->Particles() : none;
    while (_cubes.size() < particles.size()) {
        GameObject* cube = scene().CreateGameObject("Particle", &transform());
        _cubes.emplace_back(cube->AddComponent<MeshRenderer>("cube"));
    }
    _shown = 0;
    for (size_t i = 0; i < _cubes.size(); ++i) {
        MeshRenderer* cube = _cubes[i].Get();
        if (!cube)
            continue;
        bool live = i < particles.size();
        cube->gameObject().SetActive(live);
        if (!live)
            continue;
        const ParticleSystem::Particle& p = particles[i];
        cube->transform().SetPosition(p.position);
        cube->transform().SetLocalScale(Vector3(p.size, p.size, p.size));
        cube->SetColor(p.color);
        ++_shown;
    }
}

}  // namespace vg
