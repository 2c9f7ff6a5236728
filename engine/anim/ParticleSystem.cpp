/*
 * Emits, ages and moves particles in world space, then copies the live ones into a list that is
 * registered for drawing while the component is enabled. Play starts with a burst, and Update
 * passes the scaled delta to Simulate. Since the drawn list is a copy, Play, Stop and Simulate
 * each end by publishing it.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>

#include "engine/render/RenderRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace vg {

void ParticleSystem::Awake() {
    if (_settings.playOnAwake)
        Play();
}

void ParticleSystem::OnEnable() {
    if (RenderRegistry* registry = scene().Context().renderRegistry)
        registry->Add(&_drawn);
}

void ParticleSystem::OnDisable() {
    if (RenderRegistry* registry = scene().Context().renderRegistry)
        registry->Remove(&_drawn);
}

void ParticleSystem::Publish() {
    _drawn.cubes.resize(_particles.size());
    for (size_t i = 0; i < _particles.size(); ++i)
        _drawn.cubes[i] = {_particles[i].position, _particles[i].size, _particles[i].color};
}

Random& ParticleSystem::Rng() {
    Random* r = scene().Context().random;
    return r ? *r : _fallbackRandom;
}

// Particles still alive from an earlier Play are kept; only the clock and the carry start over.
void ParticleSystem::Play() {
    _emitting = true;
    _emitClock = 0;
    _emitCarry = 0;
    Emit(_settings.burstCount);
    Publish();
}

void ParticleSystem::Stop(bool clear) {
    _emitting = false;
    if (clear)
        _particles.clear();
    Publish();
}

void ParticleSystem::Emit(int count) {
    Vector3 origin = transform().Position();
    Random& rng = Rng();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        Vector3 dir = rng.InsideUnitSphere();
        // The upward part is at least 0.3, so particles start out rising and the vector has a
        // length to normalize.
        dir.y = std::fabs(dir.y) + 0.3f;
        p.velocity = dir.Normalized() * _settings.speed * rng.Range(0.5f, 1.0f);
        // The floor keeps the age / lifetime division valid when jitter outweighs the lifetime.
        // The defaults give 0.5 to 1.1 seconds.
        p.lifetime = std::max(
            0.05f, _settings.lifetime + rng.Range(-_settings.lifetimeJitter, _settings.lifetimeJitter));
        p.size = _settings.size * rng.Range(0.7f, 1.3f);
        p.color = _settings.color;
        _particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    Simulate(scene().Context().time ? scene().Context().time->DeltaTime() : 0.0f);
}

void ParticleSystem::Simulate(float dt) {
    if (_emitting) {
        _emitClock += dt;
        if (_settings.ratePerSecond > 0) {
            // The fraction carries over between frames: 20 per second at 1/60 s adds about 0.33,
            // so one particle appears roughly every third frame.
            _emitCarry += _settings.ratePerSecond * dt;
            int n = static_cast<int>(_emitCarry);
            _emitCarry -= static_cast<float>(n);
            Emit(n);
        }
        if (_emitClock >= _settings.duration) {
            if (_settings.loop) {
                _emitClock = 0;
                Emit(_settings.burstCount);
            } else {
                _emitting = false;
            }
        }
    }
    // Particles emitted above are moved by this step as well. The colour ratio can pass 1 for an
    // expired particle, but it is erased before publishing.
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity.y -= _settings.gravity * dt;
        p.position += p.velocity * dt;
        p.color = Color::Lerp(_settings.color, _settings.endColor, p.age / p.lifetime);
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    Publish();
}

}  // namespace vg
