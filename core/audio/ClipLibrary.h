#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/ClipRecipe.h"
#include "platform/audio/AudioClip.h"

// The clips of the game by name. A clip is synthesised the first time its
// samples are asked for; the game's own clips are made once per process and
// shared by every library of them.
class ClipLibrary {
public:
    static constexpr int kSampleRate = 22050;

    ClipLibrary();
    explicit ClipLibrary(const std::vector<ClipRecipe>& recipes);

    // Null for an unknown name.
    const platform::AudioClip* Find(std::string_view name) const;
    // The samples of names()[index].
    const platform::AudioClip& Clip(std::size_t index) const;
    // The clips of a group ("step_sand" gives "step_sand_1", ...), in table order.
    std::vector<std::string> Group(std::string_view group) const;
    const std::vector<std::string>& names() const;

private:
    struct Store;
    std::shared_ptr<Store> store_;
};
