// The language buttons and the leaderboard window with its sign-in warning, which the hub and both
// courses show alike; each interface builds them where it wants them, and one function wires them.
#pragma once

namespace vg {
class Button;
class Canvas;
class GameObject;
class Localization;
class Text;
}  // namespace vg

namespace vg::scenes {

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

// Language selection (hidden without a localization), the leaderboard's rows and its presenter on
// the interface's canvas.
void WireMetaControls(const MetaControls& meta, Canvas& canvas, Localization* localization);

}  // namespace vg::scenes
