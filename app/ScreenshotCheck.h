#pragma once
#include <filesystem>
#include <glm/glm.hpp>

// Checks a saved screenshot: a readable PNG of the expected size that shows
// more than one colour. Prints what is wrong; returns the exit code.
class ScreenshotCheck {
public:
    static int Run(const std::filesystem::path& file, glm::ivec2 expectedSize);
};
