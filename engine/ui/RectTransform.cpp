/*
 * Resolves a widget's rectangle by walking up its parents. rect() recurses to the topmost widget,
 * ChildMapping composes the scales of the same chain, CanvasRect joins the two and ScreenRect
 * projects the result. Nothing is cached here, so a changed field shows at the next call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

UIRect RectTransform::LocalRect(const UIRect& parentRect) const {
    const glm::vec2 span = parentRect.size();
    const glm::vec2 size = (anchorMax - anchorMin) * span + sizeDelta;
    // In a parent from 0 to 200, anchors 0 and 1, sizeDelta -20, pivot 0.5 and position 0 give
    // size 180 and the pivot at 100, so the widget runs from 10 to 190.
    const glm::vec2 pivotAt = parentRect.min + (anchorMin + (anchorMax - anchorMin) * pivot) * span + anchoredPosition;
    const glm::vec2 min = pivotAt - pivot * size;
    return {min, min + size};
}

UIRect RectTransform::rect() const {
    // The parent is asked first, so a canvas nested under another widget is laid out like any
    // other widget.
    if (const RectTransform* parent = parentRect()) return LocalRect(parent->rect());
    // A canvas's own rectangle is its surface.
    if (const Canvas* c = gameObject().GetComponent<Canvas>()) return {{0.0f, 0.0f}, c->size()};
    return LocalRect({{0.0f, 0.0f}, {0.0f, 0.0f}});
}

UIMapping RectTransform::ChildMapping() const {
    const RectTransform* parent = parentRect();
    const UIMapping outer = parent ? parent->ChildMapping() : UIMapping{};
    const UIRect r = rect();
    // The pivot must stay put under scaling: at 100 with scale 2 the offset is 100 - 200 = -100,
    // so 100 maps to itself and 110 to 120.
    const glm::vec2 pivotAt = r.min + pivot * r.size();
    // p -> pivotAt + (p - pivotAt) * scale, then the parent's mapping.
    return {outer.Apply(pivotAt - pivotAt * scale), outer.scale * scale};
}

UIRect RectTransform::CanvasRect() const { return ChildMapping().Apply(rect()); }

UIRect RectTransform::ScreenRect() const {
    const UIRect r = CanvasRect();
    const Canvas* c = canvas();
    if (!c) return r;
    const glm::vec2 corners[] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    // Starts inside out, so that the first corner sets both bounds.
    UIRect out{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (glm::vec2 corner : corners) {
        const glm::vec2 p = c->CanvasToScreen(corner);
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Place(anchor, anchor, position, size);
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 pivotAt, glm::vec2 position, glm::vec2 size) {
    anchorMin = anchorMax = anchor;
    pivot = pivotAt;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    // The pivot is in the middle, so uneven insets shift it by half their difference: left 30 and
    // right 10 move it 10 to the right and take 40 off the width.
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
}

void RectTransform::SetSize(glm::vec2 size) {
    const RectTransform* parent = parentRect();
    const glm::vec2 span = parent ? parent->rect().size() : glm::vec2(0.0f);
    // LocalRect's size formula solved for sizeDelta; without a parent rectangle the span is zero,
    // as in rect().
    sizeDelta = size - (anchorMax - anchorMin) * span;
}

void RectTransform::SetParent(RectTransform* parent, bool keepCanvasRect, int siblingIndex) {
    // Taken before the move, because CanvasRect follows the current parent chain.
    const UIRect before = CanvasRect();
    gameObject().SetParent(parent ? &parent->gameObject() : nullptr, false);
    gameObject().SetSiblingIndex(siblingIndex);
    if (!keepCanvasRect || !parent) return;
    // The same canvas rectangle, expressed in the new parent's units.
    const UIMapping m = parent->ChildMapping();
    const glm::vec2 wantedMin = m.Inverse(before.min), wantedMax = m.Inverse(before.max);
    // A zero scale cannot be undone; its inverse is set to 0, which gives size 0 instead of a
    // division by zero.
    const glm::vec2 inv = {scale.x != 0.0f ? 1.0f / scale.x : 0.0f, scale.y != 0.0f ? 1.0f / scale.y : 0.0f};
    // Undo this widget's own scale around its pivot.
    const glm::vec2 pivotAt = wantedMin + pivot * (wantedMax - wantedMin);
    const glm::vec2 size = (wantedMax - wantedMin) * inv;
    const UIRect parentRect = parent->rect();
    const glm::vec2 span = parentRect.size();
    // LocalRect solved backwards for sizeDelta and anchoredPosition; anchors, pivot and scale keep
    // their values.
    sizeDelta = size - (anchorMax - anchorMin) * span;
    anchoredPosition = pivotAt - (parentRect.min + (anchorMin + (anchorMax - anchorMin) * pivot) * span);
}

} // namespace engine::ui
