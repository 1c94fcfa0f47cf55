/*
 * Routes touches to widgets. Update hands each touch to Began, Moved or Ended; Began finds the
 * handlers through Raycast and HandlerFor and records them in `fingers_`, and the later phases
 * follow that record, so a touch stays with the widgets it started on. Raycast searches what
 * Collect gathers, last entry first. IsPointerOverControl answers from the same records where it
 * can.
 */
#include "engine/ui/UIEventSystem.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

struct Hit {
    Graphic* graphic;
    UIRect rect;
    UIRect clip;
};

// Lists parents before children, so the topmost graphic comes last. An inactive object leaves out
// its whole subtree.
void Collect(GameObject& object, const UIRect& clip, std::vector<Hit>& out) {
    if (!object.activeSelf()) return;
    UIRect inner = clip;
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        // A mask limits its own graphics and everything below it; nested masks leave only their
        // common area.
        if (object.GetComponent<Mask>()) inner = clip.Intersect(rect->CanvasRect());
        for (Graphic* g : object.GetComponents<Graphic>())
            if (g->enabled() && g->raycastTarget) out.push_back({g, rect->CanvasRect(), inner});
    }
    for (GameObject* child : object.children()) Collect(*child, inner, out);
}

// Climbs to the nearest ancestor with an active handler, so a touch on a label reaches the button
// around it. With `drags` set, handlers that take no drags are passed over, so a list can scroll
// from a button inside it.
PointerHandler* HandlerFor(Graphic* graphic, bool drags) {
    for (GameObject* o = graphic ? &graphic->gameObject() : nullptr; o; o = o->parent())
        for (PointerHandler* h : o->GetComponents<PointerHandler>())
            if (h->isActiveAndEnabled() && (!drags || h->TakesDrags())) return h;
    return nullptr;
}

PointerEvent MakeEvent(int fingerId, glm::vec2 at, glm::vec2 pressed, glm::vec2 delta) {
    return {fingerId, at, pressed, delta};
}

} // namespace

void UIEventSystem::Awake() { current_ = this; }

void UIEventSystem::OnDestroy() {
    // Another system may have taken the place since, and its entry must stay.
    if (current_ == this) current_ = nullptr;
}

Graphic* UIEventSystem::Raycast(Scene& scene, glm::vec2 pixel) {
    std::vector<Canvas*> canvases = Canvas::RootCanvases(scene);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        glm::vec2 point;
        if (!canvas.ScreenToCanvas(pixel, point)) continue;
        // Must come before Collect, which reads the rectangles.
        canvas.UpdateLayout();
        std::vector<Hit> hits;
        const UIRect everything{glm::vec2(-1e30f), glm::vec2(1e30f)};
        Collect(canvas.gameObject(), everything, hits);
        // A graphic whose groups do not block raycasts is passed over, and the search goes on
        // beneath it.
        for (auto h = hits.rbegin(); h != hits.rend(); ++h)
            if (h->rect.Contains(point) && h->clip.Contains(point) &&
                CanvasGroup::BlocksRaycastsAbove(h->graphic->gameObject()))
                return h->graphic;
    }
    return nullptr;
}

bool UIEventSystem::IsPointerOverControl(int fingerId) {
    if (!Engine::hasCurrent()) return false;
    Engine& engine = Engine::current();
    for (const Touch& touch : engine.input().touches()) {
        if (touch.fingerId != fingerId) continue;
        // The current system may belong to another engine, whose fingers say nothing about this
        // touch.
        UIEventSystem* system = current_ && &current_->scene().engine() == &engine ? current_ : nullptr;
        // A touch that has just begun may be asked about before Update has recorded it, and the id
        // may still hold an earlier touch, so it is judged by a raycast instead.
        if (system && touch.phase != TouchPhase::Began)
            if (auto it = system->fingers_.find(fingerId); it != system->fingers_.end()) return it->second.onControl;
        return Raycast(engine.scene(), touch.position) != nullptr;
    }
    return false;
}

