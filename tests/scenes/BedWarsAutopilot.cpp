#include "tests/scenes/BedWarsAutopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/bedwars/BedWarsTeam.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/control/camera/CameraMovement.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/shop/ProductView.h"
#include "game/items/shop/Shop.h"
#include "scenes/parts/PlayerTemplate.h"
#include "tests/support/BedWarsPlay.h"

namespace vg::test {

namespace {

constexpr float Degrees = 57.2957795f;
// Where the pointer rests while bridging: straight above the player on the screen, over the horizon.
const Vector2 BridgePointer{640, 610};

float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

// How far a run slides once the key is let go.
float SlideDistance(float speed) {
    return speed * speed / 22.0f;
}

float YawTowards(Vector3 from, Vector3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * Degrees;
}

Vector3 Flat(Vector3 v) {
    return Vector3(v.x, 0, v.z);
}

}  // namespace

BedWarsAutopilot::BedWarsAutopilot(BedWarsPlay& play) : _play(play) {
    _input = &play.In();
    _camera = play.GetScene().FindObjectOfType<CameraMovement>();
    _origin = _input->Now();
    _script =
        "# The scripted BedWars match: collect iron, buy wool, a pick and a sword, bridge to each bot\n"
        "# island, break its bed, beat its bot. Keyboard and mouse, headless; the scene tests replay it\n"
        "# with the bots standing at home (BedWarsMatchTest), since it is the player's play alone.\n";
    PlanMatch();
}

void BedWarsAutopilot::Line(const std::string& text) {
    // The first frame whose clock has reached the time plays it: never a hair late.
    double t = std::floor((_input->Now() - _origin) * 1e6) / 1e6;
    char time[32];
    std::snprintf(time, sizeof time, "%.6f", t);
    _script += std::string(time) + " " + text + "\n";
}

void BedWarsAutopilot::Key(KeyCode key, bool down) {
    _input->SetKey(key, down);
    Line(std::string("key ") + (down ? "down " : "up ") + std::string(KeyCodeName(key)));
}

void BedWarsAutopilot::TapKey(KeyCode key) {
    _input->SetKey(key, true);
    _input->SetKey(key, false);
    Line("key tap " + std::string(KeyCodeName(key)));
}

void BedWarsAutopilot::MoveMouse(Vector2 to) {
    to = Vector2(std::round(to.x), std::round(to.y));
    if (to == _input->MousePosition())
        return;
    _input->MoveMouseTo(to);
    Line("mouse move " + std::to_string(static_cast<int>(to.x)) + " " +
         std::to_string(static_cast<int>(to.y)));
}

void BedWarsAutopilot::MouseDelta(Vector2 delta) {
    delta = Vector2(std::round(delta.x), std::round(delta.y));
    if (delta == Vector2(0, 0))
        return;
    _input->AddMouseDelta(delta);
    Line("mouse delta " + std::to_string(static_cast<int>(delta.x)) + " " +
         std::to_string(static_cast<int>(delta.y)));
}

void BedWarsAutopilot::Button(int button, bool down) {
    _input->SetMouseButton(button, down);
    Line(std::string("mouse ") + (down ? "down " : "up ") + (button == Input::MouseLeft ? "left" : "right"));
}

Vector3 BedWarsAutopilot::Feet() const {
    return _play.Player().Root()->transform().Position() - Vector3(0, scenes::PlayerHeight * 0.5f, 0);
}

float BedWarsAutopilot::Speed() const {
    return _speed;
}

float BedWarsAutopilot::Yaw() const {
    return _camera->StartRotation().y;
}

Vector2 BedWarsAutopilot::ScreenOf(Vector3 world) const {
    Vector3 s = Camera::Main(_play.GetScene())->WorldToScreenPoint(world);
    return Vector2(s.x, s.y);
}

int BedWarsAutopilot::SlotOf(const std::string& itemId) const {
    Inventory& inventory = *_play.Root().GetInventory();
    for (int i = 0; i < 9; ++i)
        if (inventory.ItemIdBy(i) == itemId)
            return i;
    return -1;
}

bool BedWarsAutopilot::TurnTo(float yaw, float tolerance) {
    float error = DeltaAngle(Yaw(), yaw);
    // The mouse moves where the camera is headed; it follows within a few frames.
    float commanded = DeltaAngle(_camera->TargetRotation().y, yaw);
    if (std::abs(error) <= tolerance && std::abs(commanded) <= tolerance) {
        if (_turning) {
            Button(Input::MouseRight, false);
            _turning = false;
        }
        return true;
    }
    if (!_turning) {
        Button(Input::MouseRight, true);
        _turning = true;
        return false;
    }
    float delta = std::clamp(commanded * 0.5f / std::max(_camera->Sensitivity(), 0.1f), -60.0f, 60.0f);
    // At least a step of the mouse, or a small turn would never be made.
    if (std::abs(commanded) > tolerance * 0.5f && std::abs(delta) < 1)
        delta = commanded > 0 ? 1.0f : -1.0f;
    MouseDelta(Vector2(delta, 0));
    return false;
}

bool BedWarsAutopilot::WalkTo(Vector3 target, float tolerance) {
    // A run carries a couple of blocks past where the key is let go: the goals leave room for it.
    Vector3 feet = Feet();
    float distance = Flat(target - feet).Magnitude();
    float speed = Speed();
    if (distance < tolerance || distance < SlideDistance(speed)) {
        if (_walking) {
            Key(KeyCode::W, false);
            _walking = false;
        }
        return speed < 0.2f && TurnTo(Yaw(), 360);
    }
    float yaw = YawTowards(feet, target);
    bool aligned = TurnTo(yaw, 2) || std::abs(DeltaAngle(Yaw(), yaw)) < 15;
    if (aligned != _walking) {
        Key(KeyCode::W, aligned);
        _walking = aligned;
    }
    return false;
}

bool BedWarsAutopilot::Bridge(Vector3 to, Vector2 direction) {
    Vector3 dir(direction.x, 0, direction.y);
    Vector3 across(direction.y, 0, direction.x);
    Vector3 feet = Feet();
    float along = Vector3::Dot(Flat(feet - to), dir);
    if (along > -0.3f) {
        if (_walking) {
            Key(KeyCode::W, false);
            _walking = false;
        }
        if (_left) {
            Button(Input::MouseLeft, false);
            _left = false;
        }
        return Speed() < 0.2f && TurnTo(Yaw(), 360);
    }
    // A used-up stack leaves the hand empty: the next one is chosen.
    if (!Select("wool_red"))
        return false;
    // Over ground the run steers onto the lane, the row of cells through `to`; at the gap it stands,
    // looks straight along the lane and places: blocks go where the feet point.
    Vector3 onLine = to + dir * along;
    BlocksCommunication& blocks = *_play.Root().GetBlocksCommunication();
    bool ground = true;
    for (float k : {1.0f, 2.0f, 3.0f, 4.0f}) {
        Vector3 ahead = onLine + dir * k;
        if (Vector3::Dot(Flat(ahead - to), dir) > 0.5f)
            break;
        ground = ground && blocks.HasBlockIn(Vector3(ahead.x, 0.5f, ahead.z));
    }
    float pursuit = YawTowards(feet, onLine + dir * 2.5f);
    bool aligned = ground ? TurnTo(pursuit, 1.5f) || std::abs(DeltaAngle(Yaw(), pursuit)) < 8
                          : TurnTo(YawTowards(Vector3(0, 0, 0), dir), 1.5f);
    bool walk = ground && aligned;
    if (walk != _walking) {
        Key(KeyCode::W, walk);
        _walking = walk;
    }
    if (!ground && aligned && Speed() < 0.2f) {
        MoveMouse(BridgePointer);
        if (_left) {
            Button(Input::MouseLeft, false);
            _left = false;
        } else if (_frame - _lastClick >= 3) {
            Button(Input::MouseLeft, true);
            _left = true;
            _lastClick = _frame;
        }
    } else if (_left) {
        Button(Input::MouseLeft, false);
        _left = false;
    }
    return false;
}

bool BedWarsAutopilot::ClickAt(Vector2 at) {
    // Move, press, release, and a quiet frame, so that the release lands where the press did.
    switch (_clickPhase++) {
        case 0:
            MoveMouse(at);
            return false;
        case 1:
            Button(Input::MouseLeft, true);
            return false;
        case 2:
            Button(Input::MouseLeft, false);
            return false;
        default:
            _clickPhase = 0;
            return true;
    }
}

bool BedWarsAutopilot::ClickWidget(const std::string& name) {
    for (RectTransform* rect : _play.GetScene().FindObjectsOfType<RectTransform>())
        if (rect->gameObject().Name() == name && rect->gameObject().ActiveInHierarchy())
            return ClickAt(rect->ScreenRect().Center());
    return false;
}

bool BedWarsAutopilot::ClickTile(const std::string& itemId) {
    for (ProductView* tile : _play.GetScene().FindObjectsOfType<ProductView>())
        if (tile->GetProduct() && tile->GetProduct()->Id() == itemId)
            return ClickAt(tile->GetComponent<RectTransform>()->ScreenRect().Center());
    return false;
}

bool BedWarsAutopilot::Select(const std::string& itemId) {
    int slot = SlotOf(itemId);
    if (slot < 0)
        return false;
    if (_play.Root().GetInventory()->SelectedSlotIndex() == slot)
        return true;
    TapKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + slot));
    return false;
}

