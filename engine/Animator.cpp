/*
 * Keeps named parameters in one table per type and runs a clock over the current state's clip.
 * Play picks the clip by state name; Advance first collects the events it passes, then sends them
 * to the game object. Reading an unset name gives zero or false and adds no entry. clip_ points
 * into clips_, a std::map whose nodes stay put as it grows.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

void Animator::SetFloat(std::string_view name, float value) { Write(floats_, name, value); }
float Animator::GetFloat(std::string_view name) const { return Read(floats_, name); }
void Animator::SetBool(std::string_view name, bool value) { Write(bools_, name, value); }
bool Animator::GetBool(std::string_view name) const { return Read(bools_, name); }
void Animator::SetInteger(std::string_view name, int value) { Write(ints_, name, value); }
int Animator::GetInteger(std::string_view name) const { return Read(ints_, name); }

void Animator::SetTrigger(std::string_view name) { Write(triggers_, name, true); }
void Animator::ResetTrigger(std::string_view name) { Write(triggers_, name, false); }
bool Animator::IsTriggerSet(std::string_view name) const { return Read(triggers_, name); }

bool Animator::ConsumeTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end() || !it->second) return false;
    it->second = false;
    return true;
}

void Animator::Play(std::string_view stateName, bool restart) {
    if (state_ == stateName && !restart) return;
    state_ = std::string(stateName);
    auto it = clips_.find(stateName);
    // A state without a clip is still entered; Advance then does nothing.
    clip_ = it == clips_.end() ? nullptr : &it->second;
    clipTime_ = 0.0f;
}

void Animator::AddClip(AnimationClip clip) {
    const std::string name = clip.name;
    clips_.insert_or_assign(name, std::move(clip));
    // Looked up again because the current state may have been entered before its clip was added.
    // clipTime_ is left as it was.
    auto it = clips_.find(state_);
    clip_ = it == clips_.end() ? nullptr : &it->second;
}

bool Animator::clipEnded() const { return clip_ && !clip_->loop && clipTime_ >= clip_->length; }

void Animator::Advance(float seconds) {
    // A zero length must stop here: the wrapping loop below would never shrink `to` and never end.
    if (!clip_ || clip_->length <= 0.0f || seconds <= 0.0f) return;
    const AnimationClip* clip = clip_;
    const std::string state = state_;
    // Events in [from, to) of each pass; names first, since a receiver may change the state.
    std::vector<std::string> due;
    float from = clipTime_;
    float to = clipTime_ + seconds * speed;
    if (!clip->loop) {
        if (from >= clip->length) return;
        // The final pass also takes events exactly at the end, which the half-open range would
        // miss: with length 1.0, from 0.9 and to 1.1, an event at 1.0 is sent.
        const bool ends = to >= clip->length;
        for (const AnimationEvent& e : clip->events)
            if (e.time >= from && (e.time < to || (ends && e.time <= clip->length))) due.push_back(e.functionName);
        clipTime_ = ends ? clip->length : to;
    } else {
        // One turn per pass: with length 1.0, from 0.8 and to 2.3, it covers 0.8 to 1.0, 0 to 1.0,
        // then 0 to 0.3, and clipTime_ ends at 0.3.
        while (true) {
            const float end = std::min(to, clip->length);
            for (const AnimationEvent& e : clip->events)
                if (e.time >= from && e.time < end) due.push_back(e.functionName);
            if (to < clip->length) break;
            from = 0.0f;
            to -= clip->length;
        }
        clipTime_ = to;
    }
    for (const std::string& name : due) {
        // Once a receiver changes the state, the old clip's remaining events are dropped.
        // clipTime_ was stored before sending, so a Play made by a receiver is not overwritten.
        if (state_ != state) break;
        gameObject().SendMessage(name);
    }
}

} // namespace engine
