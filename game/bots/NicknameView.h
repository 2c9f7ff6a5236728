// The name shown over a bot's head.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Text;

class NicknameView final : public Behaviour {
public:
    // Scene data.
    void Setup(Text& nicknameText);
    void Render(const std::string& nickname);

private:
    Ref<Text> _nicknameText;
};

}  // namespace vg
