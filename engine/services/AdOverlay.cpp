/*
 * Builds the full-screen ad and runs it until it is closed. Create lays out the canvas, frees the
 * cursor and starts the countdown; Update counts down, swaps the buttons when time is up and tells
 * the network, and Close restores the cursor and ends the ad. The link to the network is cleared
 * as it is used for the final report, so the network hears either that the ad was closed or that
 * it was lost, not both.
 */
#include "engine/services/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/AdNetwork.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace vg {

namespace {

constexpr int OverlaySortingOrder = 1000;
const Color Backdrop{0.02f, 0.02f, 0.05f, 0.92f};
const Color Panel = Color::FromRgb(250, 244, 228);
const Color Ink = Color::FromRgb(40, 36, 52);
const Color Banner = Color::FromRgb(255, 196, 40);
const Color CloseColor = Color::FromRgb(220, 70, 60);
const Color SkipColor = Color::FromRgb(150, 150, 160);

Text* Label(GameObject& parent, const char* name, const std::string& text, float size, Vector2 at,
            Vector2 box, Color color) {
    Text* label = ui::CreateText(name, parent, text, size);
    label->GetRectTransform()->Place(Vector2(0.5f, 0.5f), at, box);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(color);
    // Text is left out of pointer hits, so a label drawn on a button or panel doesn't take the
    // press.
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

AdOverlay* AdOverlay::Create(Scene& scene, AdNetwork& network, AdType type, float seconds) {
    Canvas* canvas = ui::CreateCanvas(scene, "AdOverlay");
    canvas->SetSortingOrder(OverlaySortingOrder);
    GameObject& root = canvas->gameObject();

    // The backdrop catches every pointer, so nothing under the ad can be pressed.
    Image* backdrop = ui::CreateImage("Backdrop", root, Backdrop);
    backdrop->GetRectTransform()->Stretch();

    Image* panel = ui::CreateImage("Panel", root, Panel);
    panel->GetRectTransform()->Place(Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(760, 460));
    GameObject& p = panel->gameObject();
    Image* banner = ui::CreateImage("Banner", p, Banner);
    banner->GetRectTransform()->Place(Vector2(0.5f, 1), Vector2(0, 0), Vector2(760, 70));
    banner->SetRaycastTarget(false);
    Label(banner->gameObject(), "Title", Title, 34, Vector2(0, 0), Vector2(700, 60), Ink);
    Label(p, "Pitch", "Blocky Bakery: stack cakes to the sky!", 30, Vector2(0, 70), Vector2(700, 50), Ink);
    Label(p, "Kind", type == AdType::Rewarded ? "Watch to the end to earn your reward" : "Thanks for playing",
          22, Vector2(0, 20), Vector2(700, 40), Ink);

    // The component sits on the canvas root, so destroying its object takes the whole ad with it.
    auto* overlay = root.AddComponent<AdOverlay>();
    overlay->_network = &network;
    overlay->_type = type;
    overlay->_secondsLeft = seconds;
    overlay->_countdown = Label(p, "Countdown", "", 28, Vector2(0, -60), Vector2(700, 50), Ink);

    Button* close = ui::CreateButton("Close", p, "Close", CloseColor);
    close->GetComponent<RectTransform>()->Place(Vector2(0.5f, 0.5f), Vector2(0, -160), Vector2(220, 70));
    // The raw pointer is enough here: the button lives under the overlay's own object.
    close->OnClick().AddListener([overlay] { overlay->Close(); });
    close->gameObject().SetActive(false);
    overlay->_close = close;
    // Skip shares Close's position, so the two must not be active together. Wherever Close is
    // revealed, Skip is hidden. An interstitial has no Skip, and _skip stays empty.
    if (type == AdType::Rewarded) {
        Button* skip = ui::CreateButton("Skip", p, "Skip (no reward)", SkipColor);
        skip->GetComponent<RectTransform>()->Place(Vector2(0.5f, 0.5f), Vector2(0, -160), Vector2(260, 60));
        skip->OnClick().AddListener([overlay] { overlay->Close(); });
        overlay->_skip = skip;
    }

    // The pointer must be free to reach the buttons.
    if (Input* input = scene.Context().input) {
        // Saved before it is overwritten, so that Close can put it back.
        overlay->_cursorBefore = input->LockState();
        input->SetLockState(CursorLockMode::None);
    }
    overlay->ShowCountdown();
    // An ad of zero seconds is finished already. Update reports completion only when the countdown
    // ends during one of its own ticks, so that step has to be done here.
    if (overlay->CanClose()) {
        overlay->_secondsLeft = 0;
        close->gameObject().SetActive(true);
        if (overlay->_skip)
            overlay->_skip->gameObject().SetActive(false);
        network.OverlayCompleted(type);
    }
    return overlay;
}

void AdOverlay::ShowCountdown() {
    Text* countdown = _countdown.Get();
    if (!countdown)
        return;
    if (CanClose()) {
        countdown->SetText(_type == AdType::Rewarded ? "Reward earned!" : "You can close the ad now");
        return;
    }
    // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1 instead of 0.
    int whole = static_cast<int>(std::ceil(_secondsLeft));
    countdown->SetText((_type == AdType::Rewarded ? "Reward in " : "Close in ") + std::to_string(whole));
}

void AdOverlay::Update() {
    if (_closed)
        return;
    if (!CanClose()) {
        Time* time = scene().Context().time;
        // Unscaled time keeps the countdown running while the game's clock is stopped. With no
        // Time in the context it stands still.
        _secondsLeft -= time ? time->UnscaledDeltaTime() : 0;
        // Reached once per ad, on the tick that uses up the time, so the network is told of
        // completion a single time.
        if (CanClose()) {
            _secondsLeft = 0;
            if (Button* close = _close.Get())
                close->gameObject().SetActive(true);
            if (Button* skip = _skip.Get())
                skip->gameObject().SetActive(false);
            if (_network)
                _network->OverlayCompleted(_type);
        }
        ShowCountdown();
    }
    Input* input = scene().Context().input;
    // Escape stands in for whichever button is showing: Close once time is up, or Skip on a
    // rewarded ad. During an interstitial's countdown it does nothing. Checked after the
    // countdown, so a reward earned on this frame is reported before the close.
    if (input && input->GetKeyDown(KeyCode::Escape) && (CanClose() || _skip))
        Close();
}

// Works once; a click and Escape on the same frame count as one close.
void AdOverlay::Close() {
    if (_closed)
        return;
    _closed = true;
    // Restored before the network is told, so an ad opened from a closed handler saves the game's
    // own cursor state and not this overlay's free one.
    if (Input* input = scene().Context().input)
        input->SetLockState(_cursorBefore);
    // Emptying _network first keeps OnDestroy from also reporting the ad as lost.
    if (AdNetwork* network = std::exchange(_network, nullptr))
        network->OverlayClosed(_type);
    scene().Destroy(&gameObject());
}

// Still linked here means the ad went away without Close, for example with its scene, so the
// network is freed for another ad.
void AdOverlay::OnDestroy() {
    if (AdNetwork* network = std::exchange(_network, nullptr))
        network->OverlayLost();
}

}  // namespace vg