bool BedWarsAutopilot::BreakBed(BedWarsTeam& team) {
    GameObject* bed = team.Bed();
    if (!bed) {
        if (_left) {
            Button(Input::MouseLeft, false);
            _left = false;
        }
        return true;
    }
    if (!Select("pick_wood"))
        return false;
    Vector3 corner = bed->transform().Position();
    Vector3 middle = corner + Vector3(0.5f, 0.3f, 1.0f);
    float side = corner.x > 0 ? -1.0f : 1.0f;
    Vector3 stand = corner + Vector3(0.5f + 2.0f * side, 0, 1.0f);
    if (_phase == 0) {
        _phase += WalkTo(stand, 1.4f);
        return false;
    }
    if (_phase == 1) {
        _phase += TurnTo(YawTowards(Feet(), middle), 3);
        return false;
    }
    MoveMouse(ScreenOf(middle + Vector3(0, 0.25f, 0)));
    if (!_left) {
        Button(Input::MouseLeft, true);
        _left = true;
    }
    return false;
}

bool BedWarsAutopilot::Fight(BedWarsTeam& team, bool waitForIt, bool anywhere) {
    auto* bot = dynamic_cast<CombatCharacter*>(team.Members().at(0));
    // A bot away from its island is not chased over the void: it is waited for, or let be.
    if (!anywhere && bot && bot->Alive() && team.SpawnPoint() &&
        Flat(bot->Root()->transform().Position() - team.SpawnPoint()->Position()).Magnitude() > 9.0f) {
        if (_walking) {
            Key(KeyCode::W, false);
            _walking = false;
        }
        return !waitForIt;
    }
    if (!bot || !bot->Alive()) {
        if (_walking) {
            Key(KeyCode::W, false);
            _walking = false;
        }
        if (_left) {
            Button(Input::MouseLeft, false);
            _left = false;
        }
        return TurnTo(Yaw(), 360);
    }
    Vector3 at = bot->Root()->transform().Position() - Vector3(0, scenes::PlayerHeight * 0.5f, 0);
    if (Flat(at - Feet()).Magnitude() > 1.3f) {
        WalkTo(at, 1.2f);
        return false;
    }
    if (_walking) {
        Key(KeyCode::W, false);
        _walking = false;
    }
    TurnTo(YawTowards(Feet(), at), 4);
    if (_left) {
        Button(Input::MouseLeft, false);
        _left = false;
    } else if (_frame - _lastClick >= 32) {
        MoveMouse(ScreenOf(at + Vector3(0, 1.0f, 0)));
        Button(Input::MouseLeft, true);
        _left = true;
        _lastClick = _frame;
    }
    return false;
}

