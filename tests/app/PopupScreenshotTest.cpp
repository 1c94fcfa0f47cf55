/*
 * Runs the game once for each screen size and takes the popups one after another through the same
 * cycle: open, wait some frames, measure and photograph, close. Cases holds the recipes for
 * opening and closing, and the test's frame callback steps through them with a frame counter and
 * an index. Measure notes rectangles and texts while the popup is live; the PNGs are read back
 * after the run, when Check compares the two. Both must describe the same frame, so the callback
 * that measures also sets the path for the picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppShell.h"
#include "core/GameGlobals.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/startup/GameScenes.h"
#include "level/startup/GameSession.h"
#include "monetisation/GJAdsManager.h"
#include "monetisation/Glimmerjay.h"
#include "platform/ImageFile.h"
#include "screens/AlertView.h"
#include "screens/EnabledButton.h"
#include "screens/FtueStepsEnum.h"
#include "screens/MainView.h"
#include "screens/NoCoinsPopup.h"
#include "screens/NotEnoughStarsPopup.h"
#include "screens/PopupView.h"
#include "screens/UIManager.h"
#include "screens/UpdatePopup.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"
#include "support/TestSupport.h"

// Each popup as a player sees it over the main menu, in the real window
// (Mesa under Xvfb) on a tall phone and on a tablet-shaped screen. The
// ctest entry that runs these under xvfb-run sets SANDPATH_WINDOW_SHOTS;
// elsewhere they skip. The PNGs stay in the temporary folder for a look.
namespace {

using engine::ui::UIRect;

struct Rgb {
    float r = 0, g = 0, b = 0;
    // The sum of the three channel differences: 0 for equal colours, 3 between black and white.
    // The colour thresholds below are on this scale.
    float Distance(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

Rgb At(const platform::Image& image, glm::vec2 p) {
    const int x = std::clamp(static_cast<int>(p.x), 0, image.width() - 1);
    // Screen y grows upwards while image rows count down from the top, so on a picture 1170 high y
    // = 0 reads row 1169. The clamp makes a point on or past an edge read the nearest pixel.
    const int y = std::clamp(image.height() - 1 - static_cast<int>(p.y), 0, image.height() - 1);
    const std::uint32_t v = image.At(x, y);
    return {static_cast<float>(v >> 24) / 255.0f, static_cast<float>((v >> 16) & 255u) / 255.0f,
            static_cast<float>((v >> 8) & 255u) / 255.0f};
}

// The share of a rectangle's pixels far from `ground`: letters, pictures.
float Ink(const platform::Image& image, const UIRect& r, const Rgb& ground) {
    // Samples one point per pixel and leaves out a one-pixel border. A label of 200 by 40 gives
    // 198 * 38 = 7524 samples, so the 1% that Check asks for means at least 76 inked ones. A
    // rectangle too small to sample returns 0 and so fails that check.
    int ink = 0, all = 0;
    for (float y = r.min.y + 1.0f; y < r.max.y - 1.0f; y += 1.0f)
        for (float x = r.min.x + 1.0f; x < r.max.x - 1.0f; x += 1.0f, ++all)
            ink += At(image, {x, y}).Distance(ground) > 0.6f;
    return all ? static_cast<float>(ink) / static_cast<float>(all) : 0.0f;
}

// Rectangles must share more than one pixel in both directions to count: one ending at x = 100 and
// one starting at 99.5 do not overlap.
bool Overlap(const UIRect& a, const UIRect& b) {
    return a.min.x < b.max.x - 1.0f && b.min.x < a.max.x - 1.0f && a.min.y < b.max.y - 1.0f && b.min.y < a.max.y - 1.0f;
}

// One pixel of slack on each side absorbs rounding in the layout: a label starting at x = 39.2 is
// still inside a window starting at 40.
bool Inside(const UIRect& inner, const UIRect& outer) {
    return inner.min.x >= outer.min.x - 1.0f && inner.min.y >= outer.min.y - 1.0f &&
           inner.max.x <= outer.max.x + 1.0f && inner.max.y <= outer.max.y + 1.0f;
}

UIRect ScreenRect(engine::GameObject& o) { return o.GetComponent<engine::ui::RectTransform>()->ScreenRect(); }

// One popup and how to drive it. The name goes into the PNG's file name and the failure messages,
// so it must differ between cases. The window name may repeat, because one popup is closed before
// the next opens.
struct PopupCase {
    const char* name;
    // The shown dialog (or widget) that is the window: its rectangle and colour are checked.
    const char* window;
    std::function<void(engine::Engine&)> open;
    // Gets the session as well, because the adverts and the consent dialog are closed through its
    // cloud object and not through a view.
    std::function<void(engine::Engine&, GameSession&)> close;
};

// What a shot must show of the window, measured in the frame the PNG was taken.
struct Layout {
    // Stays false when no active object has the window's name; the other fields then mean nothing
    // and the test skips Check.
    bool found = false;
    UIRect window;
    // Stays at zero when the window carries no Image, and Check then expects black.
    glm::vec4 windowColor{0.0f};
    struct Label {
        std::string name, text;
        UIRect rect;
        int pixels = 0;
        // True only when the text's direct parent has a Button. Such a label lies on its button by
        // design, so the overlap checks leave it out; a text nested deeper counts as a free label.
        bool onButton = false;
    };
    std::vector<Label> labels;
    std::vector<UIRect> buttons;
};

Layout Measure(engine::Scene& scene, const char* windowName) {
    Layout layout;
    // A dialog's window is the panel inside its dimmed screen.
    engine::GameObject* window = nullptr;
    // Inactive objects of that name are passed over, so a popup that exists but is hidden is not
    // measured. An active match with a Panel ends the search; without any Panel the last active
    // match is taken.
    for (engine::GameObject* o : scene.AllObjects()) {
        if (o->name != windowName || !o->activeInHierarchy()) continue;
        engine::GameObject* panel = o->Find("Panel");
        window = panel ? panel : o;
        if (panel) break;
    }
    if (!window) return layout;
    layout.found = true;
    layout.window = ScreenRect(*window);
    if (auto* image = window->GetComponent<engine::ui::Image>()) layout.windowColor = image->color;
    for (engine::ui::Button* button : window->GetComponentsInChildren<engine::ui::Button>(false))
        layout.buttons.push_back(ScreenRect(button->gameObject()));
    for (engine::ui::Text* text : window->GetComponentsInChildren<engine::ui::Text>(false)) {
        // An empty text draws no letters and would fail the ink check. TitleShadow is not judged
        // as a label of its own.
        if (text->text.empty() || text->gameObject().name == "TitleShadow") continue;
        const bool onButton =
            text->gameObject().parent() && text->gameObject().parent()->GetComponent<engine::ui::Button>();
        layout.labels.push_back(
            {text->gameObject().name, text->text, ScreenRect(text->gameObject()), text->pixelSize(), onButton});
    }
    return layout;
}

std::vector<PopupCase> Cases() {
    // Takes the address of the static instance pointer, not its value. Cases runs before the scene
    // is loaded, so the pointer must be read only when the popup is closed.
    const auto hide = [](auto* view) { return [view](engine::Engine&, GameSession&) { (*view)->Hide(); }; };
    // Closes the advert through the session's ads object at the current unscaled time, read when
    // the case closes and not when it is built.
    const auto closeAdvert = [](engine::Engine&, GameSession& session) {
        session.cloud().ads.Close(engine::Time::unscaledTime());
    };
    return {
        {"message", "MessagePopup",
         [](engine::Engine&) {
             PopupView::Open(
                 "Congratulations",
                 "You have completed all current levels! Would you like become a Level Maker and create new levels?",
                 "Yes", std::string("No thanks"), {}, {}, "LevelMaker", false);
         },
         hide(&PopupView::instance)},
        {"message_ok", "MessagePopup",
         [](engine::Engine&) {
             // No second button text here, unlike the case above, so the dialog is measured with
             // one choice as well as with two.
             PopupView::Open("Welcome back", "Five new levels are waiting for you in the first mine.", "OK",
                             std::nullopt, {}, {}, "Coins", false);
         },
         hide(&PopupView::instance)},
        {"alert", "Alert",
         [](engine::Engine&) {
             AlertView::instance->Setup("Leave the level?", "Your digging in this level will be lost.", "OK",
                                        std::string("Cancel"), {}, {});
         },
         hide(&AlertView::instance)},
        {"update", "UpdatePopup", [](engine::Engine&) { UpdatePopup::instance->Show(); }, hide(&UpdatePopup::instance)},
        {"no_coins", "NoCoinsPopup", [](engine::Engine&) { NoCoinsPopup::Open(); }, hide(&NoCoinsPopup::instance)},
        {"no_stars", "NotEnoughStarsPopup", [](engine::Engine&) { NotEnoughStarsPopup::Open(); },
         hide(&NotEnoughStarsPopup::instance)},
        {"no_internet", "NoInternetPopup", [](engine::Engine&) { UIManager::ShowNoInternetPopup(true); },
         [](engine::Engine&, GameSession&) {
             UIManager::instance->closePopup(UIManager::instance->noInternetPopup, {});
         }},
        {"gameplay_update", "GameplayUpdatePopup", [](engine::Engine&) { UIManager::ShowGameplayUpdatePopup(); },
         [](engine::Engine&, GameSession&) {
             UIManager::instance->closePopup(UIManager::instance->popupInstance, {});
         }},
        {"tooltip", "ToolTip",
         [](engine::Engine& engine) {
             // A disabled reward button over the menu, tapped.
             engine::GameObject* canvas = engine.scene().FindByName("PopupCanvas");
             // The tooltip needs a button to belong to, so the case builds its own on the popup
             // canvas. What gets measured is the ToolTip object, not this button.
             engine::ui::Button& face =
                 UIFactory::TextButton(*canvas, "Claim", "Claim", {420.0f, 150.0f}, UIPalette::button, {});
             face.rectTransform().Place({0.5f, 0.3f}, {0.0f, 0.0f}, {420.0f, 150.0f});
             auto* enabled = face.gameObject().AddComponent<EnabledButton>();
             enabled->buttonImage = face.gameObject().GetComponent<engine::ui::Image>();
             enabled->toolTipKey = "Reward.locked";
             enabled->toolTipDefaultEnglish = "Watch a whole advert to claim this";
             // Must come before the click, since the case wants the tooltip that answers a tap on
             // a disabled button.
             enabled->setInteractable(false);
             enabled->Click();
         },
         [](engine::Engine& engine, GameSession&) {
             // The button was made for this case alone and would otherwise stay on the canvas
             // during the later popups. A name that is no longer found is skipped.
             for (const char* name : {"Claim", "ToolTip"})
                 if (engine::GameObject* o = engine.scene().FindByName(name)) engine.scene().Destroy(o);
         }},
        {"advert_rewarded", "AdScreen",
         [](engine::Engine&) {
             Glimmerjay::ShowRewardedVideo([](bool) {}, "GET_SOLUTIONS_REWARD",
                                           std::string(GameGlobals::GET_SOLUTIONS_BUTTON));
         },
         closeAdvert},
        {"advert_interstitial", "AdScreen",
         [](engine::Engine&) { Glimmerjay::ShowInterstitial(std::string(GameGlobals::INTERSTITIAL_END_OF_LEVEL), {}); },
         closeAdvert},
        {"consent", "ConsentDialog", [](engine::Engine&) { Glimmerjay::ShowGDPRSettings({}); },
         [](engine::Engine&, GameSession& session) { session.cloud().ads.AnswerConsentDialog(true); }},
    };
}

bool WindowShots() { return std::getenv("SANDPATH_WINDOW_SHOTS") != nullptr; }

// The window lies on the screen in its own colour; its texts are drawn,
// inside it, apart, and large enough to read; its buttons take a finger.
void Check(const platform::Image& image, const Layout& layout, glm::ivec2 size, const std::string& tag) {
    const UIRect screen{{0.0f, 0.0f}, glm::vec2(size)};
    EXPECT_TRUE(Inside(layout.window, screen)) << tag;
    // The inner left edge, where nothing is drawn over the window.
    const Rgb expected{layout.windowColor.r, layout.windowColor.g, layout.windowColor.b};
    // Three heights, four pixels in from the left edge, so one matching spot is not enough. Alpha
    // is not compared: a window that lets the menu shine through fails once the colours drift 0.25
    // apart.
    for (float f : {0.3f, 0.5f, 0.7f}) {
        const glm::vec2 at{layout.window.min.x + 4.0f, layout.window.min.y + f * layout.window.size().y};
        EXPECT_LT(At(image, at).Distance(expected), 0.25f) << tag << " at " << at.x << "," << at.y;
    }
    // Without this a window that lost all its texts would pass, as the loops below would have
    // nothing to test. The fatal check leaves only Check, and the test goes on to the next popup.
    ASSERT_FALSE(layout.labels.empty()) << tag;
    // 28 units of the 1080 reference: about 14 pixels on a 540 wide phone.
    const float minPixels = 28.0f * static_cast<float>(size.x) / 1080.0f;
    for (const Layout::Label& label : layout.labels) {
        EXPECT_TRUE(Inside(label.rect, layout.window)) << tag << " " << label.name;
        EXPECT_GE(static_cast<float>(label.pixels), minPixels)
            << tag << " " << label.name << " \"" << label.text << "\"";
        // Against the colour at the rectangle's top edge, behind the letters.
        const Rgb ground = At(image, {label.rect.center().x, label.rect.max.y - 2.0f});
        // The ground is read two pixels below the label's top edge, so the letters must not reach
        // that point.
        EXPECT_GT(Ink(image, label.rect, ground), 0.01f) << tag << " " << label.name << " shows no letters";
    }
    // Compares each pair of free labels once, then each free label with the buttons. Labels on
    // buttons are skipped on both sides of the pair.
    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
        if (layout.labels[i].onButton) continue;
        for (std::size_t j = i + 1; j < layout.labels.size(); ++j)
            if (!layout.labels[j].onButton)
                EXPECT_FALSE(Overlap(layout.labels[i].rect, layout.labels[j].rect))
                    << tag << " " << layout.labels[i].name << " / " << layout.labels[j].name;
        for (const UIRect& button : layout.buttons)
            EXPECT_FALSE(Overlap(layout.labels[i].rect, button))
                << tag << " " << layout.labels[i].name << " under a button";
    }
    // Buttons are held to the screen and not to the window, so one that sticks out over the
    // window's edge is allowed.
    for (const UIRect& button : layout.buttons) {
        EXPECT_TRUE(Inside(button, screen)) << tag;
        // 100 units of the 1080 reference on the shorter side, less 1% for rounding: 49.5 pixels
        // on a screen 540 wide, about 70.4 on one 768 wide.
        EXPECT_GE(std::min(button.size().x, button.size().y), 100.0f * static_cast<float>(size.x) / 1080.0f * 0.99f)
            << tag;
    }
}

// One run of the game on one screen: once the main menu shows, each popup
// opens in turn, is measured and photographed, and closes again.
class PopupShot : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(PopupShot, EachWindowShowsWholeReadableAndOverTheMenu) {
    if (!WindowShots()) GTEST_SKIP() << "window shots run under xvfb-run (ctest)";
    const glm::ivec2 size = GetParam();
    const std::vector<PopupCase> cases = Cases();
    testsupport::TempDir data;
    AppOptions options;
    options.size = size;
    // Twelve cases of nine frames each take 108 frames after the ten on the menu; the rest is room
    // for loading.
    options.frames = 1200;
    GameSession session(data.path());
    // A player past the tutorial starts on the main menu.
    session.preferences().SetInt("ftue_level", static_cast<int>(FtueStepsEnum::Last));
    constexpr int kShownFrames = 8;
    // menuFrames counts frames with the menu up, frames the age of the current popup, and index
    // the case. All three live outside the callback because they must last from one frame to the
    // next.
    int menuFrames = 0, frames = 0;
    std::size_t index = 0;
    std::vector<Layout> layouts(cases.size());
    std::vector<std::filesystem::path> files(cases.size());
    // Empty means no picture is wanted. The last callback passed to Run takes the path and empties
    // it in one step, so each popup is photographed once.
    std::filesystem::path pending;
    // The size is part of the name so that the runs on different screens do not overwrite each
    // other's pictures.
    const auto fileOf = [&](std::size_t i) {
        return std::filesystem::temp_directory_path() /
               ("popup-" + std::string(cases[i].name) + "_" + std::to_string(size.x) + "x" + std::to_string(size.y) +
                ".png");
    };
    const int code = AppShell::Run(
        options,
        [&session](engine::Engine& engine) {
            GameScenes::Register(engine.scene(), session);
            engine.scene().LoadScene("Loader");
        },
        {},
        [&](engine::Engine& engine) {
            // No popup opens until the menu has been up for ten frames; frames spent loading do
            // not count.
            if (menuFrames < 10) {
                if (UIManager::state == GameState::mainView && MainView::instance && MainView::instance->isActive) {
                    // The adverts need their units loaded before they can show.
                    if (++menuFrames == 1 && GJAdsManager::instance) {
                        // Asked for once, on the first counted frame. The adverts are the tenth
                        // and eleventh cases, so nine more menu frames and 9 * 9 = 81 popup frames
                        // pass before the first is shown.
                        GJAdsManager::instance->RequestInterstitial();
                        GJAdsManager::instance->RequestRV();
                    }
                }
                return true;
            }
            const PopupCase& c = cases[index];
            // The popup opens in the first call for its case, is measured in the eighth and closed
            // in the ninth; the next one opens in the call after that.
            if (frames == 0) c.open(engine);
            if (++frames == kShownFrames) {
                layouts[index] = Measure(engine.scene(), c.window);
                files[index] = pending = fileOf(index);
            } else if (frames > kShownFrames) {
                // Closing waits one call after the measuring so that the popup is still up in the
                // frame that is photographed.
                c.close(engine, session);
                frames = 0;
                if (++index == cases.size()) return false;
            }
            return true;
        },
        {}, [&pending](engine::Engine&) { return std::exchange(pending, {}); });
    // The static state would otherwise still say mainView when the next screen's run starts, and
    // its menu frames could be counted too early.
    UIManager::state = GameState::loading;
    ASSERT_EQ(code, 0);
    // The run can also end by using up its frames. The index then falls short, and the layouts and
    // files after it were never filled.
    ASSERT_EQ(index, cases.size()) << "the main menu never showed";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string tag =
            std::string(cases[i].name) + " " + std::to_string(size.x) + "x" + std::to_string(size.y);
        const Layout& layout = layouts[i];
        if (!layout.found) {
            // A missing popup is reported without leaving the loop, so one failure does not hide
            // the results for the others.
            ADD_FAILURE() << "no " << cases[i].window << " showed for " << tag;
            continue;
        }
        const auto image = platform::ImageFile::LoadPng(files[i]);
        // Guards the dereference below; unlike a missing popup, a picture that cannot be read ends
        // the test.
        ASSERT_TRUE(image) << files[i];
        Check(*image, layout, size, tag);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupShot, ::testing::Values(glm::ivec2(540, 1170), glm::ivec2(768, 1024)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace
