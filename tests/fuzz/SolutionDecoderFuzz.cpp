#include <string_view>

#include "FuzzTarget.h"
#include "core/solution/SolutionCodec.h"

// A stored solution text, plain or compressed, as the store and the hint read it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto solution =
        SolutionCodec::DecodeSolutionFromJsonString(std::string_view(reinterpret_cast<const char*>(data), size));
    if (solution) static_cast<void>(SolutionCodec::EncodeCompressed(*solution));
    return 0;
}