void BedWarsAutopilot::ReleaseAll() {
    if (_walking) {
        Key(KeyCode::W, false);
        _walking = false;
    }
    if (_turning) {
        Button(Input::MouseRight, false);
        _turning = false;
    }
    if (_left) {
        Button(Input::MouseLeft, false);
        _left = false;
    }
    _clickPhase = 0;
}

bool BedWarsAutopilot::Defend() {
    if (_step < _firstLeg)
        return false;
    BedWarsTeam* closest = nullptr;
    float best = 3.0f;
    std::vector<BedWarsTeam*> teams = _play.TeamsInOrder();
    for (size_t i = 1; i < teams.size(); ++i) {
        auto* bot = dynamic_cast<CombatCharacter*>(teams[i]->Members().at(0));
        if (!bot || !bot->Alive())
            continue;
        // One at home is the plan's business; one that came out after the player is fought now.
        if (teams[i]->SpawnPoint() &&
            Flat(bot->Root()->transform().Position() - teams[i]->SpawnPoint()->Position()).Magnitude() < 3.0f)
            continue;
        Vector3 at = bot->Root()->transform().Position() - Vector3(0, scenes::PlayerHeight * 0.5f, 0);
        float d = Flat(at - Feet()).Magnitude();
        if (d < best && std::abs(at.y - Feet().y) < 1.5f) {
            best = d;
            closest = teams[i];
        }
    }
    if (!closest) {
        if (_defending) {
            _defending = false;
            ReleaseAll();
            _phase = 0;
        }
        return false;
    }
    if (!_defending) {
        ReleaseAll();
        _defending = true;
    }
    if (!Select("sword_stone"))
        return true;
    Fight(*closest, false, true);
    return true;
}

