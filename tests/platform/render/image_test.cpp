/*
 * Checks image storage, PNG files, the null backend's screenshot and text drawing by looking at
 * pixel values. Pattern builds the small image that the save, load, flip and bounds tests share.
 * Single pixels are packed as 0xRRGGBBAA, while pixels() is a flat run of four bytes a pixel.
 * Failures are expected as empty results or false plus a log line, and only bad coordinates or
 * sizes throw.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ImageFile.h"
#include "platform/TextRasterizer.h"
#include "platform/null/NullRenderBackend.h"
#include "support/TestSupport.h"

namespace {

using platform::Image;
using platform::ImageFile;

// The two odd pixels sit in different rows and different columns, so a swapped row, a mirrored
// column or mixed-up width and height all show.
Image Pattern() {
    Image image(3, 2);
    image.Fill(0x102030ffu);
    image.Set(2, 0, 0xff000080u);
    image.Set(0, 1, 0x00ff00ffu);
    return image;
}

TEST(RenderImage, PngRoundTripKeepsEveryPixel) {
    testsupport::TempDir dir;
    const Image image = Pattern();
    ASSERT_TRUE(ImageFile::SavePng(image, dir / "shot.png"));
    const auto loaded = ImageFile::LoadPng(dir / "shot.png");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(loaded->pixels(), image.pixels());
    // The fill and the two set pixels make three colours. One has alpha 0x80, so half-transparent
    // pixels must survive the file too.
    EXPECT_EQ(loaded->DistinctColourCount(), 3u);
}

TEST(RenderImage, UnreadableOrUnwritableFilesAreErrors) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    EXPECT_FALSE(ImageFile::LoadPng(dir / "missing.png").has_value());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(dir / "junk.png") << "not a png";
    EXPECT_FALSE(ImageFile::LoadPng(dir / "junk.png").has_value());
    EXPECT_FALSE(ImageFile::SavePng(Pattern(), dir / "no" / "such" / "dir.png"));
    EXPECT_FALSE(ImageFile::SavePng(Image(), dir / "empty.png"));
    // One line for each of the four failures: missing, not a PNG, no such folder, empty image.
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_TRUE(log.Contains("missing.png"));
    EXPECT_TRUE(log.Contains("empty image"));
}

TEST(RenderImage, FlipVerticallySwapsRows) {
    Image image = Pattern();
    image.FlipVertically();
    // Row 1 is now row 0, so the pixel set at (0, 1) is read at (0, 0); columns stay as they were.
    EXPECT_EQ(image.At(0, 0), 0x00ff00ffu);
    EXPECT_EQ(image.At(2, 1), 0xff000080u);
}

TEST(RenderImage, PointsOutsideTheImageThrow) {
    const Image image = Pattern();
    EXPECT_THROW(image.At(3, 0), std::out_of_range);
    EXPECT_THROW(image.At(0, -1), std::out_of_range);
    EXPECT_THROW(Image(-1, 2), std::invalid_argument);
}

TEST(RenderNullBackend, ScreenshotIsTheClearColourAtTheDrawableSize) {
    platform::NullRenderBackend backend({4, 3});
    platform::FrameSetup setup;
    setup.clearColor = {1.0f, 0.0f, 0.5f, 1.0f};
    backend.BeginFrame(setup);
    const Image shot = backend.ReadPixels();
    EXPECT_EQ(shot.width(), 4);
    EXPECT_EQ(shot.height(), 3);
    EXPECT_EQ(shot.DistinctColourCount(), 1u);
    // 0.5 of 255 is 127.5, which rounds up to 0x80. (3, 2) is the last pixel of a 4 x 3 image.
    EXPECT_EQ(shot.At(3, 2), 0xff0080ffu);
}

TEST(RenderText, RendersAWideLineWithInk) {
    platform::TextRasterizer text;
    const Image line = text.Render("Sandpath", 32, {1.0f, 0.0f, 0.0f, 1.0f});
    ASSERT_FALSE(line.empty());
    EXPECT_GT(line.width(), line.height());
    bool ink = false, greenOrBlue = false;
    // Steps one pixel at a time: i + 3 is alpha, i + 1 green and i + 2 blue.
    for (std::size_t i = 0; i < line.pixels().size(); i += 4) {
        ink |= line.pixels()[i + 3] > 200;
        greenOrBlue |= line.pixels()[i + 1] > 0 || line.pixels()[i + 2] > 0;
    }
    EXPECT_TRUE(ink);
    EXPECT_FALSE(greenOrBlue); // tinted red
    EXPECT_GT(text.Render("Sandpath", 64).height(), line.height());
}

TEST(RenderText, BadInputGivesAnEmptyImageAndOneError) {
    testsupport::LogCapture log;
    platform::TextRasterizer missing("/no/such/font.ttf");
    EXPECT_TRUE(missing.Render("a", 20).empty());
    EXPECT_TRUE(missing.Render("b", 20).empty());
    // Two renders but one message: a font that can't be opened is reported once for each
    // rasterizer.
    EXPECT_EQ(log.Count("cannot open font /no/such/font.ttf"), 1);
    platform::TextRasterizer text;
    EXPECT_TRUE(text.Render("", 20).empty());
    EXPECT_TRUE(text.Render("a", 0).empty());
    EXPECT_TRUE(log.Contains("point size 0 is out of range"));
}

} // namespace
