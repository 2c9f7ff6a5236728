/*
 * Puts a bar over the block last hit and starts a breaking effect in its cell. Render fills the
 * bar and restarts the countdown, which Update runs while the root is switched on and ends through
 * Disable. Tint colours an effect by the material of the hit cell.
 */
#include "game/blocks/BlockHealthView.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "game/content/BlockTextureRecipes.h"

namespace vg {

BlockHealthView::BlockHealthView(GameObject* root, IFillImage* image, TemplatePtr breakingEffect,
                                 MaterialAt materialAt)
    : _breakingEffect(std::move(breakingEffect)),
      _materialAt(std::move(materialAt)),
      _root(root),
      _image(image) {
    if (!root)
        throw NullReferenceException("BlockHealthView needs its root");
    if (!image)
        throw NullReferenceException("BlockHealthView needs its image");
}

void BlockHealthView::Render(int maxHealth, int currentHealth, Vector3Int blockPosition, Vector3) {
    GameObject* root = _root.Get();
    if (!root)
        return;
    root->SetActive(true);
    Vector3 cell = blockPosition.ToVector3();
    // The middle of the cell's top face: cell (2, 3, 4) puts the bar at (2.5, 4, 4.5).
    root->transform().SetPosition(cell + Vector3{0.5f, 1.0f, 0.5f});
    // Converted before dividing: 3 of 4 gives 0.75, where whole numbers would give 0.
    _image->SetFillAmount(static_cast<float>(currentHealth) / static_cast<float>(maxHealth));
    if (_breakingEffect) {
        // Keeps the template's own rotation; finished effects remove themselves.
        GameObject* effect = _breakingEffect->InstantiateLocal(root->scene(), nullptr);
        effect->transform().SetPosition(cell + Vector3{0.5f, 0.5f, 0.5f});
        // Tinted before Play, so the colours are in the settings when the particles start.
        Tint(*effect, blockPosition);
        if (auto* particles = effect->GetComponentInChildren<ParticleSystem>())
            particles->Play();
    }
    _currentTimeToDisable = 0;
}

void BlockHealthView::Tint(GameObject& effect, Vector3Int cell) {
    const std::string* material = _materialAt ? _materialAt(cell) : nullptr;
    // Without a lookup, a material or particles, the effect keeps the template's colours.
    auto* particles = material ? effect.GetComponentInChildren<ParticleSystem>() : nullptr;
    if (!particles)
        return;
    auto it = _colours.find(*material);
    if (it == _colours.end())
        it = _colours.emplace(*material, BlockTextureRecipes::Generate(*material).average).first;
    ParticleSystem::Settings& settings = particles->GetSettings();
    Color colour = it->second;
    settings.color = colour;
    // Chips darken a little as they fall.
    settings.endColor = colour * 0.6f;
}

void BlockHealthView::Disable() {
    if (GameObject* root = _root.Get())
        root->SetActive(false);
}

void BlockHealthView::Update(float deltaTime) {
    GameObject* root = _root.Get();
    // A hidden bar gathers no time, and a new hit within the second sets the count back to 0.
    if (!root || !root->ActiveSelf())
        return;
    _currentTimeToDisable += deltaTime;
    if (_currentTimeToDisable >= TimeToDisable) {
        _currentTimeToDisable = 0;
        Disable();
    }
}

}  // namespace vg
