/*
 * Keeps the hand's state in the animator and derives its look from there. Play, SetPressed and
 * Hide only write to the animator; visibility, scale and shade follow at the next LateUpdate.
 * These methods use pointers set in Awake, so that has to run first.
 */
#include "core/solution/TutorialHand.h"

#include "core/solution/HandFigure.h"
#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

// In front of the sand, the miners and the dotted path.
constexpr float kNearer = -2.0f;
constexpr int kSortingOrder = 50;

} // namespace

std::string_view TutorialHand::StateFor(TutHand option) {
    // off, and any value without a case of its own, ends up at Hidden.
    switch (option) {
    case TutHand::hand: return HandState;
    case TutHand::pickaxe: return Pickaxe;
    case TutHand::shovel: return Shovel;
    case TutHand::off: break;
    }
    return Hidden;
}

void TutorialHand::Awake() {
    animator_ = gameObject().GetComponent<engine::Animator>();
    if (!animator_) animator_ = gameObject().AddComponent<engine::Animator>();
    // The picture sits on a child, so its depth offset and pressed scale leave this object's own
    // transform alone.
    engine::GameObject* figure = scene().CreateObject("HandFigure", &gameObject());
    figure->transform().setLocalPosition({0.0f, 0.0f, kNearer});
    renderer_ = figure->AddComponent<engine::MeshRenderer>();
    renderer_->mesh = HandFigure::Mesh();
    renderer_->setSharedMaterial(engine::Material::Transparent("TutorialHand"));
    renderer_->sortingOrder = kSortingOrder;
    // The hidden look is applied here and not left to the first frame's update. LateUpdate needs
    // both animator_ and renderer_, so these calls come last.
    Hide();
    LateUpdate();
}

void TutorialHand::Play(std::string_view state) { animator_->Play(state); }

void TutorialHand::SetPressed(bool pressed) { animator_->SetBool(PressedParameter, pressed); }

void TutorialHand::Hide() {
    Play(Hidden);
    SetPressed(false);
}

void TutorialHand::MoveTo(glm::vec3 position) { transform().setPosition(position); }

const std::string& TutorialHand::State() const { return animator_->currentState(); }

bool TutorialHand::Pressed() const { return animator_->GetBool(PressedParameter); }

// Any state name other than Hidden counts as visible.
bool TutorialHand::Visible() const { return State() != Hidden; }

glm::vec3 TutorialHand::Position() const { return transform().position(); }

void TutorialHand::LateUpdate() {
    renderer_->setEnabled(Visible());
    const bool pressed = Pressed();
    renderer_->transform().setLocalScale(glm::vec3(pressed ? pressedScale : 1.0f));
    const float shade = pressed ? pressedShade : 1.0f;
    renderer_->material().color = {shade, shade, shade, 1.0f};
}
