#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

// The parameters and current state of an object's animation. It drives
// nothing visual: motions are code that reads these values.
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

    void Play(std::string_view stateName);
    const std::string& currentState() const { return state_; }
    bool IsInState(std::string_view stateName) const { return state_ == stateName; }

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
};

} // namespace engine
