/*
 * Gathers the indices of the entries that differ from the current clip and draws one of those, so
 * no draw has to be repeated.
 */
#include "core/audio/ClipChooser.h"

#include "core/audio/SoundRandom.h"

int ClipChooser::Choose(const std::vector<std::string>& clips, const std::string& current) {
    const int count = static_cast<int>(clips.size());
    if (count == 0) return -1;
    std::vector<int> others;
    for (int i = 0; i < count; ++i)
        if (clips[static_cast<std::size_t>(i)] != current) others.push_back(i);
    // Every entry is the current clip: it plays again.
    if (others.empty()) return SoundRandom::Range(0, count);
    // The draw is a position in others, which maps it back to an index into clips.
    return others[static_cast<std::size_t>(SoundRandom::Range(0, static_cast<int>(others.size())))];
}
