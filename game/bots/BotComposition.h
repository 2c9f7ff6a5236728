// Composes a bot of one kind: gives its composer what the mode shares, then lets it build.
#pragma once

namespace vg {

template <typename TComposer>
class BotComposition {
public:
    virtual ~BotComposition() = default;

    void ComposeBot(TComposer& composer) {
        InitializeBotComposer(composer);
        composer.ComposeBot();
    }

protected:
    virtual void InitializeBotComposer(TComposer& composer) = 0;
};

}  // namespace vg
