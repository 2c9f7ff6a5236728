#include "tests/scenes/BedWarsAutopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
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
// Where the pointer rests for a swing: the crosshair, clear of every panel.
const Vector2 AttackPointer{640, 360};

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
    // Times on the input clock from the engine's start, as `voxelgard --input-script` plays them.
    _origin = 0;
    _script =
        "# The scripted BedWars match: collect iron and gold, buy wool, a stone pick and a sword, bridge to\n"
        "# each bot island, break its bed and beat its bot, who fights back on its own tree; each death\n"
        "# sends the player home to set off again. Keyboard and mouse, headless, seed 0: BedWarsMatchTest\n"
        "# replays it, and so does `voxelgard --scene BedWars --controls keyboard --headless`.\n";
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
    // Held up on the lane by something lying on it: jumped over.
    _stuck = walk && Speed() < 0.3f ? _stuck + 1 : 0;
    if (_stuck > 40) {
        TapKey(KeyCode::Space);
        _stuck = 0;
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
    _diggingFor = nullptr;
    if (!bed) {
        if (_left) {
            Button(Input::MouseLeft, false);
            _left = false;
        }
        return true;
    }
    if (!Select("pick_stone"))
        return false;
    Vector3 corner = bed->transform().Position();
    Vector3 middle = corner + Vector3(0.5f, 0.3f, 1.0f);
    float side = corner.x > 0 ? -1.0f : 1.0f;
    Vector3 stand = corner + Vector3(0.5f + 2.0f * side, 0, 1.0f);
    if (_phase == 0) {
        _phase += WalkTo(stand, 1.4f);
        return false;
    }
    // At the bed the digging goes on whatever its bot does: the bed falls before the bot wins.
    _diggingFor = &team;
    if (_phase == 1) {
        _phase += TurnTo(YawTowards(Feet(), middle), 3);
        return false;
    }
    // Never over a panel or a button: a click on Settings would pause the match.
    Vector2 at = ScreenOf(middle + Vector3(0, 0.25f, 0));
    MoveMouse(Vector2(std::clamp(at.x, 200.0f, 1080.0f), std::clamp(at.y, 120.0f, 560.0f)));
    if (!_left) {
        Button(Input::MouseLeft, true);
        _left = true;
    }
    return false;
}

Vector3 BedWarsAutopilot::FeetOf(const CombatCharacter& character) const {
    return character.Root()->transform().Position() - Vector3(0, scenes::PlayerHeight * 0.5f, 0);
}

bool BedWarsAutopilot::GroundBetween(Vector3 from, Vector3 to) const {
    BlocksCommunication& blocks = *_play.Root().GetBlocksCommunication();
    Vector3 step = Flat(to - from);
    int samples = static_cast<int>(step.Magnitude() / 0.5f) + 1;
    for (int i = 0; i <= samples; ++i) {
        Vector3 at = from + step * (static_cast<float>(i) / static_cast<float>(samples));
        if (!blocks.HasBlockIn(Vector3(at.x, 0.5f, at.z)))
            return false;
    }
    return true;
}

CombatCharacter* BedWarsAutopilot::ClosestFoe(float within) const {
    CombatCharacter* closest = nullptr;
    float best = within;
    std::vector<BedWarsTeam*> teams = _play.TeamsInOrder();
    for (size_t i = 1; i < teams.size(); ++i) {
        auto* bot = dynamic_cast<CombatCharacter*>(teams[i]->Members().at(0));
        if (!bot || !bot->Alive() || teams[i] == _diggingFor)
            continue;
        Vector3 at = FeetOf(*bot);
        float d = Flat(at - Feet()).Magnitude();
        // One across the void is not walked to: it comes, or it is let be.
        if (d < best && std::abs(at.y - Feet().y) < 1.5f && GroundBetween(Feet(), at)) {
            best = d;
            closest = bot;
        }
    }
    return closest;
}

