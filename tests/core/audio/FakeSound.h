/*
 * Owns a SoundManager over a recording device and makes it the current one for as long as the
 * object lives.
 */
#pragma once
#include <memory>
#include <string>

#include "core/audio/SoundManager.h"
#include "tests/core/audio/FakeAudioDevice.h"

// A sound manager over a fake device, installed for the test's lifetime.
class FakeSound {
public:
    FakeSound() : manager_(Make()) { SoundManager::Install(&manager_); }
    ~FakeSound() { SoundManager::Install(nullptr); }

    FakeAudioDevice& device() { return *device_; }
    SoundManager& manager() { return manager_; }
    // Works because the manager adds clips in the library's name order, which makes a clip id an
    // index into names().
    const std::string& ClipOf(const FakeAudioDevice::Voice& v) const {
        return manager_.library().names()[static_cast<std::size_t>(v.clip)];
    }
    // Needs at least one play before it.
    const FakeAudioDevice::Voice& Last() const { return device_->voices.back(); }
    int Plays() const { return static_cast<int>(device_->voices.size()); }

private:
    std::unique_ptr<platform::AudioDevice> Make() {
        auto d = std::make_unique<FakeAudioDevice>();
        device_ = d.get();
        return d;
    }

    // Must stay declared before manager_. Members are initialised in this order, and Make() sets
    // the pointer while manager_ is built; the other way round, the nullptr initialiser would wipe
    // it.
    FakeAudioDevice* device_ = nullptr;
    SoundManager manager_;
};
