// A label that shows a phrase in the interface language and follows every language switch; before
// any language is chosen it keeps the text it was built with.
#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Localization;
class Text;

class LocalizedText final : public Behaviour {
public:
    void Setup(Text& text, std::string phrase, Localization& localization);
    const std::string& Phrase() const { return _phrase; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    void Refresh();

    Ref<Text> _text;
    std::string _phrase;
    Localization* _localization = nullptr;
    // A label whose panel was hidden before the scene's first frame subscribes in Setup but is never
    // woken, so the scene sends it neither OnDisable nor OnDestroy: the handle ends it then.
    Subscription _subscription;
};

}  // namespace vg
