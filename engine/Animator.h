#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/AnimationClip.h"
#include "engine/Component.h"

namespace engine {

// The parameters and current state of an object's animation, and the clips
// its states play. It drives nothing visual (motions are code that reads
// these values); a playing clip sends its events by name to the object as
// its controller advances it.
class Animator : public Component {
public:
    float speed = 1.0f;

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // True once for each SetTrigger: reading it clears it.
    bool ConsumeTrigger(std::string_view name);

    // A state that differs from the current one (or any, with `restart`)
    // starts its clip, when it has one, from the beginning.
    void Play(std::string_view stateName, bool restart = false);
    const std::string& currentState() const { return state_; }
    bool IsInState(std::string_view stateName) const { return state_ == stateName; }

    void AddClip(AnimationClip clip);
    // Moves the current clip on by `seconds` times `speed`, sending every
    // event it passes, in order; a looping clip wraps, another stops at its end.
    void Advance(float seconds);
    // Seconds into the current clip.
    float clipTime() const { return clipTime_; }
    // True once a clip that does not loop has reached its end.
    bool clipEnded() const;

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;
    template <class T>
    static T Read(const Table<T>& table, std::string_view name) {
        auto it = table.find(name);
        return it == table.end() ? T{} : it->second;
    }
    template <class T>
    static void Write(Table<T>& table, std::string_view name, T value) {
        auto it = table.find(name);
        if (it == table.end())
            table.emplace(std::string(name), value);
        else
            it->second = value;
    }

    Table<float> floats_;
    Table<bool> bools_;
    Table<int> ints_;
    Table<bool> triggers_;
    std::string state_;
    Table<AnimationClip> clips_;
    const AnimationClip* clip_ = nullptr;
    float clipTime_ = 0.0f;
};

} // namespace engine
