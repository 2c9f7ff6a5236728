// The bots' task vocabulary and variable kinds, registered with the behaviour-tree runtime.
#pragma once

namespace vg {

class TaskRegistry;

void RegisterBotTasks(TaskRegistry& registry);

}  // namespace vg
