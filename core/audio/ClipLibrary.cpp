#include "core/audio/ClipLibrary.h"

#include "core/audio/ClipRecipes.h"
#include "core/audio/ClipSynth.h"

ClipLibrary::ClipLibrary() : ClipLibrary(ClipRecipes::All()) {}

ClipLibrary::ClipLibrary(const std::vector<ClipRecipe>& recipes) {
    names_.reserve(recipes.size());
    clips_.reserve(recipes.size());
    for (const ClipRecipe& recipe : recipes) {
        names_.push_back(recipe.name);
        clips_.push_back(ClipSynth::Render(recipe, kSampleRate));
    }
}

const platform::AudioClip* ClipLibrary::Find(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return &clips_[i];
    return nullptr;
}

std::vector<std::string> ClipLibrary::Group(std::string_view group) const {
    std::vector<std::string> out;
    for (const std::string& name : names_) {
        const bool member = name.size() > group.size() + 1 && name.compare(0, group.size(), group) == 0 &&
                            name[group.size()] == '_' &&
                            name.find_first_not_of("0123456789", group.size() + 1) == std::string::npos;
        if (member) out.push_back(name);
    }
    return out;
}
