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
    Stop();
    playing_ = loop;
    play_ = current->Play(clip, volume, loop, pitch);
    playedOn_ = current;
}

void AudioSource::Stop() {
    if (Sounding()) current->Stop(play_);
    play_ = IAudioOutput::kNoPlay;
    playing_ = false;
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (Sounding()) current->SetVolume(play_, value);
}

// A handle means something only to the output that gave it; one swapped
// out since (or gone) has taken its plays with it.
bool AudioSource::Sounding() const { return play_ != IAudioOutput::kNoPlay && playedOn_ == current; }

void AudioSource::OnDestroy() { Stop(); }
