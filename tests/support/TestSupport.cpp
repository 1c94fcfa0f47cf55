/*
 * Gives tests a private temp folder, a recorder for log lines and the path of the source tree.
 */
#include "support/TestSupport.h"

#include <atomic>
#include <cstdlib>
#include <random>
#include <unistd.h>

namespace testsupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    // Process id, counter and random number keep names apart between parallel runs and between
    // objects of one run.
    path_ = base / ("sandpath-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                    std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code a failed removal is ignored and does not throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

LogCapture::LogCapture() {
    // The sink points to this object, so captures must end in reverse order of creation.
    previous_ =
        platform::Log::SetSink([this](platform::LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { platform::Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

// Counts matching lines; two hits in one line count once.
int LogCapture::Count(const std::string& fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("SANDPATH_SOURCE_DIR")) return dir;
    return SANDPATH_SOURCE_TREE;
}

} // namespace testsupport
