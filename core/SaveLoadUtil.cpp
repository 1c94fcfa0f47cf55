/*
 * Writes and reads whole files byte for byte. Save fills a ".tmp" file beside the target and
 * renames it over the target, so a failed write leaves the previous file in place. Load answers an
 * empty string on failure, which callers cannot tell from an empty file.
 */
#include "core/SaveLoadUtil.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/Logger.h"

namespace {

std::string Failure(const char* what, const std::string& message, const std::filesystem::path& path) {
    return std::string(":: SaveLoadUtil : ") + what + " :: Message : " + message + " :: Source : " + path.string() +
           " :: Trace : SaveLoadUtil";
}

} // namespace

// The folder must already exist; it is not created here.
bool SaveLoadUtil::Save(const std::filesystem::path& folder, std::string_view fileName, std::string_view text) {
    const auto path = folder / std::filesystem::path(fileName);
    auto temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Flushing brings out write errors, such as a full disk, before the rename replaces the
        // old file.
        if (out) out.flush();
        if (!out) {
            Logger::Error(Failure("Error saving data", std::strerror(errno), path));
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    // The block above has ended, so the stream is closed before its file is renamed.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        Logger::Error(Failure("Error saving data", ec.message(), path));
        // This overwrites `ec`, so the rename error has to be logged first.
        std::filesystem::remove(temp, ec);
        return false;
    }
    Logger::Log(":: SaveLoadUtil : saved successfully");
    return true;
}

std::string SaveLoadUtil::Load(const std::filesystem::path& folder, std::string_view fileName) {
    const auto path = folder / std::filesystem::path(fileName);
    std::error_code ec;
    // A missing file returns empty without an error in the log.
    if (!std::filesystem::exists(path, ec)) return {};
    if (!std::filesystem::is_regular_file(path, ec)) {
        Logger::Error(Failure("Error loading data", "not a regular file", path));
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    if (in) content << in.rdbuf();
    if (!in || in.bad()) {
        Logger::Error(Failure("Error loading data", std::strerror(errno), path));
        return {};
    }
    Logger::Log(":: SaveLoadUtil : Data loaded successfully");
    return content.str();
}
