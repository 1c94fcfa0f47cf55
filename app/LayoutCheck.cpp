/*
 * Checks the layout of the in-level display by measuring what is on the screen. Feed, called once
 * a frame, waits for the game view to settle, turns the display's parts on, and on a later call
 * runs Check and keeps its failures and summary. Check adds a test of the button size to
 * CheckScreen, which works on any container: it gathers controls and texts in pixels, then looks
 * for those outside the screen or safe area and for overlaps.
 */
#include "app/LayoutCheck.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/GameOverTipScript.h"
#include "screens/GameView.h"
#include "screens/HoldTipScript.h"
#include "screens/LevelPlateScript.h"
#include "screens/SkipButton.h"
#include "screens/StageProgressScript.h"
#include "screens/TutorialDialogView.h"
#include "screens/TutorialManager.h"
#include "screens/UIManager.h"

namespace {

using engine::ui::UIRect;

// Rounding of a pixel's edge.
constexpr float kSlack = 0.5f;

struct Shown {
    std::string name;
    UIRect rect;
};

// Joins the names from the object up to, but not including, the nearest canvas above it, so a
// button "B" in panel "A" is reported as "A/B".
std::string Path(const engine::GameObject& o) {
    std::string path = o.name;
    for (const engine::GameObject* p = o.parent(); p && !p->GetComponent<engine::ui::Canvas>(); p = p->parent())
        path = p->name + "/" + path;
    return path;
}

std::string Describe(const UIRect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f,%.1f)-(%.1f,%.1f)", r.min.x, r.min.y, r.max.x, r.max.y);
    return text;
}

// Moves each edge inwards by half a pixel, so rounding does not count as a fault: a left edge at
// -0.4 becomes 0.1 and is still on the screen.
UIRect Shrunk(const UIRect& r) { return {r.min + kSlack, r.max - kSlack}; }

// A control inside another naturally covers part of it, so such pairs are left out of the overlap
// test.
bool Nested(const engine::GameObject& a, const engine::GameObject& b) { return a.IsChildOf(&b) || b.IsChildOf(&a); }

} // namespace

void LayoutCheck::ShowEverything() {
    GameView* view = GameView::instance;
    if (!view) return;
    view->backButton->gameObject().SetActive(true);
    view->solutionButton->gameObject().SetActive(false);
    view->getSolutionsButton->gameObject().SetActive(false);
    view->solveLevelButton->gameObject().SetActive(true);
    view->skipButton->Show();
    view->ActivateAdIcon(true);
    UIManager::ShowFastForwardIcon(true);
    HoldTipScript::Show(true);
    GameOverTipScript::Show(true);
    // Stopped before the alpha is set, as a coroutine still running could change it again.
    view->levelPlate->StopAllCoroutines();
    view->levelPlate->canvasGroup->alpha = 1.0f;
    view->stageProgress->canvasGroup->alpha = 1.0f;
}

// Returns one text per fault, and an empty list when the layout holds. If the display is not
// shown, that is the single failure and summary is left as it was.
std::vector<std::string> LayoutCheck::Check(engine::Engine& engine, std::string& summary) {
    GameView* view = GameView::instance;
    if (!view || !view->container->activeInHierarchy()) return {"the in-level display is not shown"};
    std::size_t controls = 0, texts = 0;
    std::vector<std::string> failures = CheckScreen(engine, *view->container, controls, texts);
    const glm::vec2 screen = engine.input().screenSize;
    // Up to 3:4 the canvas matches the width: the buttons keep their share of it.
    const float share = view->restartButton->rectTransform().ScreenRect().size().x / screen.x;
    const float expected = GameView::buttonSize / 1080.0f;
    // Checked only for screens up to 3:4, with a little room for rounding. The share may be off by
    // 2 percent of the expected value: for an expected 0.1 it may lie from 0.098 to 0.102.
    if (screen.x / screen.y <= 0.75f + 1e-3f && std::abs(share - expected) > expected * 0.02f)
        failures.push_back("the restart button is " + std::to_string(share) + " of the width, not " +
                           std::to_string(expected));
    char line[160];
    std::snprintf(line, sizeof line, "layout: %zu controls and %zu texts on %.0fx%.0f; buttons %.4f of the width",
                  controls, texts, screen.x, screen.y, share);
    summary = line;
    return failures;
}

