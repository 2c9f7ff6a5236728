#include "game/items/ItemTemplates.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/items/HeldModel.h"

namespace vg {

ItemTemplates::ItemTemplates() = default;

ItemTemplates::Entry& ItemTemplates::EntryFor(const std::string& name) {
    auto it = _entries.find(name);
    if (it != _entries.end())
        return it->second;
    Entry entry;
    entry.builder = std::make_shared<Template::Builder>();
    std::weak_ptr<Template::Builder> builder = entry.builder;
    entry.standIn = std::make_shared<const Template>(name, [builder, name](Scene& scene) -> GameObject* {
        // Keeps the builder alive for the length of this call.
        auto recipe = builder.lock();
        if (!recipe || !*recipe)
            throw InvalidOperationException("Template '" + name + "' is not supplied yet");
        return (*recipe)(scene);
    });
    return _entries.emplace(name, std::move(entry)).first->second;
}

// An empty builder returns the name to the declared but unsupplied state.
void ItemTemplates::Register(const std::string& name, Template::Builder builder) {
    *EntryFor(name).builder = std::move(builder);
}

void ItemTemplates::Declare(const std::string& name) {
    EntryFor(name);
}

bool ItemTemplates::Supplied(const std::string& name) const {
    auto it = _entries.find(name);
    return it != _entries.end() && *it->second.builder;
}

TemplatePtr ItemTemplates::Find(const std::string& name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : it->second.standIn;
}

ItemsLoader::TemplateLookup ItemTemplates::Lookup() const {
    // The lambda captures this, so the lookup must not be used after this object is destroyed.
    return ItemsLoader::TemplateLookup([this](const std::string& name) { return Find(name); }, _blockRecipe);
}

std::unique_ptr<ItemTemplates> ItemTemplates::Default() {
    auto templates = std::make_unique<ItemTemplates>();
    templates->Declare("bed");
    templates->Declare("dynamite");
    for (const char* bot : {"bot/neutral", "bot/friendly", "bot/enemy", "bot/aggressive"})
        templates->Declare(bot);
    // Plain held models until the combat's own weapon models are registered over them.
    const char* weapons[][3] = {{"sword/stone", "sword", "item/sword_stone"},
                                {"sword/diamond", "sword", "item/sword_diamond"},
                                {"crossbow", "crossbow", "item/crossbow"}};
    for (const auto& [name, mesh, material] : weapons) {
        TemplatePtr plain = MakeHeldModelTemplate(name, mesh, material, false);
        templates->Register(name, [plain](Scene& scene) { return plain->InstantiateLocal(scene, nullptr); });
    }
    return templates;
}

}  // namespace vg
