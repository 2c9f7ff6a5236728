/*
 * Places stationary characters to shoot at and brings them back after they die.
 * PlaceStandingTargets builds a rig for each position, with a physical body, a box model, a health
 * bar and the combat components, and then hands the character to a StandingTarget. From there
 * Update watches the character's state each frame, reports a death once to the kill counter and
 * the notices, and asks for a respawn at the starting point.
 */
#include "scenes/parts/StandingTargets.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/life/DelayedRespawn.h"
#include "game/combat/views/HealthView.h"
#include "game/combat/views/KillsCountView.h"
#include "game/content/BoxCharacter.h"
#include "game/frame/components/FaceToCamera.h"
#include "game/frame/composition/GameLayers.h"
#include "scenes/parts/PlayerCombat.h"
#include "scenes/parts/PlayerTemplate.h"

namespace vg::scenes {

// Constructor and destructor are defined here, where DelayedRespawn is a complete type, as the
// unique_ptr needs in order to delete it.
StandingTarget::StandingTarget() = default;
StandingTarget::~StandingTarget() = default;

void StandingTarget::Setup(CombatCharacter& character, std::string name, Vector3 home, const CombatHud& hud) {
    _character = Ref<CombatCharacter>(&character);
    _name = std::move(name);
    _home = home;
    _hud = hud;
    // `_hud` keeps plain pointers, so the notices and the counter are also held as refs that
    // Update checks before using them.
    _notices = Ref<GameObject>(hud.notices);
    _kills = Ref<KillsCountView>(hud.kills);
    _respawn = std::make_unique<DelayedRespawn>(*this, TargetRespawnDelay);
}

void StandingTarget::Update() {
    CombatCharacter* character = _character.Get();
    if (!character)
        return;
    bool alive = character->Alive();
    // Acts only on the change from alive to dead: a target that stays dead for 100 frames still
    // counts as one kill, and it can count again after a respawn.
    if (_wasAlive && !alive) {
        // Only the player's weapons reach the targets here (and the odd trap, counted the same).
        if (KillsCountView* kills = _kills.Get())
            kills->Add(1);
        if (_notices)
            ShowKillNotice(_hud, _name, "Player");
    }
    _wasAlive = alive;
    if (!alive)
        _respawn->Respawn(*character, _home);
}

std::vector<StandingTarget*> PlaceStandingTargets(Scene& scene, const std::vector<Vector3>& feet, float yaw,
                                                  const CombatHud& hud, const GameSounds* sounds) {
    std::vector<StandingTarget*> targets;
    GameObject* camera = nullptr;
    for (size_t i = 0; i < feet.size(); ++i) {
        std::string name = "Target " + std::to_string(i + 1);
        GameObject* rig = scene.CreateGameObject(name);
        // The given points are on the ground, but the body is positioned by its middle, so it is
        // raised by half its height. The same centre later serves as the respawn point.
        Vector3 centre = feet[i] + Vector3(0, PlayerHeight * 0.5f, 0);
        GameObject* body = scene.CreateGameObject("Body", &rig->transform());
        body->SetLayer(GameLayers::Characters);
        body->transform().SetPosition(centre);
        body->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
        auto* rigidbody = body->AddComponent<Rigidbody>();
        // Keeps physics from tipping the target over when it is pushed or hit.
        rigidbody->SetFreezeRotation(true);
        body->AddComponent<BoxCollider>()->SetSize(Vector3(PlayerWidth, PlayerHeight, PlayerWidth));

        BoxCharacterLook look;
        look.shirt = Color::FromRgb(190, 150, 60);
        look.trousers = Color::FromRgb(90, 70, 40);
        BoxCharacterParts model = BoxCharacter::Build(scene, "Model", feet[i], look, &body->transform());
        // This is a world rotation equal to the body's, so the yaw isn't applied twice through the
        // parent.
        model.root->SetRotation(Quaternion::Euler(0, yaw, 0));

        // The bar floats over the head and turns to the viewer.
        Canvas* bar = ui::CreateWorldCanvas(scene, "HealthBar", Vector2(100, 14));
        bar->transform().SetParent(&body->transform(), false);
        bar->transform().SetLocalPosition(Vector3(0, PlayerHeight * 0.5f + 0.35f, 0));
        // Scales the 100 by 14 canvas down to 1 by 0.14 world units, floating 0.35 above the top
        // of the body.
        bar->transform().SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
        // Looked up once and reused for the remaining targets.
        if (!camera)
            camera = scene.Find("MainCamera");
        bar->gameObject().AddComponent<FaceToCamera>(camera);
        Image* back = ui::CreateImage("Back", bar->gameObject(), Color(0, 0, 0, 0.6f));
        back->GetRectTransform()->Stretch();
        Image* fill = ui::CreateImage("Fill", bar->gameObject(), Color::FromRgb(220, 60, 50));
        fill->GetRectTransform()->Stretch(2, 2, 2, 2);
        fill->SetType(ImageType::Filled);
        // The bar must never take a click meant for the world.
        back->SetRaycastTarget(false);
        fill->SetRaycastTarget(false);
        auto* healthView = bar->gameObject().AddComponent<HealthView>();
        healthView->Setup(*fill, nullptr);

        CombatCharacter* character =
            AddCharacterCombat(*rig, *body, *model.root, TargetMaxHealth, healthView, sounds);
        auto* target = rig->AddComponent<StandingTarget>();
        target->Setup(*character, name, centre, hud);
        targets.push_back(target);
    }
    return targets;
}

}  // namespace vg::scenes
