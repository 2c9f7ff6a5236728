// The item that stands for nothing held or stored: empty id, no stack, no handles, not droppable.
#pragma once

#include "game/items/IItem.h"

namespace vg {

class NullableItem final : public IItem {
public:
    const std::string& Id() const override { return Empty(); }
    const std::string& TranslationId() const override { return Empty(); }
    int MaxStack() const override { return 0; }
    const std::string& Icon() const override { return Empty(); }
    const TemplatePtr& HandTemplate() const override { return NoTemplate(); }
    const std::string& Mesh() const override { return Empty(); }
    const std::string& Material() const override { return Empty(); }
    bool CanDrop() const override { return false; }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    static const TemplatePtr& NoTemplate() {
        static const TemplatePtr none;
        return none;
    }
};

}  // namespace vg
