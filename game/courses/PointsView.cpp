/*
 * Polls the container each Update and writes its complete count as plain digits. The label keeps
 * its last text if either ref yields null.
 */
#include "game/courses/PointsView.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/courses/PointsContainer.h"

namespace vg {

void PointsView::Setup(PointsContainer& container, Text& text) {
    _container = Ref<PointsContainer>(&container);
    _text = Ref<Text>(&text);
}

void PointsView::Update() {
    PointsContainer* container = _container.Get();
    Text* text = _text.Get();
    if (container && text)
        text->SetText(std::to_string(container->CompleteCount()));
}

}  // namespace vg
