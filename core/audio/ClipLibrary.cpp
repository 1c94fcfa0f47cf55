/*
 * Keeps recipes, names and rendered clips in parallel vectors, so one index serves all three.
 * Lookups by name scan the names and pass the index to Clip, which renders under a lock on first
 * use.
 */
#include "core/audio/ClipLibrary.h"

#include <mutex>
#include <optional>

#include "core/audio/ClipRecipes.h"
#include "core/audio/ClipSynth.h"

struct ClipLibrary::Store {
    // recipes is declared before clips, so it is already filled when its size is read here.
    explicit Store(std::vector<ClipRecipe> r) : recipes(std::move(r)), clips(recipes.size()) {
        names.reserve(recipes.size());
        for (const ClipRecipe& recipe : recipes) names.push_back(recipe.name);
    }
    std::vector<ClipRecipe> recipes;
    std::vector<std::string> names;
    std::mutex lock;
    std::vector<std::optional<platform::AudioClip>> clips;
};

ClipLibrary::ClipLibrary() {
    static const std::shared_ptr<Store> game = std::make_shared<Store>(ClipRecipes::All());
    store_ = game;
}

ClipLibrary::ClipLibrary(const std::vector<ClipRecipe>& recipes) : store_(std::make_shared<Store>(recipes)) {}

const std::vector<std::string>& ClipLibrary::names() const { return store_->names; }

const platform::AudioClip& ClipLibrary::Clip(std::size_t index) const {
    Store& s = *store_;
    const std::lock_guard<std::mutex> guard(s.lock);
    // An index out of range throws. The vector is never resized and a filled slot never replaced,
    // so the returned reference stays valid after the lock is released.
    std::optional<platform::AudioClip>& clip = s.clips.at(index);
    if (!clip) clip = ClipSynth::Render(s.recipes[index], kSampleRate);
    return *clip;
}

const platform::AudioClip* ClipLibrary::Find(std::string_view name) const {
    const std::vector<std::string>& all = names();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == name) return &Clip(i);
    return nullptr;
}

std::vector<std::string> ClipLibrary::Group(std::string_view group) const {
    std::vector<std::string> out;
    for (const std::string& name : names()) {
        // At least one character must follow the underscore and all must be digits, so
        // "step_sand_" and "step_sand_x" are not members.
        const bool member = name.size() > group.size() + 1 && name.compare(0, group.size(), group) == 0 &&
                            name[group.size()] == '_' &&
                            name.find_first_not_of("0123456789", group.size() + 1) == std::string::npos;
        if (member) out.push_back(name);
    }
    return out;
}
