// The model an item shows in a hand when its asset names no hand template: its own mesh and
// material at hand size.
#pragma once

#include <string>

#include "engine/scene/Template.h"

namespace vg {

TemplatePtr MakeHeldModelTemplate(const std::string& itemId, const std::string& mesh,
                                  const std::string& material, bool block);

}  // namespace vg
