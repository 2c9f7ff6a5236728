// Animation state: named parameters (float, int, bool, trigger), layers of named states and
// transitions between them. Models read the state and parameters to pose themselves.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vg {

class Animator : public Behaviour {
public:
    struct Transition {
        std::string from;  // "" = from any state
        std::string to;
        std::function<bool(Animator&)> condition;
        // A trigger that the transition consumes when it fires ("" = none).
        std::string trigger;
    };

    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int value) { _ints[name] = value; }
    int GetInt(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { _triggers[name] = true; }
    void ResetTrigger(const std::string& name) { _triggers[name] = false; }
    bool IsTriggerSet(const std::string& name) const;
    // Reads and clears a trigger; for models that react to one-shot events themselves.
    bool ConsumeTrigger(const std::string& name);

    int AddLayer(const std::string& name, std::string defaultState, float weight = 1.0f);
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    int GetLayerIndex(const std::string& name) const;
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;
    void AddTransition(int layer, Transition transition);
    void Play(const std::string& state, int layer = 0);
    const std::string& CurrentState(int layer = 0) const;
    // Seconds of scaled time spent in the current state.
    float StateTime(int layer = 0) const;
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void Update() override;
    // Advances transitions and state clocks; Update calls it with the frame's scaled delta.
    void Tick(float deltaTime);

private:
    struct Layer {
        std::string name;
        std::string state;
        float weight = 1;
        float time = 0;
        std::vector<Transition> transitions;
    };
    Layer& LayerAt(int index);
    const Layer& LayerAt(int index) const;

    std::map<std::string, float> _floats;
    std::map<std::string, int> _ints;
    std::map<std::string, bool> _bools;
    std::map<std::string, bool> _triggers;
    std::vector<Layer> _layers;
    float _speed = 1;
};

}  // namespace vg
