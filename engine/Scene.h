#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Engine;
class Physics2D;

// The world of game objects. Scenes ("Loader", "Main") are builders that fill
// it; loading a scene destroys every object not marked DontDestroyOnLoad and
// runs the builder of the named scene.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();

    Engine& engine() const { return engine_; }
    Physics2D& physics() const { return *physics_; }

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the current frame (or physics step delivery);
    // the object and its children read as destroyed at once.
    void Destroy(GameObject* object);
    void Destroy(GameObject* object, float delaySeconds);
    void Destroy(Component* component);
    // Frees at once when no frame code is running over the objects;
    // otherwise the same as Destroy.
    void DestroyImmediate(GameObject* object);

    // Every live object, roots and children, in creation order.
    std::vector<GameObject*> AllObjects() const;
    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const;
    GameObject* FindByName(std::string_view name) const;
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;

    // The first live T of each object decides for that object.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        const GameObject* seen = nullptr;
        for (Component* c : ComponentsOfType(typeid(T), &IsA<T>)) {
            T* t = static_cast<T*>(c); // the list holds only Ts
            const GameObject* o = &t->gameObject();
            if (o == seen) continue;
            seen = o;
            if (includeInactive || o->activeInHierarchy())
                if (includeInactive || t->enabled()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : ComponentsOfType(typeid(T), &IsA<T>)) {
            T* t = static_cast<T*>(c); // the list holds only Ts
            if (includeInactive || t->gameObject().activeInHierarchy()) out.push_back(t);
        }
        return out;
    }

    // Changes whenever an object or component anywhere comes, goes, is
    // enabled, disabled, activated, deactivated or re-parented; never repeats
    // across scenes, so a value names one state of one scene.
    static std::uint64_t structureRevision() { return revision_.load(std::memory_order_relaxed); }

    // Named scenes.
    void RegisterScene(std::string name, std::function<void(Scene&)> builder);
    // Takes effect at the end of the current frame, like the engines the
    // game was designed around.
    void LoadScene(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }

    // Frame-loop entry points, called by Engine.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    void ApplyPendingSceneLoad();

private:
    friend class GameObject;
    friend class Component;
    friend class Engine;
    // A pointer that can tell whether its target was freed in the meantime.
    template <class T>
    struct Pending {
        T* target;
        std::weak_ptr<char> life;
        bool expired() const { return life.expired(); }
    };
    struct TimedDestroy {
        double due;
        Pending<GameObject> object;
    };
    // Keeps the objects' memory in place while frame code runs over them.
    struct BusyScope {
        explicit BusyScope(Scene& s) : scene(s) { ++scene.busy_; }
        ~BusyScope() { --scene.busy_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
        Scene& scene;
    };

    static void MarkDestroyed(Object& object) {
        *object.life_ = 1;
        StructureChanged();
    }
    static void StructureChanged() { revision_.fetch_add(1, std::memory_order_relaxed); }
    enum Pass : std::uint8_t { kFixedUpdatePass = 1, kUpdatePass = 2, kLateUpdatePass = 4 };
    // The component's class keeps the base (empty) hook of the pass.
    static void HookUnused(Component& component, Pass pass);
    template <class T>
    static bool IsA(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }
    // Live components of the kind on live objects, active or not, in
    // creation order of their objects, rebuilt only when the structure changed.
    const std::vector<Component*>& ComponentsOfType(std::type_index type, bool (*isA)(const Component*)) const;
    static std::weak_ptr<char> LifeOf(const Object& object) { return object.life_; }
    void MarkHierarchy(GameObject* object);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void DestroyAll();
    std::vector<GameObject*> RootObjectsIncludingDestroyed() const;
    void CollectActiveComponents(std::vector<Component*>& out) const;
    // The components a frame pass runs over, as of the current structure.
    std::shared_ptr<const std::vector<Component*>> RunnableComponents();
    // The runnable components whose class may override the pass's hook.
    std::shared_ptr<const std::vector<Component*>> PassComponents(Pass pass);
    template <class Fn>
    void ForEach(const std::shared_ptr<const std::vector<Component*>>& list, Fn&& fn);

    Engine& engine_;
    std::unique_ptr<Physics2D> physics_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Pending<GameObject>> pendingDestroy_;
    std::vector<Pending<Component>> pendingComponentDestroy_;
    std::vector<TimedDestroy> timedDestroy_;
    std::map<std::string, std::function<void(Scene&)>, std::less<>> builders_;
    std::string activeScene_;
    std::string pendingScene_;
    int busy_ = 0;
    struct TypeCache {
        std::uint64_t revision = 0;
        std::vector<Component*> components;
    };
    mutable std::unordered_map<std::type_index, TypeCache> typeCaches_;
    std::shared_ptr<std::vector<Component*>> runnable_;
    std::uint64_t runnableRevision_ = 0;
    struct PassList {
        std::shared_ptr<std::vector<Component*>> components;
        std::uint64_t revision = 0;
        std::uint64_t unusedHooks = 0;
    };
    PassList passes_[3];
    // The revision at which every runnable component had started.
    std::uint64_t allStartedRevision_ = 0;
    static inline std::atomic<std::uint64_t> unusedHooks_{0};
    static inline std::atomic<std::uint64_t> revision_{1};
};

} // namespace engine
