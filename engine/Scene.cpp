/*
 * Holds the game objects in one flat list and keeps marking them destroyed apart from freeing
 * them. Destroy marks its target and queues it; FlushDestroyed later runs the disable and destroy
 * callbacks and releases the memory. The frame passes walk cached lists of raw component pointers,
 * rebuilt when the structure revision moves, so a structural change has to bump it. While busy_ is
 * above zero nothing queued is freed, which keeps those pointers valid. Scene loads are likewise
 * noted first and carried out by ApplyPendingSceneLoad.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"
#include "platform/Log.h"

namespace engine {
namespace {
// Lists a parent before its children, so marking and callbacks go from the top down.
void CollectHierarchy(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (GameObject* child : o->children()) CollectHierarchy(child, out);
}
} // namespace

Scene::Scene(Engine& engine) : engine_(engine), physics_(std::make_unique<Physics2D>(*this)) { StructureChanged(); }

Scene::~Scene() {
    // Runs in the destructor's body, while physics_ and the queues still exist for the callbacks
    // to use.
    DestroyAll();
    StructureChanged();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    StructureChanged();
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    // The object is on the heap, so the pointer stays good when objects_ grows.
    GameObject* raw = objects_.back().get();
    if (parent) raw->SetParent(parent, false);
    return raw;
}

void Scene::MarkHierarchy(GameObject* object) {
    std::vector<GameObject*> all;
    CollectHierarchy(object, all);
    for (GameObject* o : all) {
        MarkDestroyed(*o);
        for (auto& c : o->components_) {
            MarkDestroyed(*c);
            // Their routines and delayed calls never run again.
            c->StopTimers();
        }
    }
}

void Scene::Destroy(GameObject* object) {
    // Marked objects are turned away, so calling this twice, or on a child of a destroyed parent,
    // queues nothing more.
    if (!object || !object->alive()) return;
    MarkHierarchy(object);
    // If a child was queued before its parent, freeing the parent first may free the child too;
    // the life token lets the flush see that.
    pendingDestroy_.push_back({object, LifeOf(*object)});
}

void Scene::Destroy(GameObject* object, float delaySeconds) {
    if (!object || !object->alive()) return;
    if (delaySeconds <= 0.0f) {
        Destroy(object);
        return;
    }
    // Nothing is marked yet: the object lives on normally until its due time. A delay of 3 s at
    // time 12 is due at 15.
    timedDestroy_.push_back({engine_.time().time + delaySeconds, {object, LifeOf(*object)}});
}

void Scene::Destroy(Component* component) {
    if (!component || !component->alive()) return;
    MarkDestroyed(*component);
    component->StopTimers();
    pendingComponentDestroy_.push_back({component, LifeOf(*component)});
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object) return;
    if (busy_ > 0) {
        // Frame code may still hold pointers to it: free it at the delivery point.
        Destroy(object);
        return;
    }
    // An object already waiting in the queue is freed now as well; its queue entry then expires
    // and is skipped.
    if (object->alive()) MarkHierarchy(object);
    DestroyNow(object);
    FlushDestroyed(); // whatever its OnDestroy destroyed
}

// Works in three steps: mark the hierarchy, run the callbacks, then unlink and free. All disable
// callbacks come before the first destroy callback, so no component is told of its destruction
// while another still awaits its disable.
void Scene::DestroyNow(GameObject* object) {
    std::vector<GameObject*> all;
    CollectHierarchy(object, all);
    {
        // The callbacks may destroy other objects. The scope makes those calls queue up, so the
        // pointers gathered in comps stay valid.
        BusyScope busy(*this);
        for (GameObject* o : all) MarkDestroyed(*o);
        std::vector<Component*> comps;
        for (GameObject* o : all)
            for (auto& c : o->components_) {
                MarkDestroyed(*c);
                comps.push_back(c.get());
            }
        for (Component* c : comps)
            if (c->enabledCalled_) c->CallDisable();
        for (Component* c : comps) c->CallDestroy();
    }
    // OnDestroy may have re-parented a child away; free only what is still below.
    std::vector<GameObject*> still;
    CollectHierarchy(object, still);
    // A parent outside the hierarchy survives, so its child list must drop the pointer before the
    // object goes.
    if (GameObject* p = object->parent_) {
        auto& siblings = p->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
        object->parent_ = nullptr;
    }
    // Outdates the cached lists, which may still hold pointers to the components about to be
    // freed.
    StructureChanged();
    // The flag lets a single sweep of objects_ remove the whole hierarchy, with no search for each
    // object.
    for (GameObject* o : still) o->freeing_ = true;
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return o->freeing_; }),
                   objects_.end());
}

void Scene::DestroyComponentNow(Component* component) {
    // Taken first, since the component is gone by the end while its owner's list is still needed.
    GameObject& owner = *component->owner_;
    {
        BusyScope busy(*this);
        if (component->enabledCalled_) component->CallDisable();
        component->CallDestroy();
    }
    StructureChanged();
    auto& comps = owner.components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(),
                               [&](const std::unique_ptr<Component>& c) { return c.get() == component; }),
                comps.end());
}

void Scene::DestroyAll() {
    // Destroy callbacks can create new objects, so several rounds may be needed. The limit of 8
    // guarantees an end; what is left is then cleared without these callbacks.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        std::vector<std::weak_ptr<char>> lives;
        // Includes objects already marked but not yet freed, because their destroy callbacks are
        // still due.
        std::vector<GameObject*> roots = RootObjectsIncludingDestroyed();
        // A callback may move one root under another, to be freed along with it. The life tokens
        // keep such a root from being destroyed twice.
        for (GameObject* r : roots) lives.push_back(LifeOf(*r));
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (!lives[i].expired()) DestroyNow(roots[i]);
    }
    StructureChanged();
    objects_.clear();
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    timedDestroy_.clear();
}

std::vector<GameObject*> Scene::RootObjectsIncludingDestroyed() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->parent_) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (o->alive()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->alive() && !o->parent_) out.push_back(o.get());
    return out;
}

std::size_t Scene::ObjectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->alive(); }));
}

// With duplicate names the earliest created object wins. Inactive objects are found too, unlike in
// FindObjectsWithTag.
GameObject* Scene::FindByName(std::string_view name) const {
    for (auto& o : objects_)
        if (o->alive() && o->name == name) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->alive() && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

void Scene::RegisterScene(std::string name, std::function<void(Scene&)> builder) {
    // Registering a name again replaces its builder.
    builders_[std::move(name)] = std::move(builder);
}

void Scene::LoadScene(std::string_view name) {
    if (builders_.find(name) == builders_.end()) {
        platform::Log::Error("LoadScene: no scene named \"" + std::string(name) + "\" is registered");
        return;
    }
    // Only the name is kept, so of several calls before the load is applied the last one wins.
    pendingScene_ = std::string(name);
}

void Scene::ApplyPendingSceneLoad() {
    if (pendingScene_.empty()) return;
    // Taken and cleared first, so a LoadScene call from a destroy callback or the builder is kept
    // for the next time.
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    // Only the root's mark is asked; children stay or go with it.
    for (GameObject* root : RootObjects())
        if (!root->dontDestroyOnLoad()) Destroy(root);
    // The old objects are freed before the builder fills the scene, provided no pass is running.
    FlushDestroyed();
    activeScene_ = name;
    auto it = builders_.find(name);
    if (it == builders_.end()) return;
    auto builder = it->second; // the builder may register scenes
    builder(*this);
}

void Scene::CollectActiveComponents(std::vector<Component*>& out) const {
    for (auto& o : objects_) {
        if (!o->alive() || !o->activeInHierarchy()) continue;
        for (auto& c : o->components_)
            if (c->alive() && c->enabled_) out.push_back(c.get());
    }
}

const std::vector<Component*>& Scene::ComponentsOfType(std::type_index type, bool (*isA)(const Component*)) const {
    // Keyed by type alone, so isA must be the test for that same type. The returned reference
    // points into the cache and is refilled after a structure change, so it should not be held
    // across one. Revisions start at 1, so a new cache at 0 is always stale.
    TypeCache& cache = typeCaches_[type];
    if (cache.revision != structureRevision()) {
        cache.components.clear();
        for (auto& o : objects_) {
            if (!o->alive()) continue;
            for (auto& c : o->components_)
                if (c->alive() && isA(c.get())) cache.components.push_back(c.get());
        }
        cache.revision = structureRevision();
    }
    return cache.components;
}

std::shared_ptr<const std::vector<Component*>> Scene::RunnableComponents() {
    if (runnable_ && runnableRevision_ == structureRevision()) return runnable_;
    // A pass still running over the old list keeps it.
    if (!runnable_ || runnable_.use_count() > 1) runnable_ = std::make_shared<std::vector<Component*>>();
    runnable_->clear();
    CollectActiveComponents(*runnable_);
    runnableRevision_ = structureRevision();
    return runnable_;
}

void Scene::HookUnused(Component& component, Pass pass) {
    if (!(component.hooks_ & pass)) return;
    // Clears one bit: hooks 7 without the update pass (2) become 5. The counter then makes the
    // pass lists rebuild without a new structure revision, which would also outdate the type
    // caches.
    component.hooks_ = static_cast<std::uint8_t>(component.hooks_ & ~pass);
    unusedHooks_.fetch_add(1, std::memory_order_relaxed);
}

std::shared_ptr<const std::vector<Component*>> Scene::PassComponents(Pass pass) {
    // Maps the pass bits 1, 2 and 4 to the slots 0, 1 and 2.
    PassList& p = passes_[pass == kFixedUpdatePass ? 0 : pass == kUpdatePass ? 1 : 2];
    const std::uint64_t unused = unusedHooks_.load(std::memory_order_relaxed);
    if (p.components && p.revision == structureRevision() && p.unusedHooks == unused) return p.components;
    const std::shared_ptr<const std::vector<Component*>> all = RunnableComponents();
    if (!p.components || p.components.use_count() > 1) p.components = std::make_shared<std::vector<Component*>>();
    p.components->clear();
    for (Component* c : *all)
        if (c->hooks_ & pass) p.components->push_back(c);
    p.revision = structureRevision();
    p.unusedHooks = unused;
    return p.components;
}

// Calls fn on each listed component that was active and enabled when the
// pass began and still is when its turn comes. Until the structure changes
// during the pass, every listed component still is.
template <class Fn>
void Scene::ForEach(const std::shared_ptr<const std::vector<Component*>>& list, Fn&& fn) {
    // Keeps components destroyed during the pass in memory, so asking whether they are alive stays
    // valid.
    BusyScope busy(*this);
    const std::uint64_t revision = structureRevision();
    for (Component* c : *list)
        if (structureRevision() == revision || (c->alive() && c->isActiveAndEnabled())) fn(c);
}

void Scene::RunStarts() {
    const std::uint64_t revision = structureRevision();
    // In a frame without structural changes this skips the whole walk.
    if (allStartedRevision_ == revision) return;
    ForEach(RunnableComponents(), [](Component* c) {
        if (!c->started_) c->CallStart();
    });
    // Every component of an unchanged list got its Start.
    if (structureRevision() == revision) allStartedRevision_ = revision;
}

void Scene::RunFixedUpdate() {
    ForEach(PassComponents(kFixedUpdatePass), [](Component* c) {
        // A component added since the last RunStarts is passed over until its Start has run.
        if (c->started_) c->FixedUpdate();
    });
}

void Scene::RunUpdate() {
    ForEach(PassComponents(kUpdatePass), [](Component* c) {
        if (c->started_) c->Update();
    });
}

void Scene::RunLateUpdate() {
    ForEach(PassComponents(kLateUpdatePass), [](Component* c) {
        if (c->started_) c->LateUpdate();
    });
}

void Scene::FlushDestroyed() {
    if (busy_ > 0) return;
    const double now = engine_.time().time;
    // After an erase the next element slides into slot i, so i only advances when an entry stays.
    for (std::size_t i = 0; i < timedDestroy_.size();) {
        TimedDestroy& t = timedDestroy_[i];
        if (t.object.expired()) {
            timedDestroy_.erase(timedDestroy_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (t.due <= now + kClockTolerance) {
            // Copied out because t refers to the element that the erase removes. Destroy then
            // queues the target, and the loop below frees it in this same call.
            GameObject* target = t.object.target;
            timedDestroy_.erase(timedDestroy_.begin() + static_cast<std::ptrdiff_t>(i));
            Destroy(target);
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; those go in the same delivery.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // The queue is moved out so that callbacks can add to it while this batch is walked; the
        // outer loop picks up the additions.
        auto components = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& p : components)
            if (!p.expired()) DestroyComponentNow(p.target);
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& p : objects)
            if (!p.expired()) DestroyNow(p.target);
    }
}

} // namespace engine
