/*
 * Runs the life of player-spawned bots on each update: follow the pointer, spawn on a place press,
 * send the dead to delayed destruction, drop vanished bots and count the living. The aim is a
 * screen point cast as a ray into the scene, and a hit gives the spot for a copy of the held
 * item's bot. The bot list holds references that turn empty when a bot is destroyed, and both the
 * spawn limit and the count rest on it.
 */
#include "game/bots/SandboxBotRouter.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/blocks/BlockAnimator.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/life/DelayedDestruction.h"
#include "game/control/camera/ICameraMovement.h"
#include "game/control/input/IInput.h"
#include "game/frame/components/CountView.h"
#include "game/items/Hand.h"
#include "game/items/IItem.h"
#include "game/items/ItemExtensions.h"

namespace vg {

SandboxBotRouter::SandboxBotRouter(IInput& input, BotInstantiation<SandboxBotComposer>& botInstantiation,
                                   Hand& hand, BlockAnimator& animation, Transform* botParent,
                                   DelayedDestruction& delayedDestruction, ICameraMovement& cameraMovement,
                                   LayerMask layerMask, CountView& botsCountView)
    : _input(input),
      _botInstantiation(botInstantiation),
      _hand(&hand),
      _animation(&animation),
      _botParent(botParent),
      _delayedDestruction(delayedDestruction),
      _cameraMovement(cameraMovement),
      _layerMask(layerMask),
      _botsCountView(&botsCountView) {
    // The view gets the maximum once, here; updates change only the count and visibility.
    botsCountView.Initialize(MaxBotsCount);
}

void SandboxBotRouter::Update(float) {
    // Done even with no bot item in hand, so the last touch is already known when a place press
    // arrives.
    TrackPointer();
    Hand* hand = _hand.Get();
    const IBotSpawn* spawn = nullptr;
    // The place press is asked for last, so it is read only while the hand holds an item with a
    // Sandbox bot.
    if (hand && ItemExtensions::TryConvertTo<IBotSpawn>(&hand->CurrentItem(), spawn) &&
        spawn->BotTemplate() && spawn->BotTemplate()->Inspect<SandboxBot>() && _input.PlaceBlock()) {
        Vector3 position;
        if (TrySpawnPosition(position) && TrySpawn(*spawn, position)) {
            if (BlockAnimator* animation = _animation.Get())
                animation->Place();
        }
    }
    // A dead character is passed on again at each update until it is gone, so the delayed
    // destruction has to accept repeats.
    for (const Ref<SandboxBot>& bot : _bots)
        if (bot && bot->CharacterExists() && !bot->CombatCharacter().Alive())
            _delayedDestruction.Destroy(bot->CombatCharacter(), BotDestructionTime);
    // Empty references must go before the count below, which follows each one without a check.
    _bots.erase(std::remove_if(_bots.begin(), _bots.end(), [](const Ref<SandboxBot>& bot) { return !bot; }),
                _bots.end());
    // The count can be lower than the list: with sixteen listed and three dead, the view shows 13,
    // yet TrySpawn refuses until a dead bot leaves the list.
    int alive = 0;
    for (const Ref<SandboxBot>& bot : _bots)
        if (bot->CharacterExists() && bot->CombatCharacter().Alive())
            ++alive;
    if (CountView* view = _botsCountView.Get()) {
        view->SetActive(alive > 0);
        view->SetCount(alive);
    }
}

// Repeats the template checks made in Update because it can also be called directly. With fifteen
// bots listed it adds one more; with sixteen it returns false.
bool SandboxBotRouter::TrySpawn(const IBotSpawn& spawn, Vector3 position) {
    Hand* hand = _hand.Get();
    if (!hand || !spawn.BotTemplate() || !spawn.BotTemplate()->Inspect<SandboxBot>() ||
        static_cast<int>(_bots.size()) >= MaxBotsCount)
        return false;
    GameObject* copy = spawn.BotTemplate()->InstantiateLocal(hand->scene(), _botParent.Get());
    auto* bot = copy->GetComponent<SandboxBot>();
    _botInstantiation.InstantiateBot(*bot, position);
    _bots.emplace_back(bot);
    return true;
}

// Bots may vanish between updates, so empty references are filtered here as well.
std::vector<SandboxBot*> SandboxBotRouter::Bots() const {
    std::vector<SandboxBot*> bots;
    for (const Ref<SandboxBot>& bot : _bots)
        if (bot)
            bots.push_back(bot.Get());
    return bots;
}

void SandboxBotRouter::TrackPointer() {
    Hand* hand = _hand.Get();
    const Input* input = hand ? hand->scene().Context().input : nullptr;
    if (!input)
        return;
    // The place tap is read after the finger has lifted: aim where it last was.
    if (input->TouchCount() > 0) {
        // The touch with the highest index wins: with two fingers down, index 1 is read.
        _lastTouch = input->GetTouch(input->TouchCount() - 1).position;
        _touchedLast = true;
    } else if (input->MouseDelta() != Vector2(0, 0)) {
        // Only a mouse that moves takes the aim back from touch; a still one leaves the last touch
        // in force.
        _touchedLast = false;
    }
}

bool SandboxBotRouter::TrySpawnPosition(Vector3& position) {
    Camera* camera = _cameraMovement.CameraMain();
    Hand* hand = _hand.Get();
    EngineContext* context = hand ? &hand->scene().Context() : nullptr;
    if (!camera || !context || !context->physics)
        return false;
    // First person aims at the screen's centre, (960, 540) on a 1920 by 1080 view. Otherwise the
    // last touch is used, then the mouse position.
    Vector2 screenPoint = _cameraMovement.FirstPersonPerspective()
                              ? Vector2(static_cast<float>(camera->PixelWidth()) * 0.5f,
                                        static_cast<float>(camera->PixelHeight()) * 0.5f)
                          : _touchedLast   ? _lastTouch
                          : context->input ? context->input->MousePosition()
                                           : Vector2(0, 0);
    Ray ray = camera->ScreenPointToRay(screenPoint);
    // Triggers are included in the cast and then refused, so one standing in front of the ground
    // stops the spawn instead of being looked through.
    RaycastHit hit;
    if (!context->physics->Raycast(ray.origin, ray.direction, PlaceDistance, hit, _layerMask,
                                   QueryTriggers::Collide) ||
        !hit.collider || hit.collider->IsTrigger())
        return false;
    // Raised one unit straight up whatever way the surface faces: a hit at (4, 2, 7) spawns at (4,
    // 3, 7).
    position = hit.point + Vector3(0, 1, 0);
    return true;
}

}  // namespace vg
