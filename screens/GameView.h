#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "screens/ViewScript.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class RectTransform;
class Text;
} // namespace engine::ui
struct LevelStats;
class LevelPlateScript;
class SkipButton;
class SolutionsWalletView;
class StageProgressScript;

// The in-level display over a running level: back and restart at the top
// left, the coins beside them, the solution button (or the solve-level /
// get-solutions pair) with its count and the skip prompt at the top right;
// the level plate, the stage progress bar, the hold and game-over tips and
// the rising reward labels.
class GameView : public ViewScript {
public:
    static inline GameView* instance = nullptr;

    // The top bar, in canvas units (see UIFactory): one row of buttons with
    // the coin counter between them.
    static constexpr float buttonSize = 128.0f;
    static constexpr float margin = 16.0f;
    static constexpr float spacing = 12.0f;
    static constexpr float counterHeight = 72.0f;
    static constexpr float topBarHeight = margin + buttonSize + margin;

    engine::ui::Button* solutionButton = nullptr;
    engine::ui::Button* getSolutionsButton = nullptr;
    engine::GameObject* getSolutionsButtonEnd = nullptr;
    engine::ui::Button* solveLevelButton = nullptr;
    engine::GameObject* solveLevelButtonEnd = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::ui::Button* restartButton = nullptr;
    SkipButton* skipButton = nullptr;
    engine::GameObject* adIcon = nullptr;
    bool canShowInterstitial = false;
    float adIconCheckInterval = 1.0f;
    float adIconCheckTimer = 0.0f;
    engine::ui::Text* solutionsNumber = nullptr;
    engine::GameObject* solutionsCheckIcon = nullptr;
    // The solutions wallet on the solution button; its label is UIManager's
    // solutions label.
    SolutionsWalletView* solutionsWallet = nullptr;
    engine::ui::Text* coinsLabel = nullptr;
    // Shown while the level runs fast; UIManager's icon.
    engine::GameObject* fastForwardIcon = nullptr;
    StageProgressScript* stageProgress = nullptr;
    LevelPlateScript* levelPlate = nullptr;
    engine::ui::RectTransform* rewardContainer = nullptr;
    engine::ui::RectTransform* topBar = nullptr;
    std::string pinkColorHexLight = "FA5FDF";
    std::string pinkColorHexDark = "C63DBE";
    std::string greenColorHexLight = "6BCC00";
    std::string greenColorHexDark = "5D951E";
    glm::vec4 buttonColor{1.0f};
    glm::vec4 buttonEndColor{1.0f};
    int disableSkipButtonValue = 0;
    bool didTapOnGetSolutionsButton = false;

    bool CanShowInterstitial() const { return canShowInterstitial; }
    bool DidTapOnGetSolutionsButton() const { return didTapOnGetSolutionsButton; }
    void SetDidTapOnGetSolutionsButton(bool tapped) { didTapOnGetSolutionsButton = tapped; }

    void Show() override;
    void Hide() override;
    void BackButtonTapped() override;

    void RestartButtonTapped();
    void SkipButtonTapped();
    void GetSolutionButtonTapped();
    void SolveLevelButtonTapped();

    void RefreshSkipButton();
    void ShowSkipButtonDelay();
    bool IsSkipButtonAvailable() const;
    void CheckInterstitialAdIcon();
    void ActivateAdIcon(bool activate);
    void UpdateSolutionButtonColor();
    void CheckSolutionButtons(const LevelStats& levelStats);
    void UpdateSolutionButtons();
    // The solution tutorial on the solution button the layout shows.
    void DisplaySolutionFtue();
    void ShowSolutionsFTUE(engine::GameObject* object, engine::ui::Button* button);
    // The restart button's animation ("Alert" after a loss, "Idle").
    void PlayRestartButton(const std::string& state);
    const std::string& restartButtonAnimation() const;
    // A rising label over a pickup at `world`.
    void ShowRewardLabel(glm::vec3 world, const std::string& text);

    // Screen pixels from the top that the bar covers, safe inset included,
    // for a screen of that size: the level is framed below it.
    static float ReservedTopPixels(glm::vec2 screen, glm::vec4 safeAreaInsets);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void BuildWidgets(engine::GameObject& into) override;

private:
    void BuildTopBar(engine::GameObject& safe);
    void BuildSolutionButtons(engine::GameObject& right);
    void BuildOverlays(engine::GameObject& safe);
    void LayOutButtons(const LevelStats* stats);
    void ShowButtons(bool skip, bool back, bool solution, bool getSolutions, bool solveLevel);
    void RefreshCoins();

    engine::Animator* restartAnimator_ = nullptr;
    int shownCoins_ = -1;
};
