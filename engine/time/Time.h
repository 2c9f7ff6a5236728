// Frame time: scaled and unscaled deltas and clocks, the fixed step and the time scale.
#pragma once

namespace vg {

class Time {
public:
    static constexpr float DefaultFixedDeltaTime = 0.02f;
    // A long hitch is not replayed in full: the scaled delta of one frame is capped.
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float dt);
    float TimeScale() const { return _timeScale; }
    // 0 stops everything that counts scaled time; negative scales are refused.
    void SetTimeScale(float scale);
    // Scaled seconds since start (the fixed clock inside fixed steps).
    float Now() const { return _inFixedStep ? _fixedTime : _time; }
    float UnscaledNow() const { return _unscaledTime; }
    float FixedTime() const { return _fixedTime; }
    long FrameCount() const { return _frameCount; }
    bool InFixedStep() const { return _inFixedStep; }

    // Frame loop use: starts a frame and answers how many fixed steps it runs.
    int BeginFrame(float unscaledDelta);
    void BeginFixedStep();
    void EndFixedStep();
    void EndFrame() { ++_frameCount; }

private:
    float _deltaTime = 0, _unscaledDeltaTime = 0;
    float _fixedDeltaTime = DefaultFixedDeltaTime;
    float _timeScale = 1;
    float _time = 0, _unscaledTime = 0, _fixedTime = 0;
    float _accumulator = 0;
    long _frameCount = 0;
    bool _inFixedStep = false;
};

}  // namespace vg
