// Bot tasks about targets: the closest-target search, moving toward a target, whether one is held,
// and fighting it.
#pragma once

#include <array>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/Scene.h"
#include "engine/services/bt/Task.h"
#include "game/bots/PathMovement.h"
#include "game/bots/tasks/SharedBotVariables.h"

namespace vg {

// The closest component of type T among the colliders in a sphere around the bot; always Success.
template <typename T>
class FindClosestTarget : public Action {
public:
    static constexpr int BufferSize = 16;

    SharedFloat Radius = 0.0f;
    Shared<Ref<T>> ClosestObject;
    Shared<vg::LayerMask> LayerMask;

    TaskStatus OnUpdate() override {
        Vector3 position = Owner().transform().Position();
        PhysicsWorld* physics = Owner().scene().Context().physics;
        int count =
            physics ? physics->OverlapSphere(position, Radius.Value(), _overlapColliders, LayerMask.Value())
                    : 0;
        T* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (int i = 0; i < count; ++i) {
            T* found = _overlapColliders[static_cast<size_t>(i)]->gameObject().template GetComponent<T>();
            if (!found || IgnoreFoundObject(*found))
                continue;
            float distance = Vector3::Distance(position, found->transform().Position());
            if (distance < bestDistance) {
                bestDistance = distance;
                best = found;
            }
        }
        ClosestObject.SetValue(Ref<T>(best));
        return TaskStatus::Success;
    }

protected:
    virtual bool IgnoreFoundObject(T&) { return false; }

private:
    std::array<Collider*, BufferSize> _overlapColliders{};
};

// Asks the path movement for a route to the target's node.
template <typename T>
class MoveTowardsTarget : public Action {
public:
    Shared<Ref<T>> Target;
    SharedPathMovement PathMovementExecutor;

    TaskStatus OnUpdate() override {
        if (Target.IsNone() || PathMovementExecutor.IsNone())
            return TaskStatus::Failure;
        T* target = Target.Value().Get();
        PathMovement* movement = PathMovementExecutor.Value().Get();
        // A bound but empty target has nowhere to go.
        if (!target || !movement)
            return TaskStatus::Failure;
        return movement->TryExecutePathMovement(&target->gameObject()) ? TaskStatus::Success
                                                                       : TaskStatus::Failure;
    }
};

// Success while the target variable holds a reference, even to an object destroyed since.
template <typename T>
class TargetExists : public Conditional {
public:
    Shared<Ref<T>> Target;

    TaskStatus OnUpdate() override {
        const Ref<T>& target = Target.Value();
        return target || target.Expired() ? TaskStatus::Success : TaskStatus::Failure;
    }
};

class CombatCharacter;
class ResourceGenerator;

class FindClosestCombatCharacter final : public FindClosestTarget<CombatCharacter> {
public:
    SharedBotEssensials BotEssensials;
    SharedCombatCharacter SelfCombatCharacter;

protected:
    // The bot itself and the characters of teams its own team calls friendly.
    bool IgnoreFoundObject(CombatCharacter& found) override;
};

class FindClosestResourceGenerator final : public FindClosestTarget<ResourceGenerator> {};
class MoveTowardsCombatCharacter final : public MoveTowardsTarget<CombatCharacter> {};
class MoveTowardsResourceGenerator final : public MoveTowardsTarget<ResourceGenerator> {};
class CombatCharacterTargetExists final : public TargetExists<CombatCharacter> {};
class ResourceGeneratorTargetExists final : public TargetExists<ResourceGenerator> {};

class AttackTarget final : public Action {
public:
    SharedCombatCharacter Target;
    SharedBotEssensials BotEssensials;
    TaskStatus OnUpdate() override;
};

class InAttackRange final : public Conditional {
public:
    SharedCombatCharacter Target;
    SharedFloat AttackRange = 0.0f;
    TaskStatus OnUpdate() override;
};

class Alive final : public Conditional {
public:
    SharedCombatCharacter SelfCombatCharacter;
    TaskStatus OnUpdate() override;
};

class TargetCombatCharacterAlive final : public Conditional {
public:
    SharedCombatCharacter Target;
    TaskStatus OnUpdate() override;
};

}  // namespace vg
