#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Component;
class Engine;

// Delayed calls by name, in scaled game time. They run inside the physics
// step that reaches their time, after the routines, so a delay ends at the
// same step whatever the frame rate. A call is dropped when its component
// is destroyed.
class InvokeScheduler {
public:
    explicit InvokeScheduler(Engine& engine) : engine_(engine) {}

    void Add(Component& owner, std::string name, float delaySeconds, std::function<void()> call,
             float repeatRate = 0.0f);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view name) const;
    void SetPaused(const Component& owner, bool paused);
    std::size_t Count() const;

    void Run();

private:
    struct Entry {
        const Component* key;
        Ref<Component> owner;
        std::string name;
        std::function<void()> call;
        double due;
        float repeatRate;
        std::int64_t addedStep;
        bool cancelled = false;
        bool paused = false;
        double pausedAt = 0.0;
    };
    void Compact();

    Engine& engine_;
    std::vector<Entry> entries_;
    int busy_ = 0;
};

} // namespace engine
