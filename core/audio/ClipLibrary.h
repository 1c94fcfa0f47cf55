#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/ClipRecipe.h"
#include "platform/audio/AudioClip.h"

// The clips of the game, synthesised once at start-up.
class ClipLibrary {
public:
    static constexpr int kSampleRate = 22050;

    ClipLibrary();
    explicit ClipLibrary(const std::vector<ClipRecipe>& recipes);

    // Null for an unknown name.
    const platform::AudioClip* Find(std::string_view name) const;
    // The clips of a group ("step_sand" gives "step_sand_1", ...), in table order.
    std::vector<std::string> Group(std::string_view group) const;
    const std::vector<std::string>& names() const { return names_; }
    const std::vector<platform::AudioClip>& clips() const { return clips_; }

private:
    std::vector<std::string> names_;
    std::vector<platform::AudioClip> clips_;
};
