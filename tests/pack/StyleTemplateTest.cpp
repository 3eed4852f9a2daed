/*
 * Checks how an SVG style becomes finished text. StyleTemplate::parse reads the declarations in
 * the opening comment and the placeholders after it, then instantiate fills them from the
 * arguments of one manifest line, with an IconFont for styles that draw glyphs. Errors in the
 * style carry the style's own file and line and come from parse; errors in the arguments come from
 * instantiate and carry the manifest's.
 */
#include <gtest/gtest.h>

#include <set>

#include "IconFont.h"
#include "Manifest.h"
#include "SourceError.h"
#include "StyleTemplate.h"

namespace dugout::pack {
namespace {

// Builds a manifest line for style 's'. The final 7 is its line number, which is why the manifest
// errors below read "m.atlas:7".
TextureLine line(std::map<std::string, std::string> args, int w = 100, int h = 50) {
    return {"tex", w, h, "s", std::move(args), 7};
}

std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const SourceError& e) {
        return e.what();
    }
    return "";
}

TEST(StyleTemplate, FillsValuesNumbersAndColours) {
    auto st =
        StyleTemplate::parse("s.svg",
                             "<!--\n @param color #204060\n @param label \"\"\n @param r 4\n-->\n"
                             "<svg w=\"{{w}}\" x=\"{{w - 2*r}}\" m=\"{{min(h, 30) / 4}}\" c=\"{{lighten:color:0.5}}\" "
                             "d=\"{{darken:color:0.5}}\">{{label}}</svg>");
    // With w=100, h=50 and r=4, x is 100 - 8 = 92 and m is min(50, 30) / 4 = 7.5. Lightening by
    // 0.5 goes halfway to white (0x20 to 0x90), darkening halves each channel (0x20 to 0x10). The
    // label is escaped for XML, and the newline after the declaring comment stays in the output.
    EXPECT_EQ(st.instantiate(line({{"label", "<开&始>"}}), "m", nullptr),
              "\n<svg w=\"100\" x=\"92\" m=\"7.5\" c=\"#90a0b0\" d=\"#102030\">&lt;开&amp;始&gt;</svg>");
}

TEST(StyleTemplate, WorksOutExpressionsGivenAsArguments) {
    auto st = StyleTemplate::parse("s.svg", "<!--\n @param frame 0\n @param angle 0\n-->\n<svg r=\"{{angle*1}}\"/>");
    // An argument may refer to another parameter: -40 + 33 * 2 = 26.
    EXPECT_EQ(st.instantiate(line({{"frame", "2"}, {"angle", "-40 + 33*frame"}}), "m", nullptr), "\n<svg r=\"26\"/>");
    // A colour's amount may hang on a parameter too.
    auto tint = StyleTemplate::parse("s.svg",
                                     "<!--\n @param color #204060\n @param deep 0\n-->\n"
                                     "<svg d=\"{{darken:color:0.5 - deep*0.25}}\"/>");
    EXPECT_EQ(tint.instantiate(line({}), "m", nullptr), "\n<svg d=\"#102030\"/>");
    // The amount becomes 0.5 - 0.25 = 0.25, so each channel keeps three quarters: 0x20 to 0x18,
    // 0x40 to 0x30, 0x60 to 0x48.
    EXPECT_EQ(tint.instantiate(line({{"deep", "1"}}), "m", nullptr), "\n<svg d=\"#183048\"/>");
}

TEST(StyleTemplate, ReportsManifestMistakesAtTheManifestLine) {
    auto st =
        StyleTemplate::parse("s.svg", "<!--\n @param label\n @param r 2\n-->\n<svg a=\"{{r*2}}\">{{label}}</svg>");
    // A parameter declared without a default, like label, must be given by the manifest.
    EXPECT_EQ(errorOf([&] { st.instantiate(line({}), "m.atlas", nullptr); }),
              "m.atlas:7: style 's' needs argument 'label'");
    EXPECT_EQ(errorOf([&] {
                  st.instantiate(line({{"label", "a"}, {"size", "3"}}), "m.atlas", nullptr);
              }),
              "m.atlas:7: style 's' has no parameter 'size'");
    // The bad value is found only when an expression uses it, so the message names both the
    // manifest line and the style line holding {{r*2}}.
    EXPECT_EQ(errorOf([&] {
                  st.instantiate(line({{"label", "a"}, {"r", "big"}}), "m.atlas", nullptr);
              }),
              "m.atlas:7: style 's' line 5: 'r' is not a numeric parameter");
}

