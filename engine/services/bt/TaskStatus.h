// The three answers of a behaviour-tree task, and the name each is logged under.
#pragma once

namespace vg {

enum class TaskStatus { Failure, Success, Running };

inline const char* TaskStatusName(TaskStatus status) {
    switch (status) {
        case TaskStatus::Failure:
            return "Failure";
        case TaskStatus::Success:
            return "Success";
        case TaskStatus::Running:
            return "Running";
    }
    return "?";
}

}  // namespace vg
