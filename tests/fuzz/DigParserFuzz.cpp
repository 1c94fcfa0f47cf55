#include <string>

#include "FuzzTarget.h"
#include "app/DigScript.h"
#include "level/runtime/HeadlessLevelRun.h"

// A --dig option: parsed, then laid out as the window run's touches.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DigStroke stroke;
    if (HeadlessLevelRun::ParseStroke(std::string(reinterpret_cast<const char*>(data), size), stroke))
        DigScript script({stroke});
    return 0;
}