void BedWarsAutopilot::Strike(const CombatCharacter& bot) {
    // The blade reaches about two blocks, the bots' a little over one: stand off at the edge of
    // reach, face the foe and swing as often as the sword allows.
    Vector3 at = FeetOf(bot);
    Vector3 feet = Feet();
    float d = Flat(at - feet).Magnitude();
    float yaw = YawTowards(feet, at);
    bool facing = TurnTo(yaw, 4) || std::abs(DeltaAngle(Yaw(), yaw)) < 20;
    // On a bridge one block wide a step aside is a fall: there the foe is let come.
    BlocksCommunication& blocks = *_play.Root().GetBlocksCommunication();
    bool wide = true;
    for (Vector3 side : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)})
        wide = wide && blocks.HasBlockIn(Vector3(feet.x + side.x, 0.5f, feet.z + side.z));
    // A foe that neither comes nor goes is walked to along the bridge after a while.
    _standOff = d > 1.7f ? _standOff + 1 : 0;
    bool walk = d > 1.7f && facing && (wide || _standOff > 90) && GroundBetween(feet, at);
    if (walk != _walking) {
        Key(KeyCode::W, walk);
        _walking = walk;
    }
    // Between swings, a step back while there is ground behind: the foe walks into the blade
    // again before it is near enough for its own.
    Vector3 back = feet - Vector3(std::sin(Yaw() / Degrees), 0, std::cos(Yaw() / Degrees)) * 1.2f;
    bool retreat =
        !walk && d < 1.9f && _frame - _lastClick < 18 && blocks.HasBlockIn(Vector3(back.x, 0.5f, back.z));
    if (retreat != _backing) {
        Key(KeyCode::S, retreat);
        _backing = retreat;
    }
    if (_left) {
        Button(Input::MouseLeft, false);
        _left = false;
    } else if (_frame - _lastClick >= 31 && d < 2.3f) {
        MoveMouse(AttackPointer);
        Button(Input::MouseLeft, true);
        _left = true;
        _lastClick = _frame;
    }
}

bool BedWarsAutopilot::Fight(BedWarsTeam& team) {
    auto* bot = dynamic_cast<CombatCharacter*>(team.Members().at(0));
    if (!bot || !bot->Alive()) {
        if (team.HasBed() || !bot) {
            ReleaseAll();
            return !team.HasBed();
        }
        // Gone for good once it falls without its bed.
        ReleaseAll();
        return TurnTo(Yaw(), 360);
    }
    // Out on a bridge off to the side: round the corner onto its lane first.
    Vector3 feet = Feet(), at = FeetOf(*bot);
    if (!GroundBetween(feet, at)) {
        for (Vector3 corner : {Vector3(feet.x, feet.y, at.z), Vector3(at.x, feet.y, feet.z)})
            if (Flat(corner - feet).Magnitude() > 0.3f && GroundBetween(feet, corner) &&
                GroundBetween(corner, at)) {
                if (Select("sword_stone"))
                    WalkTo(corner, 0.3f);
                return false;
            }
    }
    // Away from home it is waited for: it comes back, or comes for the player.
    if (!GroundBetween(feet, at)) {
        if (_walking) {
            Key(KeyCode::W, false);
            _walking = false;
        }
        if (_left) {
            Button(Input::MouseLeft, false);
            _left = false;
        }
        return false;
    }
    if (!Select("sword_stone"))
        return false;
    Strike(*bot);
    return false;
}

