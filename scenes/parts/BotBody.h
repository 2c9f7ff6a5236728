// What every bot's body is built of, whatever its mode: a box-limbed figure dressed in skins on a
// character body, the arms that swing and hold its items, and the health bar and name over its
// head. Each mode adds its own movement between them, in its own order.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "game/bots/BotInventory.h"
#include "game/content/BoxCharacter.h"

namespace vg {

class Animator;
class CombatAnimator;
class GameObject;
class Hand;
class HealthView;
class NicknameView;
class Rigidbody;
class Scene;
struct SkinCatalogue;
class SkinList;
class Transform;

namespace scenes {

struct BotFigure {
    GameObject* body = nullptr;
    Rigidbody* rigidbody = nullptr;
    BoxCharacterParts model;
    std::vector<SkinList*> skinLists;
};

// A child "Body" of the rig on the characters' layer: a rigid body that does not tip over, the
// player's box, and the figure standing on the box's bottom face, dressed (nothing stored) from
// the skins. Built at the rig's origin: the caller moves the body to the bot's feet.
BotFigure BuildBotFigure(Scene& scene, Transform& rig, const SkinCatalogue& skins);

// A child node at a local position.
GameObject* BotNode(Scene& scene, Transform& parent, const char* name, Vector3 localPosition);

struct BotArms {
    CombatAnimator* combatAnimator = nullptr;
    Hand* hand = nullptr;
    BotInventory* inventory = nullptr;
};

// On the body, after its animator and movement animator: the limbs posed by the animator, the
// sword swing, the hand at handAnchor and the four items the bot switches between.
BotArms AddBotArms(GameObject& body, const BoxCharacterParts& model, Animator& animator,
                   Transform& handAnchor, const BotInventory::Items& items);

struct BotHeadViews {
    HealthView* health = nullptr;
    NicknameView* nickname = nullptr;
};

// A health bar and a name over the body's head, in the team's colour, turned to the camera.
BotHeadViews AddBotHeadViews(Scene& scene, GameObject& body, Color color, GameObject* camera);

}  // namespace scenes
}  // namespace vg
