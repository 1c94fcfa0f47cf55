#pragma once
#include "engine/Event.h"
#include "meta/TaskTypeEnum.h"

// Progress of the daily tasks. Game events report through UpdateTracker; the
// task service listens once the meta game is set up.
class TaskTracker {
public:
    static inline engine::Event<TaskTypeEnum, int> UpdateTracker;

    // Raises the event only when somebody listens, as reporters expect.
    static void Report(TaskTypeEnum type, int amount = 1);
};
