#pragma once
#include <memory>

namespace engine {

// Shared base of game objects and components. Game code keeps references to
// other objects that may be destroyed first; a Ref reads as null once its
// target is gone instead of dangling.
class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // False once Destroy was called on this object, before it is freed.
    bool alive() const { return *life_ == 0; }

protected:
    friend class Scene;
    template <class T>
    friend class Ref;
    // Shared with every Ref: expired once the object is freed, and holding
    // non-zero once its destruction was requested.
    std::shared_ptr<char> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) {
            life_ = target->life_;
            state_ = target->life_.get();
        }
    }

    // Null when the target was freed or is waiting for its deferred
    // destruction. Needs no complete T, so headers may hold Refs to
    // classes they only declare.
    T* get() const { return (state_ && !life_.expired() && *state_ == 0) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    void reset() {
        ptr_ = nullptr;
        state_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    const char* state_ = nullptr; // valid while life_ has not expired
    std::weak_ptr<char> life_;
};

} // namespace engine
