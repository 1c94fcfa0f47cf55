#pragma once
#include <cstdint>
#include <string>

// How one clip is synthesised: a gliding tone and filtered noise under an
// attack/decay envelope, optionally buzzing. Plain data so the table reads
// like a patch sheet.
struct ClipRecipe {
    std::string name;
    float seconds = 0.1f;
    float startHz = 0.0f; // 0: no tone
    float endHz = 0.0f;   // glide target; 0 keeps startHz
    float toneLevel = 0.0f;
    float overtone = 0.0f; // second harmonic, relative to the tone
    float noiseLevel = 0.0f;
    float noiseBrightness = 0.5f; // one-pole low-pass: 1 is white, small is dull
    float attack = 0.003f;        // seconds
    float decay = 0.0f;           // exponential, per second; 0 holds
    float tremoloHz = 0.0f;
    bool loop = false; // seamless: the tail is crossfaded into the head
    std::uint32_t seed = 1;
    float peak = 0.8f; // normalised peak, below full scale
};
