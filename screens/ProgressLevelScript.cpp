/*
 * Places a level marker along the progress bar and fills it once its level is solved. References
 * left unset are skipped.
 */
#include "screens/ProgressLevelScript.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void ProgressLevelScript::Init(float progress, bool solved, bool selected) {
    if (image) image->fillAmount = solved ? 1.0f : 0.0f;
    if (rectTransform) {
        // Equal left and right anchors pin the marker to a fraction of its parent's width: 0.25
        // puts it a quarter of the way along.
        rectTransform->anchorMin.x = rectTransform->anchorMax.x = progress;
        rectTransform->anchoredPosition = {0.0f, 0.0f};
    }
    if (selectedImage) selectedImage->SetActive(selected);
    if (animator) animator->Play("Idle");
}

void ProgressLevelScript::Solve() {
    if (image) image->fillAmount = 1.0f;
    if (animator) animator->Play("Solved");
}
