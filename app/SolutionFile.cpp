#include "app/SolutionFile.h"

#include <fstream>
#include <sstream>

#include "core/solution/SolutionCodec.h"

std::optional<Solution> SolutionFile::Read(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file, ec)) {
        error = file.string() + ": the solution file cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    // Editors and shells add a final line break.
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r' || content.back() == ' '))
        content.pop_back();
    std::optional<Solution> solution = SolutionCodec::DecodeSolutionFromJsonString(content);
    if (!solution || solution->sectionList.empty()) {
        error = file.string() + ": holds no solution";
        return std::nullopt;
    }
    return solution;
}

bool SolutionFile::Write(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    out.close();
    if (!out) {
        error = file.string() + ": the solution cannot be written";
        return false;
    }
    return true;
}