std::vector<std::string> LayoutCheck::CheckScreen(engine::Engine& engine, engine::GameObject& container,
                                                  std::size_t& controlCount, std::size_t& textCount) {
    std::vector<std::string> failures;
    const glm::vec2 screen = engine.input().screenSize;
    const glm::vec4 insets = engine.input().safeAreaInsets;
    const UIRect whole{{0.0f, 0.0f}, screen};
    // Left and bottom insets move the lower corner, right and top the upper one. On 540x960 with
    // insets 0,0,0,40 the safe area is (0,0)-(540,920).
    const UIRect safe{{insets.x, insets.y}, screen - glm::vec2(insets.z, insets.w)};
    // Brings the layout up to date before any rectangle is read.
    if (auto* canvas = container.GetComponentInParent<engine::ui::Canvas>()) canvas->UpdateLayout();

    std::vector<std::pair<const engine::GameObject*, Shown>> controls, texts;
    for (engine::ui::Selectable* s : container.GetComponentsInChildren<engine::ui::Selectable>())
        controls.push_back({&s->gameObject(), {Path(s->gameObject()), s->rectTransform().ScreenRect()}});
    for (engine::ui::Text* t : container.GetComponentsInChildren<engine::ui::Text>()) {
        // A text that draws nothing cannot collide with anything.
        if (t->text.empty() || t->DrawnAlpha() <= 0.0f) continue;
        const UIRect drawn = t->TextRect();
        const engine::ui::Canvas* canvas = t->rectTransform().canvas();
        // TextRect is in canvas units, while controls and screen are in pixels, so both corners
        // are converted before they are compared.
        const UIRect pixels =
            canvas ? UIRect{canvas->CanvasToScreen(drawn.min), canvas->CanvasToScreen(drawn.max)} : drawn;
        texts.push_back({&t->gameObject(), {Path(t->gameObject()) + " \"" + t->text + "\"", pixels}});
    }
    for (const auto* group : {&controls, &texts})
        for (const auto& [object, shown] : *group) {
            // The screen is tested first and the safe area only after it passes, so an element
            // gives one message here, the more serious one.
            if (!whole.Contains(Shrunk(shown.rect)))
                failures.push_back(shown.name + " leaves the screen: " + Describe(shown.rect));
            else if (!safe.Contains(Shrunk(shown.rect)))
                failures.push_back(shown.name + " leaves the safe area: " + Describe(shown.rect));
        }
    // Controls are compared with controls and texts with texts, so a label on its own button is no
    // overlap. Starting j at i + 1 visits each pair once.
    for (const auto* group : {&controls, &texts})
        for (std::size_t i = 0; i < group->size(); ++i)
            for (std::size_t j = i + 1; j < group->size(); ++j) {
                const auto& [a, ra] = (*group)[i];
                const auto& [b, rb] = (*group)[j];
                if (!Nested(*a, *b) && Shrunk(ra.rect).Overlaps(Shrunk(rb.rect)))
                    failures.push_back(ra.name + " overlaps " + rb.name + ": " + Describe(ra.rect) + " and " +
                                       Describe(rb.rect));
            }
    controlCount = controls.size();
    textCount = texts.size();
    return failures;
}

// Closing the tutorial dialog comes before the checked_ test, so it goes on after the check and
// keeps later frames clear for a screenshot. The loop tries at most 10 times a frame, which stops
// it from hanging on a dialog that stays open.
void LayoutCheck::Feed(engine::Engine& engine) {
    // The first level's dialog would cover the display in the screenshot.
    if (TutorialManager* tutorial = TutorialManager::instance; tutorial && shown_)
        for (int i = 0; i < 10 && tutorial->isTutorialDisplaying && tutorial->tutorialDialogView; ++i)
            tutorial->tutorialDialogView->closeDialog();
    if (checked_) return;
    const bool shown = UIManager::state == GameState::gameView && GameView::instance && GameView::instance->isActive;
    // Frames in which the view is not shown leave the count as it is; they do not reset it.
    if (!shown || ++readyFrames_ < settleFrames) return;
    // Showing and checking happen in separate calls, so a frame runs in between with everything
    // switched on.
    if (!shown_) {
        ShowEverything();
        shown_ = true;
        return;
    }
    failures_ = Check(engine, summary_);
    checked_ = true;
}
