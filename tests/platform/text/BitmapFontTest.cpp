/*
 * Checks BitmapFont from descriptor to drawable glyph. parse() turns text or XML into metrics and
 * glyph boxes, setPage() supplies the picture, and after that image() gives texture coordinates
 * and a placement scaled to the asked size; load() does the parsing and the page in one step from
 * disk. The expected numbers follow from small descriptors written out here, and damaged ones must
 * be refused with an error that names the cause.
 */
#include "platform/text/BitmapFont.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace dugout {
namespace {

// Id 65 is 'A' and 20013 is '中'. The space has an empty box and only an advance. The measures hold
// at size 32 and are scaled for other sizes.
constexpr const char* kTextForm =
    "info face=\"SimHei\" size=32 bold=0 italic=0 charset=\"\" unicode=1\n"
    "common lineHeight=40 base=32 scaleW=64 scaleH=64 pages=1 packed=0\n"
    "page id=0 file=\"font_0.png\"\n"
    "chars count=3\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n"
    "char id=65 x=0 y=0 width=20 height=24 xoffset=1 yoffset=8 xadvance=22 page=0 chnl=15\n"
    "char id=20013 x=20 y=0 width=32 height=32 xoffset=0 yoffset=4 xadvance=32 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=65 amount=-2\n";

// Carries the same values for 'A' and '中' as the text form, so one set of expectations serves
// both.
constexpr const char* kXmlForm = R"(<?xml version="1.0"?>
<font>
  <info face="SimHei" size="32"/>
  <common lineHeight="40" base="32" scaleW="64" scaleH="64" pages="1"/>
  <pages><page id="0" file="font_0.png"/></pages>
  <chars count="2">
    <char id="65" x="0" y="0" width="20" height="24" xoffset="1" yoffset="8" xadvance="22" page="0"/>
    <char id="20013" x="20" y="0" width="32" height="32" xoffset="0" yoffset="4" xadvance="32" page="0"/>
  </chars>
  <kernings count="1"><kerning first="65" second="65" amount="-2"/></kernings>
</font>)";

TEST(BitmapFont, ReadsBothDescriptorForms) {
    for (const char* source : {kTextForm, kXmlForm}) {
        std::string error;
        auto font = BitmapFont::parse(source, &error);
        ASSERT_TRUE(font) << error;
        EXPECT_EQ(font->name(), "SimHei");
        EXPECT_EQ(font->pageFiles().at(0), "font_0.png");
        EXPECT_TRUE(font->hasGlyph(U'中'));
        EXPECT_FALSE(font->hasGlyph(U'国'));
        // Scaled from the size it was drawn at: 16 is half of 32.
        EXPECT_FLOAT_EQ(font->advance(U'A', 16, false), 11);
        EXPECT_FLOAT_EQ(font->kerning(U'A', U'A', 16), -1);
        // Ascent is base / 2 = 16 and descent is (lineHeight - base) / 2 = (40 - 32) / 2 = 4.
        EXPECT_FLOAT_EQ(font->metrics(16).ascent, 16);
        EXPECT_FLOAT_EQ(font->metrics(16).descent, 4);
        EXPECT_FALSE(font->image(U'A', 16, false, 1)) << "no picture before the page is given";

        // A page drawn at twice the size the descriptor names.
        auto page = Texture::fromColor(128, 128, 0xFFFFFFFF);
        ASSERT_TRUE(font->setPage(0, page));
        // The descriptor declares one page, so index 1 is out of range.
        EXPECT_FALSE(font->setPage(1, page));
        auto image = font->image(U'中', 16, false, 1);
        ASSERT_TRUE(image);
        // Coordinates are fractions of the 64 declared by scaleW, not of the 128-pixel picture:
        // the box runs from x = 20 to 20 + 32 = 52.
        EXPECT_FLOAT_EQ(image->u0, 20.0f / 64);
        EXPECT_FLOAT_EQ(image->u1, 52.0f / 64);
        EXPECT_FLOAT_EQ(image->top, -14);  // (4 - 32) / 2: above the baseline
        EXPECT_FLOAT_EQ(image->width, 16);
    }
}

