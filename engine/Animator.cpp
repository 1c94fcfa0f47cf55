#include "engine/Animator.h"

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

void Animator::Play(std::string_view stateName) { state_ = std::string(stateName); }

} // namespace engine
