#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Component;
class Scene;

// Whether BroadcastMessage reports a message that no component answered.
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// A node of the scene: name, tag, layer, active flag, parent and children,
// a transform and components. Objects are owned by their Scene and created
// through it (Scene::CreateObject, Instantiate of a template).
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Runs OnEnable / OnDisable of the components whose effective state changes.
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Keeps the world pose when worldPositionStays is true.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // Position among the parent's children (draw order of interface widgets);
    // 0 for a root object. An index out of range puts the object last.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Direct child by name, or a path "a/b/c" of names.
    GameObject* Find(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;

    // Survives Scene loads (the loader's objects that reach the main scene).
    void DontDestroyOnLoad();
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls every component, on this object and every active object below it,
    // that answers `message`. Returns the number of handlers run. With
    // RequireReceiver a message nobody answered is logged as an error.
    int BroadcastMessage(std::string_view message, const std::any& arg = {},
                         SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    // The same for this object's components only.
    int SendMessage(std::string_view message, const std::any& arg = {},
                    SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

    std::string ToString() const; // "name (GameObject)"

private:
    friend class Scene;
    friend class Component;
    friend class Transform;
    friend class Collider2D;
    void Attach(std::unique_ptr<Component> c);
    int Deliver(std::string_view message, const std::any& arg);
    void PropagateActive(bool wasActive);
    // This pose or the chain above it changed: the body-less colliders at and
    // below learn it, so the physics need not compare their poses every step.
    void StaticCollidersMoved();
    // Adds `delta` to the count of body-less colliders below, here and upwards.
    void CountStaticColliders(int delta);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (GameObject* child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    Scene* scene_;
    Transform transform_;
    bool activeSelf_ = true;
    bool dontDestroyOnLoad_ = false;
    bool freeing_ = false; // set by the scene just before it frees the object
    GameObject* parent_ = nullptr;
    int staticColliders_ = 0; // built body-less colliders at and below

    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine
