/*
 * Picks folders by trying sources in a fixed order and returns an empty path when none fits.
 * DataFolder receives its environment lookup as a function, for which GetEnv fits, so callers can
 * supply other values.
 */
#include "app/AppPaths.h"

#include <cstdlib>
#include <system_error>

#include "store/Constants.h"

namespace fs = std::filesystem;

fs::path AppPaths::DataFolder(const fs::path& option, const Environment& env) {
    if (!option.empty()) return option;
    // Relative values are to be ignored, as the XDG rules say.
    if (const auto xdg = env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) return fs::path(*xdg) / "sandpath";
    if (const auto home = env("HOME"); home && !home->empty()) return fs::path(*home) / ".local/share/sandpath";
    return {};
}

std::optional<std::string> AppPaths::GetEnv(const char* name) {
    if (const char* value = std::getenv(name)) return std::string(value);
    return std::nullopt;
}

fs::path AppPaths::PackageFolder(const char* argv0) {
    std::error_code ec;
    // On Linux this link names the running executable. If it cannot be read, argv0 is made
    // absolute against the working directory, and a success there clears ec for the check that
    // follows.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    if (ec || exe.empty()) return {};
    const fs::path beside = exe.parent_path() / "content";
    return fs::exists(beside / Constants::LOCAL_DB_FILENAME, ec) ? beside : fs::path();
}
