#include <string>
#include <string_view>

#include "FuzzTarget.h"
#include "level/runtime/LevelFileReader.h"

// A level file as the game and the content build read it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto content = LevelFileReader::FromText(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (content) static_cast<void>(content->data.ToJson());
    return 0;
}
