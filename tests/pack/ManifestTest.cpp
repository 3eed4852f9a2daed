/*
 * Checks how a manifest's text becomes a list of textures. The output line sets the kind, the path
 * and the page options; each later line gives a name, a size, a style and arguments, and may
 * repeat over ranges, lists or table columns. parseManifest does the expansion and throws a
 * SourceError at the first mistake, while tableColumns supplies the column values it asks for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../platform/io/TempDir.h"
#include "Manifest.h"
#include "SourceError.h"

namespace dugout::pack {
namespace {

// Gives the error text for a manifest, or an empty string when it parses, so a case that is
// wrongly accepted shows up as a mismatch.
std::string errorOf(const std::string& text) {
    try {
        parseManifest("m.atlas", text);
    } catch (const SourceError& e) {
        return e.what();
    }
    return "";
}

TEST(Manifest, ReportsEachMistakeAtItsLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"a 10x10 panel\n", "m.atlas:1: the output line must come first"},
        {"output atlas v/x\n# c\na 10y10 panel\n", "m.atlas:3: bad size '10y10' (WIDTHxHEIGHT)"},
        {"output atlas v/x\na 0x10 panel\n", "m.atlas:2: bad size '0x10'"},
        {"output atlas v/x\na 5000x10 panel\n", "m.atlas:2: bad size '5000x10'"},
        {"output sheet v/x\n", "m.atlas:1: unknown output kind 'sheet' (atlas or images)"},
        {"output atlas ../x\n", "m.atlas:1: output path must stay below the resource root"},
        {"output atlas v/x\na 1x1 panel\na 1x1 panel\n", "m.atlas:3: texture 'a' is named twice"},
        {"output atlas v/x\na 1x1 panel r\n", "m.atlas:2: expected name=value, got 'r'"},
        {"output atlas v/x\na 1x1 panel r=1 r=2\n", "m.atlas:2: argument 'r' given twice"},
        {"output atlas v/x\na 1x1 panel trim r=1 trim\n", "m.atlas:2: trim given twice"},
        {"output atlas v/x\na 1x1 panel n=1..3\n", "m.atlas:2: the name must hold {n} to repeat the line"},
        {"output atlas v/x\na{n} 1x1 panel n=5..3\n", "m.atlas:2: bad range '5..3'"},
        {"output atlas v/x\na 1x1 panel label=\"x\n", "m.atlas:2: unclosed quote"},
        {"output atlas v/x\na auto panel\n", "m.atlas:2: only a picture takes its size from its file"},
        {"output atlas v/x\n", "m.atlas: no textures"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.message) << c.text;
}

// Two values of t times three of d give six textures, with the last argument changing fastest:
// role1_4, role1_8, role1_2, role2_4, role2_8, role2_2. The list keeps its written order and is
// not sorted. A # inside quotes is text, outside them it starts a comment.
TEST(Manifest, RepeatsALineForEveryCombination) {
    auto m = parseManifest("m",
                           "output atlas buildAssets/view/x trim max 2048\n"
                           "role{t}_{d}  200x150  figure dir={d} note=\"a #b\" t=1..2 d=[4,8,2]   # the kits\n");
    EXPECT_TRUE(m.trim);
    EXPECT_EQ(m.maxSize, 2048);
    ASSERT_EQ(m.textures.size(), 6u);
    EXPECT_EQ(m.textures[0].name, "role1_4");
    EXPECT_EQ(m.textures[2].name, "role1_2");
    EXPECT_EQ(m.textures[5].name, "role2_2");
    EXPECT_EQ(m.textures[5].args.at("dir"), "2");
    EXPECT_EQ(m.textures[5].args.at("note"), "a #b");
    EXPECT_EQ(m.textures[5].args.count("t"), 0u);  // a repeat argument is not passed on by itself
    // The trim on the output line sets only the manifest's own flag; a texture's flag is set by
    // its own line.
    EXPECT_FALSE(m.textures[5].trim);
    EXPECT_EQ(m.styles(), std::vector<std::string>{"figure"});
}

TEST(Manifest, FollowsTheRowsOfATable) {
    test::TempDir temp;
    const auto& dir = temp.path();
    // The id 27 stands in two rows, and the note between the rows must not be taken for a value.
    std::ofstream(dir / "t_prop.tsv") << "equipmentId\tname\n# a note\n27\t经验卡\n28\t金币袋\n27\t又一张\n";
    std::vector<std::string> read;
    auto tables = tableColumns(dir.string(), &read);
    auto m = parseManifest("m",
                           "output images dynamicAssets/img\n"
                           "item_p_{n} 100x100 item id={n} n=@t_prop:equipmentId\n"
                           "item_p_{n} 100x100 item id={n} n=@t_prop:equipmentId\n"
                           "t_{n} 120x120 crest id={n} n=@t_missing:logoId\n",
                           tables);
    ASSERT_EQ(m.textures.size(), 2u);  // distinct values, drawn once although two lines name them
    EXPECT_EQ(m.textures[0].name, "item_p_27");
    EXPECT_EQ(m.textures[1].args.at("id"), "28");
    // Two tables were asked for, and the missing one is listed too although it gave no textures.
    EXPECT_EQ(read.size(), 2u);

    try {
        parseManifest("m", "output images x\na{n} 1x1 item n=@t_prop:nothing\n", tables);
        FAIL();
    } catch (const SourceError& e) {
        // The error points at the table's header line, where the column should be, and not at the
        // manifest line. A search is used because other text may stand around it.
        EXPECT_NE(std::string(e.what()).find("t_prop.tsv:1: no column 'nothing'"), std::string::npos);
    }
}

}  // namespace
}  // namespace dugout::pack
