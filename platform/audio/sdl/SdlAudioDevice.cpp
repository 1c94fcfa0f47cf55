/*
 * Plays clips through SDL_mixer, opening the device on the first valid Play or an explicit Open.
 * Stored clips are converted to the device's format by ChunkFor, which caches the result per clip
 * and pitch, and then start on a mixer channel. Play returns a voice that packs the channel with a
 * generation count. Later calls decode it in ChannelOf, so a voice whose channel has been reused
 * no longer affects anything.
 */
#include "platform/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/audio/sdl/ClipResampler.h"
#include "platform/audio/sdl/MixerLibrary.h"
#include "platform/sdl/SdlLibrary.h"

namespace platform {

namespace {

constexpr int kRequestedRate = 44100;
constexpr int kChunkFrames = 1024;
constexpr std::uint32_t kGenerationMask = 0xFFFFFFu;
constexpr int kChannelBits = 5;
// A voice keeps its channel in the low 5 bits, so there must be exactly 32 channels. With 24
// generation bits above them a voice takes 29 bits and stays non-negative.
static_assert((1 << kChannelBits) == SdlAudioDevice::kChannels);

// Clamping comes first because the mixer reads a negative volume as a query and would change
// nothing. A volume of 0.5 becomes 64 of 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

} // namespace

// Playback stops before the chunks are freed, and they are freed before the mixer closes. The
// sample vectors go last, as members are destroyed after this body.
SdlAudioDevice::~SdlAudioDevice() {
    if (state_ != State::Open) return;
    mix_->HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) mix_->FreeChunk(chunk.chunk);
    mix_->CloseAudio();
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open() {
    if (state_ != State::Unopened) return state_ == State::Open;
    // Set ahead of the attempts so that every early return leaves the device failed and later
    // calls do not try again.
    state_ = State::Failed;
    std::string missing;
    sdl_ = SdlLibrary::Get(&missing);
    mix_ = sdl_ ? MixerLibrary::Get(&missing) : nullptr;
    if (!mix_) {
        Log::Warning("audio: no mixer library, playing silent (" + missing + ")");
        return false;
    }
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound device, playing silent (") + sdl_->GetError() + ")");
        return false;
    }
    if (mix_->OpenAudio(kRequestedRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        Log::Warning(std::string("audio: mixer did not open, playing silent (") + sdl_->GetError() + ")");
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    // The mixer's own report, not the requested values, decides the format that clips are
    // converted to.
    mix_->QuerySpec(&deviceRate_, &format, &deviceChannels_);
    mix_->AllocateChannels(kChannels);
    state_ = State::Open;
    return true;
}

bool SdlAudioDevice::isSilent() const { return state_ != State::Open; }

ClipId SdlAudioDevice::AddClip(const AudioClip& clip) {
    // Clips are kept even when silent, so ids stay the same whatever the device did.
    clips_.push_back(clip);
    return static_cast<ClipId>(clips_.size() - 1);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(ClipId clip, float pitch) {
    // Pitches 1.0 and 1.004 both give 100 and share a chunk. The floor of 1 keeps the pitch above
    // zero, which Convert requires.
    const int cents = std::max(1, static_cast<int>(std::lround(pitch * 100.0f)));
    const auto key = std::make_pair(clip, cents);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk;
    Chunk made;
    made.samples = ClipResampler::Convert(clips_[static_cast<std::size_t>(clip)], deviceRate_, deviceChannels_,
                                          static_cast<float>(cents) / 100.0f);
    if (made.samples.empty()) return nullptr;
    // The vector's buffer stays put when the entry moves into the map.
    made.chunk = mix_->QuickLoadRaw(reinterpret_cast<Uint8*>(made.samples.data()),
                                    static_cast<Uint32>(made.samples.size() * sizeof(std::int16_t)));
    if (!made.chunk) return nullptr;
    return chunks_.emplace(key, std::move(made)).first->second.chunk;
}

VoiceId SdlAudioDevice::Play(ClipId clip, const PlayRequest& request) {
    if (clip < 0 || clip >= static_cast<ClipId>(clips_.size()) || !Open()) return kNoVoice;
    Mix_Chunk* chunk = ChunkFor(clip, request.pitch);
    if (!chunk) return kNoVoice;
    const int channel = mix_->PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return kNoVoice;
    // A channel keeps the volume of its previous sound, so it is set on every play.
    mix_->Volume(channel, MixVolume(request.volume));
    // The new generation retires the voice that had this channel before. The first play on channel
    // 3 gives generation 1 and voice (1 << 5) | 3 = 35.
    const std::uint32_t gen = ++generation_[static_cast<std::size_t>(channel)] & kGenerationMask;
    return static_cast<VoiceId>((gen << kChannelBits) | static_cast<std::uint32_t>(channel));
}

// Voice 35 splits into channel 3 and generation 1 and is accepted while that channel's count is
// still 1. A finished sound keeps matching until its channel is reused, which is why IsPlaying
// also asks the mixer.
int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice < 0 || state_ != State::Open) return -1;
    const auto bits = static_cast<std::uint32_t>(voice);
    const int channel = static_cast<int>(bits & (kChannels - 1));
    const std::uint32_t gen = bits >> kChannelBits;
    if ((generation_[static_cast<std::size_t>(channel)] & kGenerationMask) != gen) return -1;
    return channel;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) mix_->HaltChannel(channel);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) mix_->Volume(channel, MixVolume(volume));
}

void SdlAudioDevice::FadeOut(VoiceId voice, int milliseconds) {
    if (const int channel = ChannelOf(voice); channel >= 0) mix_->FadeOutChannel(channel, std::max(0, milliseconds));
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && mix_->Playing(channel) != 0;
}

void SdlAudioDevice::StopAll() {
    if (state_ == State::Open) mix_->HaltChannel(-1);
}

} // namespace platform
