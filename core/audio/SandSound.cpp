/*
 * Drives one looping channel and keeps a play flag that does not depend on the device.
 */
#include "core/audio/SandSound.h"

SandSound::SandSound() {
    channel_.clip = kClip;
    channel_.loop = true;
}

void SandSound::Play() {
    playing_ = true;
    channel_.Play();
}

void SandSound::Stop() {
    playing_ = false;
    channel_.Stop();
}

void SandSound::SetVolume(float volume) { channel_.SetVolume(volume); }
