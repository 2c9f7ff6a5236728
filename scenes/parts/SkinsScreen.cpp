/*
 * Builds the hub's skin customization interface and leaves it closed. For each skin list it makes
 * a camera point on the player's model and a button that links the point to that list. The shared
 * previous, next and choose buttons go to SkinSelect, and CustomizationMenu receives that together
 * with both cameras, the rotation panel and the player's movement objects. Most of what is created
 * starts inactive, so showing the screen means activating several objects, not just one.
 */
#include "scenes/parts/SkinsScreen.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSprite.h"
#include "game/menu/ModelRotation.h"
#include "game/skins/CustomizationMenu.h"
#include "game/skins/SkinButton.h"
#include "game/skins/SkinCatalogue.h"
#include "game/skins/SkinChooseButton.h"
#include "game/skins/SkinSelect.h"
#include "scenes/parts/InterfaceLabels.h"
#include "scenes/parts/PlayerTemplate.h"

namespace vg::scenes {

namespace {

constexpr float CameraGlideSeconds = 0.6f;
// Degrees a second per unit of horizontal drag.
constexpr float ModelRotationSpeed = 120;
const Color SkinButtonIcon = Color::FromRgb(200, 206, 220);
const Color SkinButtonIconSelected = Color::FromRgb(255, 214, 90);
const Color ChooseColor = Color::FromRgb(220, 150, 40);

}  // namespace

// The player's parts must be built before this call, since its camera, model, body and skin lists
// are wired in here. A null model is passed on to ModelRotation as a null object.
SkinsScreen BuildSkinsScreen(Scene& scene, GameObject& root, Localization* localization,
                             const PlayerParts& player, const SkinCatalogue& catalogue,
                             GameObject& movementRoot) {
    InterfaceLabels labels(localization);
    SkinsScreen screen;
    screen.open =
        labels.Button_(root, "Skins", "Skins", TopLeft, Vector2(149, -220), Vector2(268, 50), AccentColor);

    RectTransform* screenRect = ui::CreateRect("SkinsScreen", root);
    screenRect->Stretch();
    // The title, skin buttons and choose controls hang under this object, while the open and back
    // buttons are children of `root` and so have to be shown and hidden separately.
    GameObject* menuObject = &screenRect->gameObject();
    screen.menuObject = menuObject;
    screen.back = labels.Button_(root, "Back", "Back", TopRight, Vector2(-110, -40), Vector2(180, 56));
    labels.Phrase(*menuObject, "Skins", "Skins", 40, TopCentre, Vector2(0, -110), Vector2(400, 60))
        ->SetColor(Color::White());

    // Where the customization camera looks from, per list: points on the model, so they turn with it.
    const std::shared_ptr<UiSprite> selectedSprite = MakeRoundedRectSprite(64, 20);
    // Catalogue camera positions are in units of half the player's height: a coordinate of 1 there
    // becomes PlayerHeight / 2 in the model's space.
    const float s = PlayerHeight / 2.0f;
    Camera* cameraMain = player.camera;
    GameObject* customization = scene.CreateGameObject("CustomizationCamera");
    auto* cameraCustomization = customization->AddComponent<Camera>();
    cameraCustomization->SetFieldOfView(50);
    // Off from the start, so the main camera keeps drawing the scene.
    customization->SetActive(false);

    // Lists are paired by index, so the catalogue and the player's lists must be in the same
    // order. The loop stops at the shorter one: with 4 catalogue lists and 3 on the player, the
    // fourth gets no button.
    for (size_t i = 0; i < catalogue.lists.size() && i < player.skinLists.size(); ++i) {
        const SkinListData& data = catalogue.lists[i];
        GameObject* point = scene.CreateGameObject("CameraPoint" + data.name, player.model);
        point->transform().SetLocalPosition(data.cameraFrom * s);
        // The direction needs no scaling by `s`, since a common factor doesn't change it.
        // `cameraAt` and `cameraFrom` must differ, or there is no direction to look in.
        point->transform().SetLocalRotation(
            Quaternion::LookRotation((data.cameraAt - data.cameraFrom).Normalized()));

        Button* button = ui::CreateButton("Skin" + data.name + "Button", *menuObject, "", ButtonColor);
        // Buttons run downwards at 150, 50, -50 and so on, 80 high with 20 between them. The float
        // in `100.0f * i` matters: with whole numbers the unsigned index would make the result
        // wrap around from the third button on.
        button->GetComponent<RectTransform>()->Place(Vector2(0, 0.5f), Vector2(110, 150 - 100.0f * i),
                                                     Vector2(180, 80));
        Image* icon = ui::CreateImage("Icon", button->gameObject(), SkinButtonIcon);
        icon->GetRectTransform()->Place(Vector2(0, 0.5f), Vector2(24, 0), Vector2(16, 50));
        icon->SetRaycastTarget(false);
        labels
            .Phrase(button->gameObject(), data.name, data.name, 28, Centre, Vector2(12, 0), Vector2(140, 60))
            ->SetColor(Color::White());
        auto* skinButton = button->gameObject().AddComponent<SkinButton>();
        SkinButton::Parts parts;
        parts.targetSkinList = player.skinLists[i];
        parts.cameraTargetPoint = &point->transform();
        parts.button = button;
        parts.selectedButtonSprite = selectedSprite;
        parts.icon = icon;
        parts.defaultIconColor = SkinButtonIcon;
        parts.selectedIconColor = SkinButtonIconSelected;
        skinButton->Setup(std::move(parts));
        // Each button is inactive in its own right, so activating the menu object alone doesn't
        // bring it up.
        button->gameObject().SetActive(false);
        screen.skinButtons.push_back(skinButton);
    }

    screen.previous =
        labels.Button_(*menuObject, "PreviousSkin", "<", BottomCentre, Vector2(-250, 70), Vector2(90, 90));
    screen.next =
        labels.Button_(*menuObject, "NextSkin", ">", BottomCentre, Vector2(250, 70), Vector2(90, 90));
    Button* choose = ui::CreateButton("ChooseSkinButton", *menuObject, "", ChooseColor);
    choose->GetComponent<RectTransform>()->Place(BottomCentre, Vector2(0, 70), Vector2(300, 90));
    Image* adIcon = ui::CreateImage("AdIcon", choose->gameObject(), Color::White());
    adIcon->GetRectTransform()->Place(Vector2(0, 0.5f), Vector2(40, 0), Vector2(44, 32));
    adIcon->SetRaycastTarget(false);
    // The sign takes the button's own colour, so it looks like a play mark cut out of the white
    // icon.
    Text* play = ui::CreateText("AdIconPlay", adIcon->gameObject(), ">", 26);
    play->GetRectTransform()->Stretch();
    play->SetAlignment(TextAnchor::MiddleCenter);
    play->SetColor(ChooseColor);
    play->SetRaycastTarget(false);
    // Shifted 25 to the right to make room for the ad icon; the "Chosen" text has no such offset
    // and sits in the middle.
    Text* chooseText =
        labels.Phrase(choose->gameObject(), "Choose", "Choose", 34, Centre, Vector2(25, 0), Vector2(220, 70));
    chooseText->SetColor(Color::White());
    Text* chosenText =
        labels.Phrase(choose->gameObject(), "Chosen", "Chosen", 34, Centre, Vector2(0, 0), Vector2(280, 70));
    chosenText->SetColor(Color::White());
    chosenText->gameObject().SetName("ChosenText");
    auto* chooseButton = choose->gameObject().AddComponent<SkinChooseButton>();
    SkinChooseButton::Parts chooseParts;
    chooseParts.chooseButton = choose;
    chooseParts.chooseButtonImage = choose->GetComponent<Image>();
    chooseParts.icon = adIcon;
    chooseParts.chooseText = chooseText;
    chooseParts.chosenText = chosenText;
    chooseParts.chosenSprite = selectedSprite;
    chooseButton->Setup(std::move(chooseParts));
    screen.chooseButton = chooseButton;
    for (Button* b : {screen.previous, screen.next, choose})
        b->gameObject().SetActive(false);

    auto* select = menuObject->AddComponent<SkinSelect>();
    select->Setup(SkinSelect::Parts{screen.previous, screen.next, chooseButton});

    // The drag area: a hint only, so the drag reaches the look control under it.
    Text* hint = labels.Phrase(*menuObject, "DragToTurn", "Drag to turn", 24, BottomCentre, Vector2(0, 150),
                               Vector2(400, 40));
    hint->SetColor(Color::FromRgb(230, 232, 240));
    GameObject* rotatePanel = &hint->gameObject();
    rotatePanel->SetActive(false);
    // The component lives on the hint's object, which was just made inactive, so showing or hiding
    // the hint also switches the model's rotation.
    screen.modelRotation = rotatePanel->AddComponent<ModelRotation>(
        player.model ? &player.model->gameObject() : nullptr, ModelRotationSpeed);

    auto* menu = menuObject->AddComponent<CustomizationMenu>();
    CustomizationMenu::Parts menuParts;
    menuParts.cameraAnimationDuration = CameraGlideSeconds;
    menuParts.skinSelect = select;
    // A copy: the caller still gets the full list in `screen` after the parts are moved into the
    // menu.
    menuParts.skinButtons = screen.skinButtons;
    menuParts.cameraCustomization = cameraCustomization;
    menuParts.cameraMain = cameraMain;
    menuParts.panelRotateModel = rotatePanel;
    menuParts.movementRoot = &movementRoot;
    menuParts.rigidbody = player.body;
    menu->Setup(std::move(menuParts));
    screen.menu = menu;
    // Hidden only after everything under it is created and set up. The back button is not a child
    // of this object and needs its own call.
    menuObject->SetActive(false);
    screen.back->gameObject().SetActive(false);
    return screen;
}

}  // namespace vg::scenes
