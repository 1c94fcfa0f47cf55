/*
 * Checks where widgets end up and what gets drawn for them, by comparing computed rectangles and
 * quads with numbers worked out by hand. Layout is read straight from the transforms after the
 * screen size or a property changes, mostly without running a frame. The drawing tests call
 * BuildDrawList on the canvas and inspect the quads by index, so the order and the number of quads
 * are part of what they fix. Most tests use a screen of 1080 by 1920, where one canvas unit is one
 * pixel.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SafeAreaPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UISprites.h"
#include "tests/engine/ui/UITestScene.h"

using namespace engine::ui;

using CanvasLayout = UITestScene;

// Portrait phones match the width; from 3:4 on the height takes over, so the
// reference layout always fits.
TEST_F(CanvasLayout, ScaleMatchesTheWidthUntilTheScreenIsWiderThanThreeQuarters) {
    const struct {
        glm::vec2 screen;
        float scale;
        glm::vec2 size;
    } cases[] = {{{360, 640}, 1.0f / 3.0f, {1080, 1920}},
                 {{1080, 1920}, 1.0f, {1080, 1920}},
                 {{1080, 2400}, 1.0f, {1080, 2400}},
                 {{768, 1024}, 768.0f / 1080.0f, {1080, 1440}},
                 {{1200, 1200}, 1200.0f / 1440.0f, {1440, 1440}}};
    // The same canvas serves all the cases, so scale and size have to follow the screen size with
    // no frame in between.
    for (const auto& c : cases) {
        engine.input().screenSize = c.screen;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas->size().x, c.size.x, 0.05f);
        EXPECT_NEAR(canvas->size().y, c.size.y, 0.05f);
    }
}

TEST_F(CanvasLayout, AnchorsPivotsAndScalePlaceTheRectangle) {
    engine.input().screenSize = {1080.0f, 1920.0f};
    RectTransform& bar = Widget("Bar", {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 200.0f});
    // With the anchors at both ends of the top edge, the size is added to the stretch between
    // them: a width of 0 gives the full 1080, and the height of 200 hangs down from 1920 to 1720.
    bar.anchorMin = {0.0f, 1.0f};
    bar.anchorMax = {1.0f, 1.0f};
    bar.pivot = {0.5f, 1.0f};
    RectTransform& button = Widget("Button", {1.0f, 1.0f}, {-24.0f, -24.0f}, {136.0f, 136.0f}, &bar.gameObject());
    // The pivot is the button's top right corner, placed 24 units in from the bar's: 1080 - 24 =
    // 1056 and 1920 - 24 = 1896. Taking off the size of 136 gives the minimum of 920 and 1760.
    button.pivot = {1.0f, 1.0f};
    EXPECT_EQ(bar.CanvasRect().min, glm::vec2(0.0f, 1720.0f));
    EXPECT_EQ(bar.CanvasRect().max, glm::vec2(1080.0f, 1920.0f));
    EXPECT_EQ(button.CanvasRect().min, glm::vec2(920.0f, 1760.0f));
    EXPECT_EQ(button.CanvasRect().max, glm::vec2(1056.0f, 1896.0f));
    // Scaling the bar around its pivot (top centre) scales its children too.
    bar.scale = {0.5f, 0.5f};
    // The pivot sits at (540, 1920), so half of 1080 reaches 270 to either side of it and half of
    // 200 reaches down to 1820. The button's right edge was 516 from the pivot and is now 258,
    // which gives 798.
    EXPECT_EQ(bar.CanvasRect().min, glm::vec2(270.0f, 1820.0f));
    EXPECT_EQ(button.CanvasRect().max, glm::vec2(798.0f, 1908.0f));
    // The screen rectangle is the canvas one times the scale factor.
    engine.input().screenSize = {540.0f, 960.0f};
    bar.scale = {1.0f, 1.0f};
    // At half scale the unscaled minimum of (920, 1760) becomes (460, 880).
    EXPECT_EQ(button.ScreenRect().min, glm::vec2(460.0f, 880.0f));
}

TEST_F(CanvasLayout, ReparentingKeepsTheCanvasRectangleAndTakesTheSiblingIndex) {
    RectTransform& a = Widget("A", {0.0f, 0.0f}, {100.0f, 100.0f}, {400.0f, 400.0f});
    // The new parent's scale differs from the canvas's, so B's local values have to be converted;
    // merely hanging it under A would double its size on the canvas.
    a.scale = {2.0f, 2.0f};
    RectTransform& b = Widget("B", {1.0f, 1.0f}, {-300.0f, -300.0f}, {200.0f, 200.0f});
    Widget("C", {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f}, &a.gameObject());
    Widget("D", {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f}, &a.gameObject());
    const UIRect before = b.CanvasRect();
    // Index 1 puts B between C and D, so C has to stay first.
    b.SetParent(&a, true, 1);
    EXPECT_EQ(b.gameObject().parent(), &a.gameObject());
    EXPECT_EQ(b.gameObject().GetSiblingIndex(), 1);
    EXPECT_EQ(a.gameObject().children()[0]->name, "C");
    const UIRect after = b.CanvasRect();
    // The conversion goes through the parent's scale in floating point, hence a tolerance instead
    // of equality.
    EXPECT_NEAR(after.min.x, before.min.x, 1e-3f);
    EXPECT_NEAR(after.min.y, before.min.y, 1e-3f);
    EXPECT_NEAR(after.max.x, before.max.x, 1e-3f);
    EXPECT_NEAR(after.max.y, before.max.y, 1e-3f);
}

TEST_F(CanvasLayout, SafeAreaPanelsKeepOffTheInsetsAndRowsSkipHiddenChildren) {
    engine.input().screenSize = {1080.0f, 1920.0f};
    // The second inset is taken off the bottom and the fourth off the top, as y grows upwards: the
    // panel runs from 60 to 1920 - 90 = 1830.
    engine.input().safeAreaInsets = {0.0f, 60.0f, 0.0f, 90.0f};
    RectTransform& safe = Widget("Safe", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    safe.gameObject().AddComponent<SafeAreaPanel>();
    RectTransform& row = Widget("Row", {0.0f, 1.0f}, {0.0f, 0.0f}, {600.0f, 100.0f}, &safe.gameObject());
    row.pivot = {0.0f, 1.0f};
    auto* layout = row.gameObject().AddComponent<LayoutGroup>();
    layout->spacing = 10.0f;
    // Children start at the left and are centred in height. The row covers 1730 to 1830, so a
    // child 80 high begins at 1740.
    layout->childAlignment = {0.0f, 0.5f};
    RectTransform& first = Widget("First", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 80.0f}, &row.gameObject());
    RectTransform& second = Widget("Second", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 80.0f}, &row.gameObject());
    RectTransform& third = Widget("Third", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 80.0f}, &row.gameObject());
    second.gameObject().SetActive(false);
    // The panel and the row place their rectangles in a layout pass, and no frame runs here to
    // bring one about.
    canvas->UpdateLayout();
    EXPECT_EQ(safe.CanvasRect().min, glm::vec2(0.0f, 60.0f));
    EXPECT_EQ(safe.CanvasRect().max, glm::vec2(1080.0f, 1830.0f));
    EXPECT_EQ(first.CanvasRect().min, glm::vec2(0.0f, 1740.0f));
    // One child of 100 plus one spacing of 10 gives 110; counting the hidden child would give 220.
    EXPECT_EQ(third.CanvasRect().min, glm::vec2(110.0f, 1740.0f)) << "the hidden child leaves no gap";
}

TEST_F(CanvasLayout, SlicedImagesKeepTheirCornersAndMasksCutTheTextureWithTheQuad) {
    engine.input().screenSize = {1080.0f, 1920.0f};
    Image& panel = Box("Panel", {0.0f, 0.0f}, {300.0f, 200.0f}, {400.0f, 200.0f});
    panel.sprite = UISprites::RoundedRect(30.0f);
    panel.type = Image::Type::Sliced;
    UIDrawList list;
    CanvasRenderer::BuildDrawList(*canvas, list);
    // An ASSERT, since the lines below index into the list and must not run if it is shorter.
    ASSERT_EQ(list.quads().size(), 9u);
    // A corner is 32.5 wide, which leaves 400 - 65 = 335 for the middle. Index 4 is the centre of
    // the nine quads.
    EXPECT_NEAR(list.quads()[0].rect.size().x, 30.0f * 26.0f / 24.0f, 1e-3f) << "the corner keeps its size";
    EXPECT_NEAR(list.quads()[4].rect.size().x, 400.0f - 2.0f * 30.0f * 26.0f / 24.0f, 1e-3f) << "the middle stretches";

    // Inside a mask, a child half outside shows its inner half, texture and all.
    panel.type = Image::Type::Simple;
    panel.gameObject().AddComponent<Mask>();
    Image& child = Box("Child", {1.0f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f}, &panel.gameObject());
    child.rectTransform().pivot = {0.5f, 0.5f};
    child.sprite = UISprites::Circle();
    // The list is used again, so the nine quads of the first half are removed before counting.
    list.Clear();
    CanvasRenderer::BuildDrawList(*canvas, list);
    // One quad for the panel, now drawn whole, and one for the child.
    ASSERT_EQ(list.quads().size(), 2u);
    const UIQuad& cut = list.quads()[1];
    // The child is centred on the panel's right edge at x = 700 and spans 650 to 750, so the mask
    // keeps 650 to 700. The texture has to end at 0.5 as well, or the whole circle would be
    // squeezed into half the width.
    EXPECT_EQ(cut.rect.min, glm::vec2(650.0f, 250.0f));
    EXPECT_EQ(cut.rect.max, glm::vec2(700.0f, 350.0f));
    EXPECT_NEAR(cut.uv.max.x, 0.5f, 1e-5f);
}

TEST_F(CanvasLayout, GroupsMultiplyAlphaAndTextsRasteriseAtTheShownPixelSize) {
    auto* group =
        Widget("Group", {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 200.0f}).gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    RectTransform& label = Widget("Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 100.0f}, &group->gameObject());
    auto* text = label.gameObject().AddComponent<Text>();
    text->text = "Level 12";
    text->fontSize = 60.0f;
    text->color.a = 0.8f;
    // The height keeps 16:9, so the width sets the scale and the font sizes come out as 20, 30 and
    // 60 pixels.
    for (const float width : {360.0f, 540.0f, 1080.0f}) {
        engine.input().screenSize = {width, width * 16.0f / 9.0f};
        UIDrawList list;
        CanvasRenderer::BuildDrawList(*canvas, list);
        // The group has no graphic of its own, so the label's quad is the only one.
        ASSERT_EQ(list.quads().size(), 1u);
        // The text's 0.8 times the group's 0.5.
        EXPECT_FLOAT_EQ(list.quads()[0].color.a, 0.4f);
        // One texel per pixel: the font's pixel size follows the screen.
        EXPECT_EQ(text->pixelSize(), static_cast<int>(std::lround(60.0f * width / 1080.0f)));
        const UIRect drawn = text->TextRect();
        // TextRect is in canvas units; multiplied by the scale it has to match the texture's
        // height in pixels, or the glyphs would be resampled.
        EXPECT_NEAR(drawn.size().y * canvas->scaleFactor(), static_cast<float>(list.quads()[0].texture->height()),
                    0.01f);
    }
    // Too long for its rectangle, it shrinks until it fits.
    text->text = "A very long level name that cannot fit in the rectangle at all";
    EXPECT_LE(text->TextRect().size().x, 800.0f + 0.01f);
    // The screen is still the loop's last one, 1080 wide at scale 1, so the size has to fall below
    // 60.
    EXPECT_LT(text->pixelSize(), static_cast<int>(std::lround(60.0f * canvas->scaleFactor())));
}
