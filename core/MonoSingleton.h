#pragma once
#include <mutex>
#include <string>

#include "core/Logger.h"
#include "core/TypeName.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace Patterns::Singleton {

// A scene component that exists once and survives scene loads. Instance()
// finds it in the scene or creates it on its own object. Once the live
// instance is destroyed (at shut-down), Instance() answers null for the rest
// of that engine's run so late readers cannot create a stray object.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() {
        // Quitting ends the singleton for the rest of its engine's run.
        if (applicationIsQuitting && engine::Engine::hasCurrent() && engine::Engine::current().runId() == quitRun) {
            Logger::Warning("[Singleton] Instance '" + TypeName::Of<T>() +
                            "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard guard(lock);
        if (T* current = instance.get()) return current;
        if (!engine::Engine::hasCurrent()) {
            Logger::Error("[Singleton] No engine is running; cannot provide " + TypeName::Of<T>() + ".");
            return nullptr;
        }
        engine::Scene& scene = engine::Engine::current().scene();
        T* found = scene.FindObjectOfType<T>();
        if (scene.FindObjectsOfType<T>(true).size() > 1) {
            Logger::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                          "Reopening the scene might fix it.");
        } else if (!found) {
            engine::GameObject* object = scene.CreateObject("(singleton) " + TypeName::Of<T>());
            found = object->AddComponent<T>();
            object->DontDestroyOnLoad();
            Logger::Log("[Singleton] An instance of " + TypeName::Of<T>() + " is needed in the scene, so '" +
                        object->ToString() + "' was created with DontDestroyOnLoad.");
        } else {
            Logger::Log("[Singleton] Using instance already created: " + found->gameObject().name);
        }
        Store(found);
        return found;
    }

protected:
    void Awake() override { gameObject().DontDestroyOnLoad(); }

    // Only the live instance going away ends the singleton; a duplicate's
    // destruction leaves it alone.
    void OnDestroy() override {
        if (this != live) return;
        applicationIsQuitting = true;
        quitRun = scene().engine().runId();
        instance.reset();
        live = nullptr;
    }

private:
    static void Store(T* found) {
        instance = found;
        live = found;
    }

    static inline engine::Ref<T> instance;
    // Compared only, never read: the Ref already reads as null while the
    // live object waits for its deferred destruction.
    static inline const engine::Component* live = nullptr;
    static inline std::recursive_mutex lock;
    static inline bool applicationIsQuitting = false;
    static inline unsigned long long quitRun = 0;
};

} // namespace Patterns::Singleton
