/*
 * Holds a reference to a text label and writes names to it; without one, Render does nothing.
 */
#include "game/bots/NicknameView.h"

#include "engine/ui/Text.h"

namespace vg {

void NicknameView::Setup(Text& nicknameText) {
    _nicknameText = Ref<Text>(&nicknameText);
}

void NicknameView::Render(const std::string& nickname) {
    if (Text* text = _nicknameText.Get())
        text->SetText(nickname);
}

}  // namespace vg
