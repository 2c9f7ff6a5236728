// The full-screen ad the local network shows: a panel that says it is an advertisement, a countdown,
// and a close button once the countdown ends. A rewarded ad can be skipped early, for no reward.
// It counts unscaled time, since the game is paused while it is open.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class AdNetwork;
class Button;
class Text;
class Scene;
enum class AdType;
enum class CursorLockMode;

class AdOverlay final : public Behaviour {
public:
    static constexpr const char* Title = "Advertisement";

    // Builds the overlay's canvas in scene, on top of every other interface.
    static AdOverlay* Create(Scene& scene, AdNetwork& network, AdType type, float seconds);

    AdType Type() const { return _type; }
    float SecondsLeft() const { return _secondsLeft; }
    bool CanClose() const { return _secondsLeft <= 0; }
    Button* CloseButton() const { return _close.Get(); }
    // Only on a rewarded ad, while its countdown runs.
    Button* SkipButton() const { return _skip.Get(); }
    Text* Countdown() const { return _countdown.Get(); }
    // Closes the ad as its close (or skip) button does; Escape does the same.
    void Close();

    void Update() override;
    void OnDestroy() override;

private:
    friend class AdNetwork;
    void ShowCountdown();

    AdNetwork* _network = nullptr;
    AdType _type{};
    float _secondsLeft = 0;
    bool _closed = false;
    CursorLockMode _cursorBefore{};
    Ref<Button> _close;
    Ref<Button> _skip;
    Ref<Text> _countdown;
};

}  // namespace vg
