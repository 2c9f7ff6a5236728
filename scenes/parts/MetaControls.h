// The language buttons and the leaderboard window with its sign-in warning, which the hub and both
// courses show alike: built by one pair of functions, wired by one.
#pragma once

namespace vg {
class Button;
class Canvas;
class GameObject;
class Localization;
class Text;
}  // namespace vg

namespace vg::scenes {

class InterfaceLabels;

struct MetaControls {
    Button* english = nullptr;
    Button* russian = nullptr;
    Button* leaderboardOpen = nullptr;
    Button* leaderboardClose = nullptr;
    GameObject* leaderboardWindow = nullptr;
    GameObject* leaderboardRows = nullptr;
    Text* playerRank = nullptr;
    Text* playerScore = nullptr;
    GameObject* warning = nullptr;
    Button* warningClose = nullptr;
    Button* authorize = nullptr;
};

// English and Russian side by side and the leaderboard button under them, at the top left from
// `top` (the first row's centre, below the top edge) down.
void BuildMetaButtons(MetaControls& meta, GameObject& root, InterfaceLabels& labels, float top);
// The leaderboard window and its sign-in warning, light text on dark panels. Apart from the buttons,
// so that an interface can put them above the panels it builds in between.
void BuildMetaWindows(MetaControls& meta, GameObject& root, InterfaceLabels& labels);

// Language selection (hidden without a localization), the leaderboard's rows and its presenter on
// the interface's canvas.
void WireMetaControls(const MetaControls& meta, Canvas& canvas, Localization* localization);

}  // namespace vg::scenes
