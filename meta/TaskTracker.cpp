/*
 * Forwards task progress to listeners; a report without listeners is dropped.
 */
#include "meta/TaskTracker.h"

void TaskTracker::Report(TaskTypeEnum type, int amount) {
    if (UpdateTracker.HasListeners()) UpdateTracker.Raise(type, amount);
}