void BedWarsAutopilot::ReleaseAll() {
    if (_backing) {
        Key(KeyCode::S, false);
        _backing = false;
    }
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
    // Once in a fight it is fought out a little further than it was taken up.
    CombatCharacter* foe = ClosestFoe(_defending ? 6.0f : 4.0f);
    if (!foe) {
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
    if (Select("sword_stone"))
        Strike(*foe);
    return true;
}

std::vector<BedWarsAutopilot::Leg> BedWarsAutopilot::RouteTo(int team) const {
    // The lanes of the bots' own routes, so that a bridge a bot built is walked, not built again.
    const Leg redBlue{Vector3(-26.5f, 1, -23.5f), Vector3(21.5f, 1, -23.5f), Vector2(1, 0)};
    const Leg blueGreen{Vector3(24.5f, 1, -26.5f), Vector3(24.5f, 1, 21.5f), Vector2(0, 1)};
    const Leg greenYellow{Vector3(27.5f, 1, 24.5f), Vector3(-20.5f, 1, 24.5f), Vector2(-1, 0)};
    const Leg redYellow{Vector3(-23.5f, 1, -26.5f), Vector3(-23.5f, 1, 21.5f), Vector2(0, 1)};
    Vector3 feet = Feet();
    bool east = feet.x > 12, north = feet.z > 12;
    switch (team) {
        case 1:
            return east && !north ? std::vector<Leg>{} : std::vector<Leg>{redBlue};
        case 2:
            if (east && north)
                return {};
            return east ? std::vector<Leg>{blueGreen} : std::vector<Leg>{redBlue, blueGreen};
        default:
            if (!east && north)
                return {};
            return east && north ? std::vector<Leg>{greenYellow} : std::vector<Leg>{redYellow};
    }
}

void BedWarsAutopilot::PlanMatch() {
    std::vector<BedWarsTeam*> teams = _play.TeamsInOrder();
    Shop* shop = _play.GetScene().FindObjectOfType<Shop>();
    Inventory* inventory = _play.Root().GetInventory();

    // Back and forth over the iron and gold generators until there is enough of both.
    // Enough for eight stacks of wool and a sword; more only when asked (and never past what the
    // two generators and the bag hold).
    const char* asked = std::getenv("VG_PILOT_IRON");
    const int ironWanted = std::clamp(asked ? std::atoi(asked) : 42, 42, 96);
    auto enough = [inventory, ironWanted] {
        return inventory->CountOf("iron") >= ironWanted && inventory->CountOf("gold") >= 3;
    };
    Add("collect iron and gold", [this, enough] {
        if (enough()) {
            if (_walking) {
                Key(KeyCode::W, false);
                _walking = false;
            }
            return Speed() < 0.2f;
        }
        if (WalkTo(Vector3(-27.5f, 1, _sweepNorth ? -20.0f : -27.0f), 1.6f))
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
    Add("choose a pick", [this] { return ClickTile("pick_stone"); });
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

    // A raid: over the bridges to the island, the bed, then its bot for good. A death on the way
    // starts the raid again from home.
    auto raid = [this, &teams](int index) {
        BedWarsTeam& team = *teams[static_cast<size_t>(index)];
        std::string name = team.gameObject().Name().substr(std::string("Island ").size());
        size_t start = _steps.size();
        Add("set off for " + name, [this, start, index] {
            _restartAt = start;
            _legs = RouteTo(index);
            _leg = 0;
            return true;
        });
        Add("over the bridges to " + name, [this] {
            if (_leg >= _legs.size())
                return true;
            const Leg& leg = _legs[_leg];
            if (_phase == 0) {
                // Already on the lane past its head (back from a fight on the bridge): on along it.
                Vector3 dir(leg.direction.x, 0, leg.direction.y);
                Vector3 off = Flat(Feet() - leg.head);
                float along = Vector3::Dot(off, dir);
                if (along > 1.0f && (off - dir * along).Magnitude() < 0.6f) {
                    _phase = 1;
                    return false;
                }
                if (Select("wool_red"))
                    _phase += WalkTo(leg.head, 1.8f);
                return false;
            }
            if (Bridge(leg.to, leg.direction)) {
                ++_leg;
                _phase = 0;
            }
            return false;
        });
        Add("break the bed of " + name, [this, &team] { return BreakBed(team); });
        Add("beat " + name + " for good", [this, &team] { return Fight(team); });
    };
    raid(1);
    raid(2);
    raid(3);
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
        std::string bots;
        std::vector<BedWarsTeam*> teams = _play.TeamsInOrder();
        for (size_t i = 1; i < teams.size(); ++i) {
            auto* bot = dynamic_cast<CombatCharacter*>(teams[i]->Members().at(0));
            Vector3 at = FeetOf(*bot);
            char text[96];
            std::snprintf(text, sizeof text, " %c%s(%.0f,%.0f,%.0f)%d", teams[i]->HasBed() ? 'B' : '-',
                          bot->Alive() ? "" : "dead", at.x, at.y, at.z, bot->CurrentHealth());
            bots += text;
        }
        Inventory& inventory = *_play.Root().GetInventory();
        std::fprintf(stderr,
                     "[pilot] %6.2fs %-26s feet (%.2f, %.2f, %.2f) yaw %.0f hp %d iron %d gold %d wool %d "
                     "speed %.1f W%d R%d L%d ts %.0f |%s\n",
                     input.Now() - _origin, CurrentStep().c_str(), feet.x, feet.y, feet.z, Yaw(),
                     _play.Player().CurrentHealth(), inventory.CountOf("iron"), inventory.CountOf("gold"),
                     inventory.CountOf("wool_red"), _speed, _walking, _turning, _left,
                     _play.engine.Context().time->TimeScale(), bots.c_str());
    }
    // Down: let go of everything, and once back at home take up the plan from the first bridge;
    // bridges already built are walked, beds already broken and bots already beaten are passed.
    if (!_play.Player().Alive()) {
        _diggingFor = nullptr;
        ReleaseAll();
        _restart = true;
        return;
    }
    if (_restart) {
        _restart = false;
        if (_restartAt >= _firstLeg && _step > _restartAt && !Done()) {
            _step = _restartAt;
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
