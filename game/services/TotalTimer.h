// Play time across scenes and runs: one count shared by every total timer of the process, read from
// the settings store when the first one starts and written back when the game quits.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/services/Timer.h"

namespace vg {

class TotalTimer final : public Behaviour {
public:
    explicit TotalTimer(std::string timeSaveKey) : _timeSaveKey(std::move(timeSaveKey)) {}

    // Nothing to report (checked), 0 and no-op before the first total timer of the run has started.
    bool Checked() const;
    int Minutes() const;
    float Seconds() const;
    void Check();

    void Start() override;
    void OnApplicationQuit() override;

    // A new run: the next total timer to start reads the stored time again.
    static void ForgetSharedTimer();

private:
    struct Shared;
    static Shared& SharedState();

    std::string _timeSaveKey;
};

}  // namespace vg
