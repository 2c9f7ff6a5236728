// The runtime's decorators: each runs its one child and shapes the answer. Decorators that run
// their child again do so once per tick, so a child that completes at once never spins a frame.
#pragma once

#include "engine/services/bt/SharedVariable.h"
#include "engine/services/bt/Task.h"

namespace vg {

class Decorator : public Task {
protected:
    Task& Child() { return *Children().front(); }

private:
    void AbortChildren() override { Child().Abort(); }
};

class Inverter final : public Decorator {
public:
    TaskStatus OnUpdate() override;
};

// The child's Failure and Success both become one answer (Running stays Running).
class ReturnSuccess final : public Decorator {
public:
    TaskStatus OnUpdate() override;
};

class ReturnFailure final : public Decorator {
public:
    TaskStatus OnUpdate() override;
};

// Runs the child again until it answers Failure (UntilFailure) or Success (UntilSuccess), and
// then answers that.
class UntilFailure final : public Decorator {
public:
    TaskStatus OnUpdate() override;
};

class UntilSuccess final : public Decorator {
public:
    TaskStatus OnUpdate() override;
};

// Runs the child Count times, or forever; with EndOnFailure a failed run ends it with Failure.
class Repeater final : public Decorator {
public:
    Shared<int> Count = 1;
    Shared<bool> RepeatForever = false;
    Shared<bool> EndOnFailure = false;

    void OnStart() override { _runs = 0; }
    TaskStatus OnUpdate() override;

private:
    int _runs = 0;
};

// After the child completes, it may not run again for Duration seconds of game time: meanwhile the
// cooldown answers Failure at once.
class Cooldown final : public Decorator {
public:
    Shared<float> Duration = 1.0f;

    TaskStatus OnUpdate() override;
    void OnPause(bool paused) override;

private:
    bool _cooling = false;
    float _readyAt = 0;
    float _pausedAt = 0;
};

// Running for Seconds of game time (paused time not counted), then Success.
class Wait final : public Action {
public:
    Shared<float> Seconds = 1.0f;

    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnPause(bool paused) override;

private:
    float _startTime = 0;
    float _pauseTime = 0;
};

}  // namespace vg
