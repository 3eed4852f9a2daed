/*
 * Checks how FontLibrary picks a face for a name and rasterises its glyphs, and how GlyphAtlas
 * recycles its space. A registered bitmap font answers to its name in place of a device font, and
 * fallback() then finds a face for characters it lacks. The revision and the atlas generation are
 * counters that move when a font is registered or the atlas empties, so a change can be noticed by
 * comparing numbers.
 */
#include "platform/text/FontLibrary.h"

#include <gtest/gtest.h>

#include "FakeFonts.h"

#include <algorithm>

namespace dugout {
namespace {

TEST(FontLibrary, NamedDeviceFontsAllFindTheChineseStandIn) {
    FontLibrary fonts;
    for (const char* name : {"", "微软雅黑", "Arial", "SimHei"}) {
        FontFace* face = fonts.face(name, false);
        ASSERT_NE(face, nullptr) << name;
        EXPECT_TRUE(face->hasGlyph(U'球')) << name;
        // An ideograph fills its em square; metrics scale with the size.
        EXPECT_NEAR(face->advance(U'球', 24, false), 24, 0.5) << name;
        EXPECT_NEAR(face->metrics(48).ascent, 2 * face->metrics(24).ascent, 0.01) << name;
    }
    EXPECT_NE(fonts.face("微软雅黑", true), fonts.face("微软雅黑", false));
    FontFace* display = fonts.face("得意黑", false);
    ASSERT_NE(display, nullptr);
    EXPECT_NE(display, fonts.face("微软雅黑", false));
}

TEST(FontLibrary, TheBitmapFontTakesItsNameAndLendsMissingGlyphsToTheDeviceFont) {
    FontLibrary fonts;
    std::uint64_t before = fonts.revision();
    fonts.registerBitmapFont(FontLibrary::kDefaultFont, test::digitFont());
    EXPECT_GT(fonts.revision(), before);
    FontFace* face = fonts.face("SimHei", false);
    // kDefaultFont and "SimHei" lead to the same entry, and face() returns that very object
    // instead of a device font.
    EXPECT_EQ(face, fonts.bitmapFont("SimHei").get());
    EXPECT_TRUE(face->hasGlyph(U'1'));
    EXPECT_FALSE(face->hasGlyph(U'球'));
    FontFace* fallback = fonts.fallback(U'球', false);
    ASSERT_NE(fallback, nullptr);
    EXPECT_TRUE(fallback->hasGlyph(U'球'));
    EXPECT_EQ(fonts.fallback(0x10FFFD, false), nullptr) << "a private-use character no font has";

    // Registering null removes the entry.
    fonts.registerBitmapFont("SimHei", nullptr);
    EXPECT_EQ(fonts.bitmapFont("SimHei"), nullptr);
}

TEST(FontLibrary, RasterisesGlyphsSharplyAtTheScaleTheyAreShown) {
    FontLibrary fonts;
    FontFace* face = fonts.face("", false);
    auto small = face->image(U'球', 20, false, 1);
    auto sharp = face->image(U'球', 20, false, 2);
    ASSERT_TRUE(small && sharp);
    // Both cover the same area of the layout, the second with twice the pixels.
    EXPECT_NEAR(small->width, sharp->width, 1.0);
    // Scale 2 draws the glyph at about 40 pixels instead of 20, so its span of the page doubles;
    // the tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR((sharp->u1 - sharp->u0) / (small->u1 - small->u0), 2.0, 0.2);
    EXPECT_LT(small->top, 0);
    const Bitmap& page = small->page->pixels();
    // Turns the texture fractions back into pixels. The loop then counts those whose alpha, the
    // top byte, is over 128; more than a tenth of the box must be inked.
    int x = static_cast<int>(small->u0 * page.width()), y = static_cast<int>(small->v0 * page.height());
    int w = static_cast<int>((small->u1 - small->u0) * page.width());
    int h = static_cast<int>((small->v1 - small->v0) * page.height());
    int inked = 0;
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) inked += (page.pixel(col, row) >> 24) > 128;
    EXPECT_GT(inked, w * h / 10);
    EXPECT_FALSE(face->image(U' ', 20, false, 1)) << "a space has nothing to draw";
}

TEST(GlyphAtlas, EmptiesItselfWhenFullAndSaysSo) {
    GlyphAtlas atlas(64, 1);
    std::vector<std::uint8_t> ink(20 * 20, 200);
    std::uint64_t generation = atlas.generation();
    int added = 0;
    // Three 20-pixel glyphs fit across 64, so a page holds at most nine and the generation must
    // change soon. The cap of 100 ends the loop if it never does.
    while (atlas.generation() == generation && added < 100) {
        ASSERT_TRUE(atlas.add(20, 20, ink.data(), 20));
        ++added;
    }
    EXPECT_GT(added, 3);
    EXPECT_LT(added, 100);
    EXPECT_FALSE(atlas.add(64, 10, ink.data(), 64)) << "wider than a page";
    GlyphImage white = atlas.white();
    // Samples the middle of the white block, away from its edges.
    int cx = static_cast<int>((white.u0 + white.u1) / 2 * white.page->width());
    EXPECT_EQ(white.page->pixels().pixel(cx, cx), 0xFFFFFFFFu) << "the white block survives emptying";
}

}  // namespace
}  // namespace dugout
