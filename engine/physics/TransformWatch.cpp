/*
 * Snapshots an object's parent chain, then walks the chain again later and reports the first
 * difference. Both walks must get the same poseRoot, because the snapshot holds placeholder
 * position and rotation from that object upwards. With an empty snapshot the answer is always
 * changed.
 */
#include "engine/physics/TransformWatch.h"

#include "engine/GameObject.h"

namespace engine {

void TransformWatch::Capture(const GameObject& from, const GameObject* poseRoot) {
    entries_.clear();
    compareAlways_ = false;
    bool scaleOnly = false;
    for (const GameObject* o = &from; o; o = o->parent()) {
        // Set before the entry is stored, so poseRoot itself is scale-only; a null poseRoot keeps
        // full poses throughout.
        if (o == poseRoot) scaleOnly = true;
        const Transform& t = o->transform();
        entries_.push_back({o, t.version(), scaleOnly ? glm::vec3(0.0f) : t.localPosition(),
                            scaleOnly ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : t.localRotation(), t.localScale()});
        const Entry& e = entries_.back();
        if (e.position != e.position || e.rotation != e.rotation || e.scale != e.scale) compareAlways_ = true;
    }
}

bool TransformWatch::Changed(const GameObject& from, const GameObject* poseRoot) const {
    bool scaleOnly = false;
    std::size_t i = 0;
    for (const GameObject* o = &from; o; o = o->parent(), ++i) {
        // A longer chain or a different parent counts as a change.
        if (i >= entries_.size() || entries_[i].object != o) return true;
        if (o == poseRoot) scaleOnly = true;
        const Transform& t = o->transform();
        const Entry& e = entries_[i];
        if (t.version() == e.version && !compareAlways_) continue;
        if (t.localScale() != e.scale) return true;
        if (!scaleOnly && (t.localPosition() != e.position || t.localRotation() != e.rotation)) return true;
    }
    // Entries left over mean the chain became shorter.
    return i != entries_.size();
}

} // namespace engine
