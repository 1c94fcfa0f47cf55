/*
 * Resolves clip names to the ids its device gave out, and holds the pointer to the manager in use.
 * The constructor adds each library clip to the device once, so a later play is a name lookup and
 * a device call. With none installed, Current falls back to a manager on the null device, made on
 * first need, so callers always get a manager.
 */
#include "core/audio/SoundManager.h"

#include "core/audio/AudioSource.h"
#include "platform/Log.h"
#include "platform/audio/null/NullAudioDevice.h"

namespace {

SoundManager* installed = nullptr;

SoundManager& Silent() {
    static SoundManager silent(std::make_unique<platform::NullAudioDevice>());
    return silent;
}

} // namespace

SoundManager::SoundManager(std::unique_ptr<platform::AudioDevice> device) : device_(std::move(device)) {
    // A device that keeps no samples gets none made for it.
    const platform::AudioClip none;
    for (std::size_t i = 0; i < library_.names().size(); ++i)
        ids_[library_.names()[i]] = device_->AddClip(device_->keepsSamples() ? library_.Clip(i) : none);
}

SoundManager::~SoundManager() {
    // An installed manager unhooks itself, so neither Current nor the audio sources keep a pointer
    // to it; any other leaves the installed one in place.
    if (installed == this) Install(nullptr);
    device_->StopAll();
}

SoundManager& SoundManager::Current() { return installed ? *installed : Silent(); }

void SoundManager::Install(SoundManager* manager) {
    installed = manager;
    AudioSource::setOutput(manager);
}

platform::VoiceId SoundManager::PlayClip(const std::string& clip, const platform::PlayRequest& request) {
    const auto it = ids_.find(clip);
    if (it != ids_.end()) return device_->Play(it->second, request);
    // The insert succeeds only for a new name, which limits the warning to one per name; an empty
    // name gives no warning.
    if (!clip.empty() && unknown_.insert(clip).second) platform::Log::Warning("No sound clip named \"" + clip + "\"");
    return platform::kNoVoice;
}

int SoundManager::Play(const std::string& clip, float volume, bool loop, float pitch) {
    return PlayClip(clip, {volume, pitch, loop});
}
