/*
 * Adds the pieces around a scene's mode that do not depend on it. PlaceSceneFrame runs with the
 * services at hand, while AddButtonClickSounds walks the buttons that exist at the time of the
 * call, so it belongs after the interface is built.
 */
#include "scenes/parts/SceneFrame.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/frame/audio/ButtonClickSound.h"
#include "game/frame/audio/ButtonClickSoundSource.h"
#include "game/frame/audio/GameSounds.h"
#include "game/frame/audio/PauseAudioOnUnfocus.h"
#include "game/frame/audio/SoundRecipes.h"
#include "scenes/GameServices.h"
#include "scenes/parts/LoadingScreenCanvas.h"

namespace vg::scenes {

void PlaceSceneFrame(Scene& scene, GameServices& services) {
    if (services.levelList)
        BuildLoadingScreen(scene, *services.levelList);
    // Kept across loads: a second one would count every focus change twice.
    if (!scene.FindObjectOfType<PauseAudioOnUnfocus>(true))
        scene.CreateGameObject("PauseAudioOnUnfocus")->AddComponent<PauseAudioOnUnfocus>();
    if (services.sounds) {
        // Removes itself when an earlier scene's source is still there.
        GameObject* click = scene.CreateGameObject("ButtonClickSoundSource");
        click->AddComponent<ButtonClickSoundSource>(services.sounds->AddSource(*click, Sounds::Click));
    }
}

// Buttons that already have the component are skipped, so a repeated call adds no double click and
// only picks up buttons created since.
void AddButtonClickSounds(Scene& scene) {
    for (Button* button : scene.FindObjectsOfType<Button>(true))
        if (!button->gameObject().GetComponent<ButtonClickSound>())
            button->gameObject().AddComponent<ButtonClickSound>(button);
}

}  // namespace vg::scenes
