// Particle effects: a burst (and optional stream) of small cubes with speed, gravity and lifetime.
// Simulated in scaled time; while enabled, the renderer draws the live particles as cubes.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "engine/render/CubeParticles.h"
#include "engine/scene/Component.h"

namespace vg {

class ParticleSystem : public Behaviour {
public:
    struct Settings {
        int burstCount = 12;
        float ratePerSecond = 0;  // continuous emission while playing, for `duration`
        float duration = 0.1f;
        float lifetime = 0.8f;
        float lifetimeJitter = 0.3f;
        float speed = 3;
        float size = 0.12f;
        float gravity = 9.81f;
        Color color = Color::White();
        Color endColor = Color::White();
        bool playOnAwake = false;
        bool loop = false;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color;
    };

    Settings& GetSettings() { return _settings; }
    void SetSettings(const Settings& s) { _settings = s; }
    void Play();
    void Stop(bool clear = false);
    // Playing while emitting or while any particle is alive.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Simulate(float deltaTime);

private:
    void Emit(int count);
    void Publish();
    Random& Rng();

    Settings _settings;
    std::vector<Particle> _particles;
    CubeParticles _drawn;
    bool _emitting = false;
    float _emitClock = 0;
    float _emitCarry = 0;
    Random _fallbackRandom{7};
};

}  // namespace vg