void BedWarsAutopilot::PlanMatch() {
    std::vector<BedWarsTeam*> teams = _play.TeamsInOrder();
    BedWarsTeam& blue = *teams[1];
    BedWarsTeam& green = *teams[2];
    BedWarsTeam& yellow = *teams[3];
    Shop* shop = _play.GetScene().FindObjectOfType<Shop>();
    Inventory* inventory = _play.Root().GetInventory();

    // Back and forth over the iron and gold generators until there is iron enough.
    Add("collect iron", [this, inventory] {
        if (inventory->CountOf("iron") >= 52) {
            if (_walking) {
                Key(KeyCode::W, false);
                _walking = false;
            }
            return Speed() < 0.2f;
        }
        if (inventory->CountOf("iron") < 52 &&
            WalkTo(Vector3(-27.5f, 1, _sweepNorth ? -20.0f : -27.0f), 1.6f))
            _sweepNorth = !_sweepNorth;
        return false;
    });
    Add("to the shop", [this] { return WalkTo(Vector3(-21.5f, 1, -27.5f), 0.8f); });
    Add("open the shop", [this, shop] {
        if (shop->Opened())
            return true;
        TapKey(KeyCode::F);
        return false;
    });
    Add("choose wool", [this] { return ClickTile("wool_red"); });
    for (int i = 0; i < 8; ++i)
        Add("buy wool", [this] { return ClickWidget("Purchase"); });
    Add("choose a pick", [this] { return ClickTile("pick_wood"); });
    Add("buy the pick", [this] { return ClickWidget("Purchase"); });
    Add("choose a sword", [this] { return ClickTile("sword_stone"); });
    Add("buy the sword", [this] { return ClickWidget("Purchase"); });
    Add("close the shop", [this, shop] {
        if (!shop->Opened())
            return true;
        TapKey(KeyCode::F);
        return false;
    });
    Add("wool in hand", [this] { return Select("wool_red"); });
    _firstLeg = _steps.size();
    Add("to the bridge head", [this] { return WalkTo(Vector3(-26.5f, 1, -23.5f), 1.8f); });
    Add("bridge to Blue", [this] { return Bridge(Vector3(21.5f, 1, -23.5f), Vector2(1, 0)); });

    auto raid = [this](BedWarsTeam& team, const char* name) {
        Add(std::string("sword for ") + name, [this] { return Select("sword_stone"); });
        Add(std::string("beat ") + name, [this, &team] { return Fight(team, false); });
        Add(std::string("pick for ") + name, [this] { return Select("pick_wood"); });
        Add(std::string("break the bed of ") + name, [this, &team] { return BreakBed(team); });
        Add(std::string("sword again for ") + name, [this] { return Select("sword_stone"); });
        Add(std::string("beat ") + name + " for good", [this, &team] {
            // It comes back at its spawn once after the first blow, if it fell before the bed.
            return Fight(team, true);
        });
    };
    raid(blue, "Blue");
    // A beaten bot's body lies on its spawn, in the middle of the island: the next lane runs beside it.
    Add("wool for Green", [this] { return Select("wool_red"); });
    Add("onto Blue's column", [this] { return WalkTo(Vector3(25.5f, 1, -26.0f), 1.8f); });
    Add("bridge to Green", [this] { return Bridge(Vector3(25.5f, 1, 21.5f), Vector2(0, 1)); });
    raid(green, "Green");
    Add("wool for Yellow", [this] { return Select("wool_red"); });
    Add("onto Green's row", [this] { return WalkTo(Vector3(26.0f, 1, 25.5f), 1.8f); });
    Add("bridge to Yellow", [this] { return Bridge(Vector3(-21.5f, 1, 25.5f), Vector2(-1, 0)); });
    raid(yellow, "Yellow");
    Add("win", [this] { return _play.Teams().PlayerWin(); });
}

