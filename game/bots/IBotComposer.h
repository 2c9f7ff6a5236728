// Builds a bot's acting objects from its components, writes its tree's variables and starts it.
#pragma once

namespace vg {

class IBotComposer {
public:
    virtual ~IBotComposer() = default;
    virtual void ComposeBot() = 0;
};

}  // namespace vg
