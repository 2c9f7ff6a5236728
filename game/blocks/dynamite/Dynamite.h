// A block that explodes: lit, its fuse counts down; exploding, it catches every collider in its
// radius and hands them to the scene's dynamite container, which applies the damage a frame later.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace vg {

class Collider;

// Damage to each block and character hit, the fuse in seconds, the radius, the upward push.
struct DynamiteSettings {
    int damage = 40;
    float delay = 3;
    float radius = 3;
    float pushForce = 5;
};

class Dynamite final : public Behaviour {
public:
    using Settings = DynamiteSettings;
    // At most this many colliders are caught by one explosion.
    static constexpr int MaxColliders = 512;
    // Frame times add up as floats (180 frames of 1/60 s make 2.9999979 s): the fuse is spent once
    // it is this close to its time, so a 3 s fuse goes off on the 180th frame, not the 181st.
    static constexpr float FuseTolerance = 1e-4f;

    // explosion: the effect created where the dynamite goes off (may be null).
    explicit Dynamite(TemplatePtr explosion = nullptr, DynamiteSettings settings = DynamiteSettings())
        : _explosion(std::move(explosion)), _settings(settings) {}

    // Lights the fuse, or with instantActivation explodes at once; a dynamite lit before stays as it is.
    void Activate(bool instantActivation);

    int Damage() const { return _settings.damage; }
    float PushForce() const { return _settings.pushForce; }
    float Delay() const { return _settings.delay; }
    float Radius() const { return _settings.radius; }
    bool Active() const { return _active; }
    bool Exploded() const { return _exploded; }
    // What the explosion caught; empty before it went off.
    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }

    void Update() override;

private:
    Routine Fuse();
    void Explode();

    TemplatePtr _explosion;
    Settings _settings;
    float _currentTime = 0;
    std::vector<Ref<Collider>> _colliders;
    bool _active = false;
    bool _exploded = false;
};

}  // namespace vg