TEST(BitmapFont, RefusesDamagedDescriptors) {
    // Each source is paired with a fragment of the message it must produce, so a refusal for some
    // other reason fails too.
    struct Case {
        const char* source;
        const char* error;
    } cases[] = {
        {"", "no common line"},
        {"<font><info", "not a font descriptor"},
        {"<?xml version='1.0'?><glyphs/>", "no <font>"},
        {"common lineHeight=0 base=0 scaleW=64 scaleH=64 pages=1", "line height"},
        {"common lineHeight=20 base=30 scaleW=64 scaleH=64 pages=1", "base"},
        {"common lineHeight=20 base=10 scaleW=99999 scaleH=64 pages=1", "page size"},
        {"common lineHeight=20 base=10 scaleW=64 scaleH=64 pages=1\npage id=900 file=x.png", "page id"},
        {"common lineHeight=20 base=10 scaleW=64 scaleH=64 pages=1\nchar id=-4", "character id"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(BitmapFont::parse(c.source, &error)) << c.source;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.source << ": " << error;
    }
    // A character placed outside its page, or on a page that does not exist, is left out.
    auto font = BitmapFont::parse(
        "common lineHeight=20 base=10 scaleW=64 scaleH=64 pages=1\n"
        "char id=65 x=60 y=0 width=10 height=10 xadvance=10 page=0\n"
        "char id=66 x=0 y=0 width=10 height=10 xadvance=10 page=3\n"
        "char id=67 x=0 y=0 width=10 height=10 xadvance=10 page=0\n");
    ASSERT_TRUE(font);
    // 'A' would end at x = 60 + 10 = 70, past the width of 64, and 'B' names page 3 where one page
    // is declared. The font itself still parses.
    EXPECT_FALSE(font->hasGlyph(U'A'));
    EXPECT_FALSE(font->hasGlyph(U'B'));
    EXPECT_TRUE(font->hasGlyph(U'C'));
}

TEST(BitmapFont, DrawsFromAFrameOfAnAtlas) {
    auto font = BitmapFont::parse(kTextForm);
    ASSERT_TRUE(font);
    auto atlas = Texture::fromColor(256, 256, 0xFFFFFFFF);
    // The page is a 64 x 64 frame at (128, 64) inside the atlas, so glyph boxes must be shifted by
    // it: u0 = (128 + 0) / 256 = 0.5 and v0 = (64 + 0) / 256 = 0.25.
    font->setPage(0, Texture::fromTexture(atlas, {128, 64, 64, 64}));
    auto image = font->image(U'A', 32, false, 1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->page, atlas->base());
    EXPECT_FLOAT_EQ(image->u0, 0.5f);
    EXPECT_FLOAT_EQ(image->v0, 0.25f);
    EXPECT_FLOAT_EQ(image->u1, (128.0f + 20) / 256);
}

TEST(BitmapFont, LoadsADescriptorFileWithItsPage) {
    auto dir = std::filesystem::temp_directory_path() / ("dugout-font-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(Bitmap(64, 64, 0x80FFFFFF).writePng((dir / "font_0.png").string()));
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before load() reads it.
    std::ofstream(dir / "font.fnt") << kTextForm;

    std::string error;
    auto font = BitmapFont::load((dir / "font.fnt").string(), &error);
    ASSERT_TRUE(font) << error;
    auto image = font->image(U'A', 32, false, 1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->page->width(), 64);
    EXPECT_EQ(image->page->pixels().pixel(0, 0), 0x80FFFFFFu);

    std::ofstream(dir / "escape.fnt") << "common lineHeight=20 base=10 scaleW=64 scaleH=64 pages=1\n"
                                         "page id=0 file=\"../secret.png\"\n";
    EXPECT_FALSE(BitmapFont::load((dir / "escape.fnt").string(), &error));
    // No secret.png is created, so checking the wording tells a refused path from a file that is
    // merely missing.
    EXPECT_NE(error.find("leaves"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dugout
