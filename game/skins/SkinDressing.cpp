/*
 * Builds the scene objects for every skin of a catalogue on one figure and groups them into
 * SkinList components. Each box becomes a cube under its bone and each skin a set of those cubes.
 * The catalogue must have passed its own checks, because bones are looked up without a fallback.
 */
#include "game/skins/SkinDressing.h"

#include <map>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/skins/SkinCatalogue.h"
#include "game/skins/SkinList.h"

namespace vg {

std::vector<SkinList*> SkinDressing::Dress(Scene& scene, const BoxCharacterParts& figure, float height,
                                           const SkinCatalogue& catalogue, bool remembered) {
    // Catalogue units assume a figure two units tall. At height 1.8 the factor is 0.9, so a box
    // offset of 0.5 becomes 0.45.
    const float s = height / 2.0f;
    // Hats sit on an anchor of their own at the top of the head, so a list can hide it alone.
    GameObject* hat = scene.CreateGameObject("Hat", figure.head);
    hat->transform().SetLocalPosition({0, 0.5f * s, 0});
    const std::map<std::string, Transform*> bones = {
        {"Root", figure.root},       {"Head", figure.head},        {"Hat", &hat->transform()},
        {"Body", figure.body},       {"LeftArm", figure.leftArm},  {"RightArm", figure.rightArm},
        {"LeftLeg", figure.leftLeg}, {"RightLeg", figure.rightLeg}};

    std::vector<SkinList*> lists;
    for (const SkinListData& listData : catalogue.lists) {
        SkinList::Settings settings;
        // An empty key makes SkinList skip both reading and storing.
        if (remembered)
            settings.saveKey = listData.saveKey;
        for (const SkinData& skinData : listData.skins) {
            std::vector<Ref<GameObject>> renderers;
            for (const SkinBoxData& box : skinData.boxes) {
                GameObject* object = scene.CreateGameObject(skinData.id, bones.at(box.bone));
                object->transform().SetLocalPosition(box.position * s);
                object->transform().SetLocalScale(box.size * s);
                object->AddComponent<MeshRenderer>("cube", box.material, box.color);
                // Hidden until the list shows its skin, so no frame draws every skin at once.
                object->SetActive(false);
                renderers.emplace_back(object);
            }
            settings.skins.emplace_back(skinData.id, std::move(renderers));
        }
        // These are the bones themselves, not boxes: SkinList scales them to zero, which also
        // collapses whatever hangs from them, including boxes of other lists.
        for (const std::string& part : listData.thirdPersonParts)
            settings.partsThirdPerson.emplace_back(&bones.at(part)->gameObject());
        // The lists share the root's object, one component each, so the returned pointers are the
        // way to tell them apart.
        auto* list = figure.root->gameObject().AddComponent<SkinList>();
        list->Setup(std::move(settings));
        lists.push_back(list);
    }
    return lists;
}

// Shirt and trousers take the skin's value, so clothing comes only from the skin boxes.
BoxCharacterLook SkinDressing::BareLook(float height) {
    BoxCharacterLook look;
    look.shirt = look.skin;
    look.trousers = look.skin;
    look.height = height;
    look.hair = false;
    return look;
}

// Needs a random source in the scene's context. The draw also becomes the chosen skin, so a later
// Start keeps it for a list without a saved key.
void SkinDressing::ChooseRandomSkins(const std::vector<SkinList*>& skinLists) {
    for (SkinList* list : skinLists)
        list->ChooseRandomSkin();
}

}  // namespace vg
