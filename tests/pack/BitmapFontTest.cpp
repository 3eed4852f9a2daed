/*
 * Builds a bitmap font from the characters of a text table and checks the XML description against
 * the result the builder returns. Reading the XML back shows that each glyph lies inside the page
 * and that the expected characters are there. A second test checks that a missing font file raises
 * an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>

#include "../platform/io/TempDir.h"
#include "ArtBuilder.h"
#include "BitmapFont.h"

namespace fs = std::filesystem;

namespace dugout::pack {
namespace {

TEST(BitmapFont, HoldsEveryCharacterOfItsTextsOnOnePage) {
    test::TempDir temp;
    const fs::path& dir = temp.path();
    // The second row holds a byte that is not valid UTF-8; the build has to get past it.
    std::ofstream(dir / "words.tsv") << "100\t球队升级，实力 1,284！\n101\t\xff broken bytes\n";
    FontOptions o;
    o.fontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    o.family = "Noto Sans CJK SC";
    o.outDir = (dir / "out").string();
    // The second source does not exist, and the build must still succeed.
    o.sources = {(dir / "words.tsv").string(), (dir / "absent.tsv").string()};
    auto r = buildBitmapFont(o);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir / "out/font.xml").c_str()));
    auto font = doc.child("font");
    EXPECT_STREQ(font.child("info").attribute("face").value(), "SimHei");
    EXPECT_STREQ(font.child("pages").child("page").attribute("file").value(), "font.png");
    int w = font.child("common").attribute("scaleW").as_int(), h = font.child("common").attribute("scaleH").as_int();
    EXPECT_EQ(w, r.width);
    std::set<uint32_t> ids;
    for (auto c : font.child("chars").children("char")) {
        ids.insert(c.attribute("id").as_uint());
        EXPECT_LE(c.attribute("x").as_int() + c.attribute("width").as_int(), w);
        EXPECT_LE(c.attribute("y").as_int() + c.attribute("height").as_int(), h);
        EXPECT_GT(c.attribute("xadvance").as_int(), 0);
    }
    EXPECT_EQ(static_cast<int>(ids.size()), r.characters);
    // A, Z, a, z and 9 do not occur in words.tsv, so the font has to add them unasked.
    for (char32_t c : codePoints("球队升级，实力！AZaz09")) EXPECT_TRUE(ids.count(c)) << static_cast<uint32_t>(c);
    EXPECT_TRUE(fs::is_symlink(dir / "out/font.atf"));
}

TEST(BitmapFont, RefusesAFontItCannotRead) {
    FontOptions o;
    o.fontPath = "/nonexistent/font.ttf";
    o.outDir = (fs::temp_directory_path() / "dugout-font-none").string();
    EXPECT_THROW(buildBitmapFont(o), std::runtime_error);
}

}  // namespace
}  // namespace dugout::pack
