/*
 * Moves solutions between disk and the codec: Read caps, trims and decodes the text, while Write
 * stores text that is already encoded.
 */
#include "app/SolutionFile.h"

#include "core/solution/SolutionCodec.h"
#include "platform/SafeFile.h"

std::optional<Solution> SolutionFile::Read(const std::filesystem::path& file, std::string& error) {
    std::string why;
    auto text = platform::SafeFile::ReadCapped(file, maxBytes, why);
    if (!text) {
        error = file.string() + ": the solution file cannot be read (it " + why + ")";
        return std::nullopt;
    }
    std::string content = std::move(*text);
    // Editors and shells add a final line break.
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r' || content.back() == ' '))
        content.pop_back();
    // Text that decodes but has no sections is refused like text that does not decode, so a
    // returned solution has at least one section.
    std::optional<Solution> solution = SolutionCodec::DecodeSolutionFromJsonString(content);
    if (!solution || solution->sectionList.empty()) {
        error = file.string() + ": holds no solution";
        return std::nullopt;
    }
    return solution;
}

bool SolutionFile::Write(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::string why;
    // The added line break is one of the trailing characters Read strips, so written files read
    // back unchanged.
    if (!platform::SafeFile::WriteAtomically(file, text + "\n", why)) {
        error = file.string() + ": the solution cannot be written (" + why + ")";
        return false;
    }
    return true;
}
