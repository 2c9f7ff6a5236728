/*
 * Keeps named parameters and runs one state machine per layer. Tick advances each layer's clock,
 * then takes at most one transition in it, judged by triggers and condition functions. Triggers
 * are shared by the layers, so a transition that consumes one hides it from later layers in the
 * same Tick. Parameters that were not set read as 0 or false.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace vg {

namespace {
template <typename M, typename V>
V Lookup(const M& map, const std::string& name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
// CurrentState returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoState;
}  // namespace

float Animator::GetFloat(const std::string& name) const {
    return Lookup(_floats, name, 0.0f);
}
int Animator::GetInt(const std::string& name) const {
    return Lookup(_ints, name, 0);
}
bool Animator::GetBool(const std::string& name) const {
    return Lookup(_bools, name, false);
}
bool Animator::IsTriggerSet(const std::string& name) const {
    return Lookup(_triggers, name, false);
}

bool Animator::ConsumeTrigger(const std::string& name) {
    auto it = _triggers.find(name);
    if (it == _triggers.end() || !it->second)
        return false;
    it->second = false;
    return true;
}

// The index is the layer's position: the first one added gets 0. Adding may move the stored
// layers, so a reference from LayerAt must not be kept across it.
int Animator::AddLayer(const std::string& name, std::string defaultState, float weight) {
    _layers.push_back({name, std::move(defaultState), weight, 0, {}});
    return static_cast<int>(_layers.size()) - 1;
}

// With duplicate names the first layer wins. The -1 for an unknown name makes LayerAt throw.
int Animator::GetLayerIndex(const std::string& name) const {
    for (size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i].name == name)
            return static_cast<int>(i);
    return -1;
}

Animator::Layer& Animator::LayerAt(int index) {
    if (index < 0 || index >= static_cast<int>(_layers.size()))
        throw ArgumentOutOfRangeException("layerIndex");
    return _layers[static_cast<size_t>(index)];
}
const Animator::Layer& Animator::LayerAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_layers.size()))
        throw ArgumentOutOfRangeException("layerIndex");
    return _layers[static_cast<size_t>(index)];
}

void Animator::SetLayerWeight(int layer, float weight) {
    LayerAt(layer).weight = weight;
}
float Animator::GetLayerWeight(int layer) const {
    return LayerAt(layer).weight;
}
void Animator::AddTransition(int layer, Transition transition) {
    LayerAt(layer).transitions.push_back(std::move(transition));
}

void Animator::Play(const std::string& state, int layer) {
    // An animator without layers gets one on its first Play, but only for layer 0; another index
    // throws below.
    if (_layers.empty() && layer == 0)
        AddLayer("Base Layer", state);
    Layer& l = LayerAt(layer);
    l.state = state;
    l.time = 0;
}

const std::string& Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size()))
        return kNoState;
    return _layers[static_cast<size_t>(layer)].state;
}

float Animator::StateTime(int layer) const {
    return LayerAt(layer).time;
}

void Animator::Update() {
    Tick(scene().Context().time ? scene().Context().time->DeltaTime() : 0.0f);
}

void Animator::Tick(float deltaTime) {
    for (auto& layer : _layers) {
        layer.time += deltaTime * _speed;
        for (auto& t : layer.transitions) {
            // An empty source matches any state. Such a transition is skipped when its target is
            // already playing, or it would restart the clock on each Tick; one that names its
            // source may re-enter the same state.
            if (!t.from.empty() && t.from != layer.state)
                continue;
            if (t.to == layer.state && t.from.empty())
                continue;
            bool triggered = t.trigger.empty() || IsTriggerSet(t.trigger);
            if (!triggered || (t.condition && !t.condition(*this)))
                continue;
            // Reset only once the condition has passed too, so a trigger whose condition fails
            // stays set for a later Tick.
            if (!t.trigger.empty())
                ResetTrigger(t.trigger);
            layer.state = t.to;
            layer.time = 0;
            // Transitions added earlier take priority, and those leaving the new state wait for
            // the next Tick.
            break;
        }
    }
}

}  // namespace vg