TEST(StyleTemplate, ReportsStyleMistakesAtTheStyleLine) {
    EXPECT_EQ(errorOf([] { StyleTemplate::parse("s.svg", "<svg/>"); }),
              "s.svg:1: a style opens with a comment declaring it");
    EXPECT_EQ(errorOf([] { StyleTemplate::parse("s.svg", "<!--\n@param a 1\n@param a 2\n-->\n<svg/>"); }),
              "s.svg:3: parameter 'a' declared twice");
    EXPECT_EQ(errorOf([] { StyleTemplate::parse("s.svg", "<!--\n-->\n<svg>\n{{colour}}</svg>"); }),
              "s.svg:4: unknown parameter 'colour'");
    EXPECT_EQ(errorOf([] { StyleTemplate::parse("s.svg", "<!--\n@pick a id x|y\n-->\n<svg/>"); }),
              "s.svg:2: pick key 'id' is not declared");
    EXPECT_EQ(errorOf([] { StyleTemplate::parse("s.svg", "<!--\n-->\n<svg>{{w</svg>"); }),
              "s.svg:3: unclosed placeholder");
}

TEST(StyleTemplate, GivesEveryIdBelowTheChoiceProductItsOwnMix) {
    // The picks have 6, 5 and 7 options, so there are 6 * 5 * 7 = 210 mixes, one for each id from
    // 0 to 209. The tone parameter takes its default from whatever was picked for a.
    auto st = StyleTemplate::parse("s.svg",
                                   "<!--\n @param id\n @pick a id 0|1|2|3|4|5\n @pick b id 0|1|2|3|4\n"
                                   " @pick c id 0|1|2|3|4|5|6\n @choose k id x|y|z\n @param tone @a\n-->\n"
                                   "<svg>{{a}}{{b}}{{c}}{{k}}{{tone}}</svg>");
    std::set<std::string> seen;
    for (int id = 0; id < 210; ++id) {
        std::string out = st.instantiate(line({{"id", std::to_string(id)}}), "m", nullptr);
        // The output ends in k, tone and the six characters of "</svg>". Cutting eight off leaves
        // a, b and c, so uniqueness has to come from the picks without help from k.
        EXPECT_TRUE(seen.insert(out.substr(0, out.size() - 8)).second) << id;
        EXPECT_EQ(out[out.size() - 8], "xyz"[id % 3]);         // choose takes the id as the index
        EXPECT_EQ(out[out.size() - 7], out[out.size() - 11]);  // tone follows a
    }
    // Neighbouring ids differ in more than the last choice.
    EXPECT_NE(st.instantiate(line({{"id", "1"}}), "m", nullptr).substr(6, 2),
              st.instantiate(line({{"id", "2"}}), "m", nullptr).substr(6, 2));
}

TEST(StyleTemplate, DrawsIconGlyphsByName) {
    auto icons =
        IconFont::fromText("f.svg", "<font><glyph glyph-name=\"soccer\" unicode=\"&#xF1;\" d=\"M0 0L5 5Z\" /></font>");
    // The placeholder looks up the glyph named by the icon parameter's value, not one called
    // "icon".
    auto st = StyleTemplate::parse("s.svg", "<!--\n @param icon soccer\n-->\n<svg><path d=\"{{glyph:icon}}\"/></svg>");
    EXPECT_TRUE(st.usesGlyphs());
    EXPECT_EQ(st.instantiate(line({}), "m", &icons), "\n<svg><path d=\"M0 0L5 5Z\"/></svg>");
    EXPECT_EQ(errorOf([&] {
                  st.instantiate(line({{"icon", "sock"}}), "m.atlas", &icons);
              }),
              "m.atlas:7: unknown icon 'sock'");
}

TEST(StyleTemplate, FindsTheInstalledIconGlyphs) {
    auto icons = IconFont::load(DUGOUT_ICON_FONT);
    // EXPECT rather than ASSERT lets the loop go on, so one run lists every missing glyph.
    for (const char* name : {"soccer", "trophy", "cart", "lock", "gift", "star", "plus", "close"})
        EXPECT_TRUE(icons.path(name)) << name;
}

}  // namespace
}  // namespace dugout::pack
