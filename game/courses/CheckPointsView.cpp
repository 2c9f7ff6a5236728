/*
 * Polls its point every frame and uses _activated as a latch, so a point that stays complete sets
 * off the effects and the score a single time.
 */
#include "game/courses/CheckPointsView.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "game/courses/PointTrigger.h"
#include "game/menu/LeaderboardSettings.h"

namespace vg {

void CheckPointsView::Setup(PointTrigger& point, Animator* animator, ParticleSystem* particleSystem) {
    _point = Ref<PointTrigger>(&point);
    _animator = Ref<Animator>(animator);
    _particleSystem = Ref<ParticleSystem>(particleSystem);
}

void CheckPointsView::Update() {
    PointTrigger* point = _point.Get();
    if (_activated || !point || !point->Complete())
        return;
    _activated = true;
    if (Animator* animator = _animator.Get())
        animator->SetTrigger(CollectTrigger);
    if (ParticleSystem* particles = _particleSystem.Get())
        particles->Play();
    // Counted even when the animator or the particles are absent.
    LeaderboardSettings::AddScore(CollectScore);
}

}  // namespace vg
