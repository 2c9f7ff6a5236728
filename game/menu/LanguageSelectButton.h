// A button that makes its language the interface language; it is greyed out while that language
// is already the current one.
#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Button;
class Localization;

class LanguageSelectButton final : public Behaviour {
public:
    // language: a name the localization knows, such as "Language/English".
    void Setup(std::string language, Button& button, Localization& localization);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string _language;
    Ref<Button> _button;
    Localization* _localization = nullptr;
    Subscription _listener;
};

}  // namespace vg