void UIEventSystem::Update() {
    // Touches of this frame set the mark again; records left without it are erased at the end.
    for (auto& [id, finger] : fingers_) finger.seen = false;
    for (const Touch& touch : scene().engine().input().touches()) {
        if (touch.phase == TouchPhase::Began) {
            Began(touch.fingerId, touch.position);
            continue;
        }
        auto it = fingers_.find(touch.fingerId);
        // A touch whose beginning was not recorded here is ignored until it lifts.
        if (it == fingers_.end()) continue;
        it->second.seen = true;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            Ended(it->second, touch.fingerId, touch.position, touch.phase == TouchPhase::Canceled);
        else
            Moved(it->second, touch.fingerId, touch.position);
    }
    // A finger is forgotten the frame after it lifted, so the level can still
    // ask about it in the frame it lifted.
    std::erase_if(fingers_, [](const auto& entry) { return !entry.second.seen; });
}

void UIEventSystem::Began(int fingerId, glm::vec2 at) {
    Graphic* hit = Raycast(scene(), at);
    Finger finger;
    finger.onControl = hit != nullptr;
    finger.press = HandlerFor(hit, false);
    // May differ from `press`: on a button inside a scrolling list, the button gets the press and
    // the list the drag.
    finger.drag = HandlerFor(hit, true);
    finger.pressPosition = finger.last = at;
    finger.seen = true;
    fingers_[fingerId] = finger;
    if (PointerHandler* press = finger.press.get()) press->OnPointerDown(MakeEvent(fingerId, at, at, {}));
}

void UIEventSystem::Moved(Finger& finger, int fingerId, glm::vec2 at) {
    // Built before `last` moves on, so the delta is the step since the previous frame.
    const PointerEvent e = MakeEvent(fingerId, at, finger.pressPosition, at - finger.last);
    finger.last = at;
    // Measured from the press position, not along the path. After two steps of 6 pixels the drag
    // starts at 12, and its first OnDrag carries only the last 6.
    if (!finger.dragging && finger.drag && glm::distance(at, finger.pressPosition) >= dragThreshold) {
        finger.dragging = true;
        // When a list takes over the touch, the button under it is released as if outside and will
        // get no click. A handler that takes both keeps its press.
        if (PointerHandler* press = finger.press.get(); press && press != finger.drag.get()) {
            press->OnPointerUp(e, false);
            finger.press = nullptr;
        }
        finger.drag->OnBeginDrag(e);
    }
    if (finger.dragging && finger.drag && e.delta != glm::vec2(0.0f)) finger.drag->OnDrag(e);
}

void UIEventSystem::Ended(Finger& finger, int fingerId, glm::vec2 at, bool canceled) {
    const PointerEvent e = MakeEvent(fingerId, at, finger.pressPosition, at - finger.last);
    finger.last = at;
    if (finger.dragging && finger.drag) {
        // The last step goes out before the end, so the drag finishes where the finger lifted.
        if (e.delta != glm::vec2(0.0f)) finger.drag->OnDrag(e);
        finger.drag->OnEndDrag(e);
    }
    PointerHandler* press = finger.press.get();
    // The record outlives the touch for a frame to answer IsPointerOverControl, but it no longer
    // leads to any handler.
    finger.press = nullptr;
    finger.drag = nullptr;
    if (!press) return;
    // Handlers are compared, not graphics, so lifting over another part of the same button still
    // counts. A cancelled touch never does.
    const bool inside = !canceled && HandlerFor(Raycast(scene(), at), false) == press;
    press->OnPointerUp(e, inside);
    // A finger that dragged gives no click, even on the widget it pressed. The handler is asked
    // again because OnPointerUp may have switched it off.
    if (inside && !finger.dragging && press->isActiveAndEnabled()) press->OnPointerClick(e);
}

} // namespace engine::ui
