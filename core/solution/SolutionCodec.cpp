/*
 * Tells the stored forms apart by their first character; compressed text is unpacked first, then
 * both forms meet in SolutionJson. Encoding takes the same two steps in reverse.
 */
#include "core/solution/SolutionCodec.h"

#include "core/Logger.h"
#include "core/solution/SolutionJson.h"
#include "core/solution/StringCompressor.h"

std::optional<Solution> SolutionCodec::DecodeSolutionFromJsonString(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // No white space is skipped, so JSON after a leading space would be taken for compressed text.
    if (text.front() == '{') {
        return SolutionJson::FromJson(text);
    }
    const auto json = StringCompressor::DecompressString(text);
    if (!json) {
        return std::nullopt;
    }
    Logger::Log("solution decompressed");
    return SolutionJson::FromJson(*json);
}

std::string SolutionCodec::EncodeCompressed(const Solution& solution) {
    return StringCompressor::CompressString(SolutionJson::ToJson(solution));
}
