/*
 * Maintains one node of the scene tree: its activity, parent link, sibling order, components and
 * messages. Hooks and handlers run game code that may alter the tree midway, so the public
 * operations that start them hold a Scene::BusyScope, and the loops recheck state as they go.
 * SetActive and SetParent read the effective activity first, make the change, then hand the old
 * value to PropagateActive, which decides whether hooks are due. Reparenting also carries the
 * static collider counts from the old ancestors to the new ones.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "platform/Log.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName) :
    name(std::move(objectName)), scene_(&scene), transform_(*this) {}

// Defined here, where Component is complete, because destroying the unique_ptr<Component> list
// needs the full type.
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

// Under an inactive parent only the flag changes: the effective state is false before and after,
// so PropagateActive runs no hooks.
void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    Scene::BusyScope busy(*scene_);
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    Scene::StructureChanged();
    PropagateActive(wasActive);
}

// Runs the enable / disable hooks below this object after its effective
// state may have changed from `wasActive`.
void GameObject::PropagateActive(bool wasActive) {
    const bool now = activeInHierarchy();
    if (now == wasActive || !alive()) return;
    // Hooks may add components and so reallocate components_; the loop therefore walks a copy of
    // raw pointers, which the caller's BusyScope keeps valid.
    std::vector<Component*> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // A hook may flip the activity again. The nested call has then dealt with the remaining
        // components, so this pass must not apply its outdated state.
        if (!c->alive() || activeInHierarchy() != now) continue;
        // enabledCalled_ keeps the hooks paired: no second enable without a disable between, and
        // no disable for a component that was never enabled.
        if (now && c->enabled_ && !c->enabledCalled_)
            c->CallEnable();
        else if (!now && c->enabledCalled_)
            c->CallDisable();
    }
    const std::vector<GameObject*> kids = children_;
    // A child with its own flag off was inactive before and stays so, hence its whole subtree is
    // skipped. The others shared this object's old state, so wasActive holds for them too.
    // Children that a hook moved elsewhere are left out.
    for (GameObject* child : kids)
        if (child->activeSelf_ && child->parent_ == this) child->PropagateActive(wasActive);
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts positions after this object is taken out: in [A, B, C], moving A to 1 leaves
// [B, C] and then gives [B, A, C].
void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    const auto at = index < 0 || index > static_cast<int>(siblings.size()) ? siblings.end() : siblings.begin() + index;
    siblings.insert(at, this);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would keep every walk along parent_ from ending, so it is refused before anything
    // changes. A null newParent is valid and makes this a root.
    if (newParent == this || (newParent && newParent->IsChildOf(this))) {
        platform::Log::Error("SetParent: " + ToString() + " cannot become a child of its own descendant " +
                             newParent->ToString());
        return;
    }
    if (newParent && &newParent->scene() != scene_) {
        platform::Log::Error("SetParent: " + ToString() + " and " + newParent->ToString() +
                             " belong to different scenes");
        return;
    }
    Scene::BusyScope busy(*scene_);
    const bool wasActive = activeInHierarchy();
    // The world pose depends on the parent chain, so it must be read before parent_ changes.
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();

    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // The subtree's count travels with it: with 3 colliders, each old ancestor loses 3 and each
    // new one gains 3, so shared ancestors end up unchanged. This object's own count stays the
    // same.
    const int moving = staticColliders_;
    if (parent_) parent_->CountStaticColliders(-moving);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (parent_) parent_->CountStaticColliders(moving);
    StaticCollidersMoved();
    Scene::StructureChanged();

    if (worldPositionStays) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : glm::vec3(1.0f);
        glm::vec3 scale = transform_.localScale();
        // Local scale is world scale divided by parent scale, per axis: 2 under a parent of 4
        // becomes 0.5. A zero parent axis cannot be divided by, so the world value is used as it
        // is.
        for (int i = 0; i < 3; ++i) scale[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
        transform_.setLocalScale(scale);
    }
    // Comes last so that the hooks see the final parent and pose.
    PropagateActive(wasActive);
}

void GameObject::CountStaticColliders(int delta) {
    if (delta == 0) return;
    for (GameObject* o = this; o; o = o->parent_) o->staticColliders_ += delta;
}

void GameObject::StaticCollidersMoved() {
    // A zero count means nothing below needs marking, which spares the walk through whole
    // branches.
    if (staticColliders_ <= 0) return;
    for (auto& c : components_)
        if (auto* collider = dynamic_cast<Collider2D*>(c.get())) collider->poseMoved_ = true;
    for (GameObject* child : children_) child->StaticCollidersMoved();
}

// Empty parts are skipped, so "/a//b/" finds the same object as "a/b". At each level the first
// live child with the name wins, active or not.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (GameObject* child : at->children_)
            if (child->alive() && child->name == part) {
                next = child;
                break;
            }
        at = next;
    }
    // A path without any names never leaves this object and yields null, as does a name that was
    // not found.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void GameObject::DontDestroyOnLoad() {
    if (parent_) {
        // Only whole hierarchies survive a load: keep the root, and this with it.
        GameObject* root = parent_;
        while (root->parent_) root = root->parent_;
        platform::Log::Warning("DontDestroyOnLoad only works for root objects; keeping the root " + root->ToString() +
                               " of " + ToString());
        root->dontDestroyOnLoad_ = true;
        return;
    }
    dontDestroyOnLoad_ = true;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Scene::BusyScope busy(*scene_); // Awake may destroy what it was added to
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    Scene::StructureChanged();
    // A component added to an already destroyed object is marked destroyed too and never gets
    // Awake.
    if (!alive()) {
        Scene::MarkDestroyed(*raw);
        return;
    }
    raw->CallAwake();
    // Awake may have destroyed or disabled the component or deactivated its object, so all three
    // are checked afresh.
    if (raw->alive() && raw->enabled_ && activeInHierarchy()) raw->CallEnable();
}

// Callers hold the scene busy, so components are not freed meanwhile and
// the list only grows.
int GameObject::Deliver(std::string_view message, const std::any& arg) {
    int handled = 0;
    // Indexing with a fresh size survives reallocation when a handler adds components, and the
    // added ones get the message too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->alive()) continue;
        for (const Component::Handler& h : c->handlers_) {
            if (h.message != message) continue;
            const auto call = h.call; // the handler may re-register itself
            if (*call) (*call)(arg);
            ++handled;
            // One handler per component. Leaving at once also matters because the handler may have
            // changed handlers_, which would invalidate this loop.
            break;
        }
    }
    return handled;
}

namespace {
void CollectActive(GameObject* o, std::vector<GameObject*>& out) {
    if (!o->alive() || !o->activeSelf()) return;
    out.push_back(o);
    for (GameObject* child : o->children()) CollectActive(child, out);
}

void ReportUnanswered(std::string_view kind, std::string_view message, const GameObject& target) {
    platform::Log::Error(std::string(kind) + " " + std::string(message) + " has no receiver on " + target.ToString());
}
} // namespace

int GameObject::BroadcastMessage(std::string_view message, const std::any& arg, SendMessageOptions options) {
    Scene::BusyScope busy(*scene_);
    std::vector<GameObject*> targets;
    if (activeInHierarchy()) CollectActive(this, targets);
    // Targets are fixed before the first handler runs. The weak pointers tell whether a target was
    // freed without touching its memory, so expired() must be tested before alive(). A target
    // deactivated meanwhile still gets the message.
    std::vector<std::weak_ptr<char>> lives;
    lives.reserve(targets.size());
    for (GameObject* t : targets) lives.push_back(t->life_);
    int handled = 0;
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (!lives[i].expired() && targets[i]->alive()) handled += targets[i]->Deliver(message, arg);
    if (handled == 0 && options == SendMessageOptions::RequireReceiver)
        ReportUnanswered("BroadcastMessage", message, *this);
    return handled;
}

int GameObject::SendMessage(std::string_view message, const std::any& arg, SendMessageOptions options) {
    int handled = 0;
    if (alive() && activeInHierarchy()) {
        Scene::BusyScope busy(*scene_);
        handled = Deliver(message, arg);
    }
    if (handled == 0 && options == SendMessageOptions::RequireReceiver) ReportUnanswered("SendMessage", message, *this);
    return handled;
}

std::string GameObject::ToString() const { return name + " (GameObject)"; }

} // namespace engine
