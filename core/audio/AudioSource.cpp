#include "core/audio/AudioSource.h"

#include "core/audio/IAudioOutput.h"

namespace {

SilentAudioOutput silent;
IAudioOutput* current = &silent;

} // namespace

IAudioOutput& AudioSource::output() { return *current; }

void AudioSource::setOutput(IAudioOutput* output) { current = output ? output : &silent; }

// The outputs report no clip lengths: a one-shot counts as done at once.
void AudioSource::Play() {
    playing_ = loop;
    current->Play(clip, volume, loop, pitch);
}

void AudioSource::Stop() {
    if (playing_) current->Stop(clip);
    playing_ = false;
}
