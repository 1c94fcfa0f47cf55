#include "level/GameManager.h"
#include "level/solution/SolutionDriver.h"

// Made on first use, so that the runtime's construction stays the build's.
SolutionDriver& GameManager::solutions() {
    if (!solutionDriver_) solutionDriver_ = std::make_unique<SolutionDriver>(*this);
    return *solutionDriver_;
}
