// A real engine and scene for physics tests: blocks, bodies and a journal of notifications.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/frame/composition/GameLayers.h"

namespace vg::test {

// Writes each physics notification as "<name>.<Kind>(<other object>)".
class Journal : public Behaviour {
public:
    Journal(std::vector<std::string>& lines, std::string name) : _lines(&lines), _name(std::move(name)) {}
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Note("CollisionEnter", *c.collider);
        collisions.push_back(c);
    }
    std::vector<Collision> collisions;

private:
    void Note(const char* kind, Collider& other) {
        _lines->push_back(_name + "." + kind + "(" + other.gameObject().Name() + ")");
    }
    std::vector<std::string>* _lines;
    std::string _name;
};

class PhysicsScene : public ::testing::Test {
public:
    static constexpr float Step = 0.02f;

    // A unit block in cell (x, y, z): spans x..x+1 with its centre at +0.5.
    BoxCollider* Block(Vector3Int cell, int layer = GameLayers::Blocks) {
        GameObject* go = scene.CreateGameObject(Format("block {0}", cell));
        go->SetLayer(layer);
        go->transform().SetPosition(cell.ToVector3() + Vector3{0.5f, 0.5f, 0.5f});
        return go->AddComponent<BoxCollider>();
    }

    // A box of the given size centred at min..max, solid or trigger, without a body.
    BoxCollider* Box(std::string name, Vector3 center, Vector3 size, bool trigger = false,
                     int layer = GameLayers::Triggers) {
        GameObject* go = scene.CreateGameObject(std::move(name));
        go->SetLayer(layer);
        go->transform().SetPosition(center);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }

    // A character-like body: box of the given size centred on its position, rotation frozen.
    Rigidbody* Body(std::string name, Vector3 position, Vector3 size = {0.6f, 1.8f, 0.6f},
                    int layer = GameLayers::Characters) {
        GameObject* go = scene.CreateGameObject(std::move(name));
        go->SetLayer(layer);
        go->transform().SetPosition(position);
        go->AddComponent<BoxCollider>()->SetSize(size);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetFreezeRotation(true);
        return body;
    }

    void Floor(int x0, int x1, int z0, int z1, int y = 0) {
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z)
                Block({x, y, z});
    }

    void Steps(int n) { engine.RunFrames(n, Step); }

    // Before the engine: shutting the engine down still ends trigger pairs, and journals hear it.
    std::vector<std::string> journal;
    Engine engine;
    Scene& scene = engine.GetScene();
    PhysicsWorld& physics = engine.Physics();
};

}  // namespace vg::test
