/*
 * Builds a level's cell and keeps its colour, glyphs and padlock in step with the level's state.
 * Setup stores the level and passes its state to UpdateCell, which picks the look; Show and Hide
 * then only scale the cell in or out. A scaling coroutine and the immediate variants write the
 * same scale, so each of them first stops what is running. The page supplies currentLevel and
 * onTapped, and both may be unset.
 */
#include "screens/LevelCellScript.h"

#include "core/GJLerp.h"
#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprites.h"
#include "screens/widgets/MenuIcons.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

using namespace engine::ui;

namespace {

// A hidden cell is shrunk to almost nothing rather than deactivated, so a later Show can still run
// its coroutine on it.
constexpr float kHidden = 0.0001f;
constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.25f;
constexpr float kWaitStep = 0.02f;

} // namespace

LevelCellScript& LevelCellScript::Build(engine::GameObject& parent, float size) {
    RectTransform& root = UIFactory::Node(parent, "Cell");
    root.sizeDelta = {size, size};
    // The current level's ring, behind the face.
    Image& ring = UIFactory::Panel(root.gameObject(), "Current", UIPalette::text);
    // Negative insets push the ring 10 units past the face on each side, which is the part that
    // stays visible.
    ring.rectTransform().Stretch(-10.0f, -10.0f, -10.0f, -10.0f);
    ring.raycastTarget = false;
    Image& face = UIFactory::Panel(root.gameObject(), "Face", lockedColor);
    face.sprite = UISprites::RoundedRect(size * 0.2f);
    face.rectTransform().Stretch();
    face.gameObject().AddComponent<Shadow>()->effectDistance = {0.0f, -6.0f};
    Text& label = UIFactory::Label(face.gameObject(), "Number", "", size * 0.34f, UIPalette::darkText, true);
    label.rectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -size * 0.06f}, {size * 0.9f, size * 0.38f});
    Text& status = UIFactory::Label(face.gameObject(), "Status", "", size * 0.3f, UIPalette::darkText, true);
    status.rectTransform().Place({0.5f, 0.38f}, {0.0f, 0.0f}, {size * 0.6f, size * 0.4f});
    engine::GameObject& lock = MenuIcons::Lock(face.gameObject(), "Lock", size * 0.46f);
    lock.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {size * 0.46f, size * 0.46f});
    Text& star = UIFactory::Label(face.gameObject(), "Star", "\u2605", size * 0.26f, starNotCollectedColor, true);
    star.rectTransform().Place({0.0f, 0.0f}, {0.0f, 0.0f}, {size * 0.06f, size * 0.04f}, {size * 0.3f, size * 0.3f});
    Image& coin = MenuIcons::Coin(face.gameObject(), "AllCoins", size * 0.24f);
    coin.rectTransform().Place({1.0f, 0.0f}, {1.0f, 0.0f}, {-size * 0.07f, size * 0.07f}, {size * 0.24f, size * 0.24f});
    coin.raycastTarget = false;

    auto* cell = root.gameObject().AddComponent<LevelCellScript>();
    cell->levelLabel = &label;
    cell->buttonImage = &face;
    cell->statusImage = &status;
    cell->lockImage = &lock;
    cell->currentImage = &ring.gameObject();
    cell->starStatusImage = &star;
    cell->coinStatusImage = &coin.gameObject();
    // The button sits on the face and not on the root, so the ring's rim takes no taps.
    cell->button = face.gameObject().AddComponent<Button>();
    cell->button->targetGraphic = &face;
    cell->button->onClick.Subscribe([cell] { cell->LevelCellButtonTapped(); });
    return *cell;
}

// Without a currentLevel query no cell counts as current.
bool LevelCellScript::IsCurrent() const { return currentLevel && currentLevel() == level_id; }

void LevelCellScript::Setup(int levelId, const std::string& title, bool isUnlocked, bool isSolved,
                            bool areAllCoinsCollected) {
    // The id must be stored before UpdateCell runs, because IsCurrent compares against it.
    level_id = levelId;
    allCoinsCollected = areAllCoinsCollected;
    if (levelLabel) levelLabel->text = title;
    UpdateCell(isUnlocked, isSolved, areAllCoinsCollected);
    gameObject().SetActive(true);
}