void BedWarsAutopilot::Pump(Input& input) {
    _input = &input;
    ++_frame;
    // Measured from the last frame's move: the body walks kinematically.
    // Over six frames: the physics steps at 50 Hz, so some frames see no move at all.
    _trail.push_back(Feet());
    if (_trail.size() > 7)
        _trail.erase(_trail.begin());
    _speed = Flat(_trail.back() - _trail.front()).Magnitude() * 60.0f /
             static_cast<float>(_trail.size() - 1 + (_trail.size() == 1));
    // VG_PILOT_TRACE=1 prints where the player is once a second, for whoever re-records the match.
    static const bool trace = std::getenv("VG_PILOT_TRACE") != nullptr;
    if (trace && (_frame % 60 == 0 || (_frame < 400 && std::getenv("VG_PILOT_FRAMES")))) {
        Vector3 feet = Feet();
        std::fprintf(stderr,
                     "[pilot] %5.2fs %-28s feet (%.2f, %.2f, %.2f) yaw %.1f/%.1f iron %d wool %d pick %d "
                     "sword %d speed %.2f W %d R %d\n",
                     input.Now() - _origin, CurrentStep().c_str(), feet.x, feet.y, feet.z, Yaw(),
                     _camera->TargetRotation().y, _play.Root().GetInventory()->CountOf("iron"),
                     _play.Root().GetInventory()->CountOf("wool_red"),
                     _play.Root().GetInventory()->CountOf("pick_wood"),
                     _play.Root().GetInventory()->CountOf("sword_stone"), _speed, _walking, _turning);
    }
    // Down: let go of everything, and once back at home take up the plan from the first bridge;
    // bridges already built are walked, beds already broken and bots already beaten are passed.
    if (!_play.Player().Alive()) {
        ReleaseAll();
        _restart = true;
        return;
    }
    if (_restart) {
        _restart = false;
        if (_step > _firstLeg && !Done()) {
            _step = _firstLeg;
            _phase = 0;
        }
    }
    // A bot close by is beaten first, whatever the plan is at.
    if (!Done() && Defend())
        return;
    while (!Done() && _steps[_step]()) {
        ++_step;
        _phase = 0;
    }
}

}  // namespace vg::test
