// Base of every behaviour-tree node: leaf actions and conditions of the game, and the composites
// and decorators of the runtime. A task is started before its first update, ended after the update
// that completes it (or when an abort cuts it short), and told when its tree pauses and resumes.
#pragma once

#include <string>
#include <vector>

#include "engine/services/bt/TaskStatus.h"

namespace vg {

class GameObject;
class BehaviorTree;
class Random;

enum class TaskCategory { Action, Conditional, Composite, Decorator };

class Task {
public:
    virtual ~Task() = default;
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnEnd() {}
    virtual void OnPause(bool /*paused*/) {}

    // Starts the task when it is not running, updates it, and ends it when it completes.
    TaskStatus Tick();
    // Ends a running task (and its running children) without a result.
    void Abort();
    void Pause(bool paused);

    bool IsRunning() const { return _running; }
    TaskCategory Category() const { return _category; }
    const std::string& Path() const { return _path; }
    std::vector<Task*>& Children() { return _children; }

    // The tree's owner, the scene's scaled clock and the tree's seeded random source.
    GameObject& Owner() const;
    float Now() const;
    Random& Rng() const;

private:
    friend class BehaviorTree;
    virtual void AbortChildren() {}
    void PauseChildren(bool paused);

    BehaviorTree* _tree = nullptr;
    TaskCategory _category = TaskCategory::Action;
    std::string _path;
    std::vector<Task*> _children;
    bool _running = false;
    bool _hasLast = false;
    TaskStatus _last = TaskStatus::Failure;
};

class Action : public Task {};
class Conditional : public Task {};

}  // namespace vg