void LevelCellScript::UpdateCell(bool isUnlocked, bool isSolved, bool allCoins) {
    unlocked = isUnlocked;
    solved = isSolved;
    if (levelLabel) levelLabel->gameObject().SetActive(unlocked);
    if (coinStatusImage) coinStatusImage->SetActive(allCoins);
    glm::vec4 color = lockedColor;
    // Solved wins over current: a current level that is already solved gets the check mark and the
    // solved colour. This branch leaves the ring as it was; Show and ShowNow set it.
    if (unlocked && solved) {
        status = Status::Check;
        color = solvedColor;
        if (starStatusImage) starStatusImage->color = starCollectedColor;
    } else if (unlocked && IsCurrent()) {
        status = Status::Play;
        if (currentImage) currentImage->SetActive(true);
        color = currentColor;
    } else if (unlocked) {
        status = Status::Play;
        if (currentImage) currentImage->SetActive(false);
        color = skippedColor;
        if (starStatusImage) starStatusImage->color = starNotCollectedColor;
    } else {
        status = Status::Lock;
    }
    if (buttonImage) buttonImage->color = color;
    if (statusImage) {
        // A locked cell has no glyph, and its text object is switched off below in favour of the
        // padlock.
        statusImage->text = status == Status::Check ? "\u2714" : status == Status::Play ? "\u25B6" : "";
        statusImage->gameObject().SetActive(status != Status::Lock);
    }
    if (lockImage) lockImage->SetActive(status == Status::Lock);
    if (starStatusImage) starStatusImage->gameObject().SetActive(unlocked);
}

void LevelCellScript::SetScale(float s) {
    if (auto* rect = gameObject().GetComponent<RectTransform>()) rect->scale = {s, s};
}

void LevelCellScript::HideNow() {
    StopRoutines();
    SetScale(kHidden);
    if (currentImage) currentImage->SetActive(false);
}

void LevelCellScript::ShowNow() {
    StopRoutines();
    SetScale(1.0f);
    if (currentImage) currentImage->SetActive(IsCurrent());
    // The look is worked out again from the stored state, since the player's current level may
    // have changed since Setup.
    UpdateCell(unlocked, solved, allCoinsCollected);
}

void LevelCellScript::Show(int waitIndex) {
    StopRoutines();
    if (currentImage) currentImage->SetActive(IsCurrent());
    // An inactive cell takes its final state at once instead of starting a coroutine.
    if (!isActiveAndEnabled()) {
        ShowNow();
        return;
    }
    StartCoroutine(ScaleTo(1.0f, kShowSeconds, static_cast<float>(waitIndex) * kWaitStep), "ShowCell");
}

void LevelCellScript::Hide(int waitIndex) {
    StopRoutines();
    if (currentImage) currentImage->SetActive(false);
    if (!isActiveAndEnabled()) {
        SetScale(kHidden);
        return;
    }
    StartCoroutine(ScaleTo(kHidden, kHideSeconds, static_cast<float>(waitIndex) * kWaitStep), "HideCell");
}

void LevelCellScript::StopRoutines() {
    StopCoroutine("ShowCell");
    StopCoroutine("HideCell");
}

engine::Routine LevelCellScript::ScaleTo(float to, float duration, float wait) {
    co_await engine::WaitForSeconds{wait};
    auto* rect = gameObject().GetComponent<RectTransform>();
    // Read after the wait, so the movement begins at the scale the cell has by then. A Show that
    // interrupts a Hide at half size grows from there without a jump.
    const float from = rect ? rect->scale.x : to;
    float t = 0.0f;
    while (t < duration) {
        SetScale(GJLerp::EaseInOutCubic(from, to, t, duration));
        co_await engine::WaitForEndOfFrame{};
        t += engine::Time::deltaTime();
    }
    // The loop ends once t reaches the duration, before that last step is drawn, so the exact
    // target is set here.
    SetScale(to);
}

void LevelCellScript::OnDestroy() { StopRoutines(); }

void LevelCellScript::LevelCellButtonTapped() {
    Logger::Log("LevelCellButtonTapped level_id:" + std::to_string(level_id));
    // Locked cells call the handler too; it receives the cell and can look at its state.
    if (onTapped) onTapped(*this);
}
