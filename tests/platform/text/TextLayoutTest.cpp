#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include "FakeFonts.h"
#include "platform/text/HtmlText.h"
#include "platform/text/Utf8.h"

namespace dugout {
namespace {

// The shown lines joined by "/".
std::string linesOf(const TextLayout& layout) {
    std::string out;
    for (const LaidLine& line : layout.lines()) {
        if (!out.empty()) out += "/";
        std::u32string text = layout.text().substr(line.begin, line.end - line.begin);
        if (!text.empty() && text.back() == U'\n') text.pop_back();
        out += utf8::encode(text);
    }
    return out;
}

TextLayout lay(const std::string& text, float width, float height = 0, TextFormat format = {}) {
    static test::FakeFonts fonts;
    format.style.size = 10;
    format.vAlign = VAlign::Top;
    return TextLayout::build(HtmlText::plain(text, format.style), format, width, height, fonts);
}

TEST(TextLayout, BreaksLinesByTheRulesOfChineseAndLatinText) {
    struct Case {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"一二三四五六", 30, "一二三/四五六"},
        {"一二，三四", 20, "一/二，/三四"},  // a comma never starts a line: its character comes along
        {"一二。」三", 30, "一/二。」/三"},  // nor does a run of closing marks
        {"一二（三四", 30, "一二/（三四"},   // an opening bracket never ends one
        {"一《二》三", 20, "一/《二》/三"},
        {"hello world foo", 30, "hello /world /foo"},  // spaces stay at the end of their line
        {"abcdefgh", 20, "abcd/efgh"},                 // a word wider than the box is cut
        {"ab，cd", 20, "ab，/cd"},                     // ...but keeps its comma
        {"比分3:2", 30, "比分/3:2"},                   // no break inside a number
        {"金币100个", 40, "金币/100个"},               // a last line of one character takes a word along
        {"一二三四五六七", 30, "一二三/四五/六七"},
        {"一二三四五六七", 20, "一二/三四/五六/七"},  // ...unless it would leave one behind
        {"一二三，四五六七。", 40, "一二三，/四五/六七。"},
        {"一二三四，五六七八", 60, "一二三四，/五六七八"},  // a clause's first characters go down with it
        {"一二三四，五六七八九", 70, "一二三四，/五六七八九"},
        {"一二三四，五六七八九十一", 90, "一二三四，五六七八/九十一"},  // ...not a clause's whole line
        {"一，二三四五六七", 50, "一，二三四/五六七"},                  // ...nor from a line less than half full
        {"喇叭", 10, "喇叭"},                                           // a short label never breaks inside itself
        {"战术点", 20, "战术点"},
        {"体力：", 15, "体力："},
        {"一二\n三四五", 10, "一/二/三/四/五"},  // a text of several lines is no label
        {"一\n\n二", 100, "一//二"},
        {"末尾\n", 100, "末尾/"},
        {"", 100, ""},
        {"一二三四", 0, "一二三四"},                        // no width: no wrapping
        {"一二三 四五六七", 60, "一二三 /四五六七"},        // the items of a list break between them
        {"一 二三四五六七八", 60, "一 二三四五/六七八"},    // ...unless the line would stay less than half full
        {"一二三四五第一层。", 60, "一二三四五/第一层。"},  // an ordinal is one word, from 第 to what it counts
        {"一二三第十一层", 60, "一二三/第十一层"},
        {"一二三四第12名", 50, "一二三四/第12名"},
        {"第一层第二层", 30, "第一层/第二层"},
        // Nor does a last line of a two-character word, when the line before can spare it a piece.
        {"球队实力提升4%", 50, "球队实力/提升4%"},
        {"去炫耀一下吧!", 40, "去炫耀/一下吧!"},
        {"在好友的比赛中出场助战", 90, "在好友的比赛中/出场助战"},  // the piece it takes is a whole word
        {"一二三四五", 30, "一二三/四五"},  // ...and not when that would leave it two characters
        // A few words of the game's texts never split, where no rule could tell them from two words.
        {"比赛太慢？点一下加速按钮，让比赛节奏更快。", 170, "比赛太慢？点一下加速按钮，/让比赛节奏更快。"},
        {"你赢得了1000金币，去炫耀一下吧！", 150, "你赢得了1000金币，去炫耀/一下吧！"},
        {"去炫耀一下吧！", 40, "去炫耀/一下吧！"},
        {"在好友的比赛中出场助战", 80, "在好友的比赛中/出场助战"},
        {"出场出场出场", 30, "出场/出场/出场"},
        {"一二出场三", 30, "一二/出场三"},
        {"时实力提升4%", 40, "时实力/提升4%"},
        {"比赛进入加时赛", 60, "比赛进入/加时赛"},
        {"助威获得冠军的球队，可获得多倍返利", 150, "助威获得冠军的球队，可获得/多倍返利"},
        {"点一下加速按钮，让比赛", 60, "点一下加速/按钮，让比赛"},
        // A name parted by a middle dot breaks after its dot, not inside a name.
        {"卢卡·卡特图德", 40, "卢卡·/卡特图德"},
        {"雨果·巴皮加利专属", 80, "雨果·巴皮加利/专属"},
        {"集齐卢卡·卡特图德", 50, "集齐卢卡·/卡特图德"},
    };
    for (const Case& c : cases) EXPECT_EQ(linesOf(lay(c.text, c.width)), c.lines) << c.text;

    TextFormat oneLine;
    oneLine.wordWrap = false;
    EXPECT_EQ(linesOf(lay("一二三四 五六", 20, 0, oneLine)), "一二三四 五六");

    // A short label wider than its box is set smaller to fit it, not broken.
    TextLayout label = lay("喇叭", 10);
    EXPECT_FLOAT_EQ(label.scale(), 0.5f);
    EXPECT_LE(label.bounds().width, 10.01f);
    EXPECT_FLOAT_EQ(lay("喇叭", 20).scale(), 1);

    // So is a figure of any length, wrapping or not: a purse of eight digits is one word.
    for (bool wrap : {true, false}) {
        TextFormat f;
        f.wordWrap = wrap;
        TextLayout purse = lay("12345678", 20, 0, f);
        EXPECT_EQ(linesOf(purse), "12345678") << wrap;
        EXPECT_LE(purse.bounds().width, 20.01f) << wrap;
        EXPECT_LT(purse.scale(), 1) << wrap;
    }
    EXPECT_FLOAT_EQ(lay("1,250/3000", 200).scale(), 1);
}

TEST(TextLayout, AlignsLinesInTheBox) {
    TextFormat format;
    format.hAlign = HAlign::Center;
    TextLayout centred = lay("一二三四五六七", 40, 0, format);
    ASSERT_EQ(centred.lines().size(), 2u);
    EXPECT_FLOAT_EQ(centred.lines()[0].x, 0);
    EXPECT_FLOAT_EQ(centred.lines()[1].x, 5);  // "五六七" is 30 wide in a 40 box
    format.hAlign = HAlign::Right;
    EXPECT_FLOAT_EQ(lay("ab ", 40, 0, format).lines()[0].x, 30);  // the trailing space does not count

    format = {};
    format.vAlign = VAlign::Center;
    format.style.size = 10;
    test::FakeFonts fonts;
    TextLayout middle = TextLayout::build(HtmlText::plain("一", format.style), format, 100, 30, fonts);
    EXPECT_FLOAT_EQ(middle.lines()[0].top, 10);  // a 10 high line in a 30 high box
    EXPECT_FLOAT_EQ(middle.lines()[0].baseline, 18);
    format.vAlign = VAlign::Bottom;
    format.leading = 5;
    TextLayout bottom = TextLayout::build(HtmlText::plain("一\n二", format.style), format, 100, 30, fonts);
    EXPECT_FLOAT_EQ(bottom.lines()[0].top, 5);
    EXPECT_FLOAT_EQ(bottom.lines()[1].top, 20);  // 10 high, then 5 of line spacing
    EXPECT_FLOAT_EQ(bottom.bounds().height, 25);
}

TEST(TextLayout, MeasuresWhatIsDrawnNotTheBox) {
    TextFormat format;
    format.hAlign = HAlign::Center;
    TextLayout layout = lay("ab\n一二三", 100, 0, format);
    EXPECT_FLOAT_EQ(layout.bounds().width, 30);
    EXPECT_FLOAT_EQ(layout.bounds().x, 35);
    EXPECT_FLOAT_EQ(layout.bounds().height, 20);
    EXPECT_FLOAT_EQ(lay("", 100).bounds().width, 0);
}

TEST(TextLayout, LeavesOutLinesBelowTheBox) {
    TextLayout cut = lay("一二三四五六七", 20, 25);
    EXPECT_EQ(linesOf(cut), "一二/三四");
    EXPECT_TRUE(cut.truncated());
    EXPECT_EQ(cut.glyphs()[4].line, -1);
    EXPECT_EQ(linesOf(lay("一二三四五", 20, 5)), "一二");  // the first line always shows
}

TEST(TextLayout, ShrinksToFitTheBox) {
    TextFormat format;
    format.autoScale = true;
    format.wordWrap = false;
    test::FakeFonts fonts;
    format.style.size = 20;
    TextLayout wide = TextLayout::build(HtmlText::plain("一二三四五六", format.style), format, 60, 40, fonts);
    EXPECT_FLOAT_EQ(wide.scale(), 0.5f);
    EXPECT_LE(wide.bounds().width, 60);

    // A wrapping text shrinks until all its lines are inside the box.
    format.wordWrap = true;
    TextLayout tall = TextLayout::build(HtmlText::plain("一二三四五六七八", format.style), format, 40, 20, fonts);
    EXPECT_FALSE(tall.truncated());
    EXPECT_LE(tall.bounds().height, 20.01f);
    EXPECT_EQ(tall.lines().size(), 2u);
    EXPECT_FLOAT_EQ(tall.glyphs()[0].size, 10);

    // A text that fits keeps its size, and runs keep their proportions.
    TextRuns runs = HtmlText::parse("<font size='20'>大</font><font size='10'>小</font>", format.style);
    TextLayout fits = TextLayout::build(runs, format, 100, 100, fonts);
    EXPECT_FLOAT_EQ(fits.scale(), 1);
    TextLayout mixed = TextLayout::build(runs, format, 15, 100, fonts);
    EXPECT_FLOAT_EQ(mixed.glyphs()[0].size, 2 * mixed.glyphs()[1].size);
}

TEST(TextLayout, ShrinksNoFurtherThanReadableAndCutsTheRestWithAnEllipsis) {
    TextFormat format;
    format.autoScale = true;
    format.wordWrap = false;
    test::FakeFonts fonts;
    format.style.size = 40;
    auto build = [&](const std::string& text, float w, float h) {
        return TextLayout::build(HtmlText::plain(text, format.style), format, w, h, fonts);
    };
    // Ten characters need 6 px to fit 60: a 40 px name stops at 12 px and shows what fits of it.
    TextLayout name = build("一二三四五六七八九十", 60, 40);
    EXPECT_TRUE(name.ellipsized());
    EXPECT_EQ(linesOf(name), "一二三四…");
    EXPECT_FLOAT_EQ(name.glyphs()[0].size, 12);
    EXPECT_LE(name.bounds().width, 60.01f);
    // Where the box holds two lines at that size, the name wraps into both before it is cut.
    format.wordWrap = true;
    TextLayout twoLines = build("一二三四五六七八九十一二三四五", 60, 30);
    EXPECT_EQ(linesOf(twoLines), "一二三四五/六七八九…");
    EXPECT_FLOAT_EQ(twoLines.glyphs()[0].size, 12);
    // Shrinking that stays readable is not cut; a figure is never cut, however small it must be.
    format.wordWrap = false;
    EXPECT_FALSE(build("一二三四五", 60, 40).ellipsized());
    EXPECT_FLOAT_EQ(build("一二三四五", 60, 40).glyphs()[0].size, 12);
    TextLayout purse = build("123456789", 20, 40);
    EXPECT_EQ(linesOf(purse), "123456789");
    EXPECT_LT(purse.glyphs()[0].size, 12);
}

TEST(TextLayout, DrawsMissingCharactersFromTheFallbackFace) {
    test::FakeFonts fonts;
    TextLayout layout = lay("aZ", 100);
    EXPECT_EQ(layout.glyphs()[0].face->name(), "primary");
    EXPECT_EQ(layout.glyphs()[1].face->name(), "fallback");
    EXPECT_FLOAT_EQ(layout.glyphs()[1].x, 5);
}

TEST(TextLayout, PlacesTheCaretAndFindsCharactersUnderPoints) {
    TextLayout layout = lay("一二三四\nab", 20);  // lines: 一二 / 三四\n / ab
    ASSERT_EQ(layout.lines().size(), 3u);
    struct Case {
        std::size_t index;
        float x, top;
    } carets[] = {
        {0, 0, 0},   {1, 10, 0}, {2, 0, 10},  // a soft break puts the caret at the next line's start
        {4, 20, 10}, {5, 0, 20}, {7, 10, 20}, {99, 10, 20},
    };
    for (const Case& c : carets) {
        Caret caret = layout.caret(c.index);
        EXPECT_FLOAT_EQ(caret.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(caret.top, c.top) << c.index;
        EXPECT_FLOAT_EQ(caret.height, 10) << c.index;
    }
    EXPECT_EQ(layout.indexAt(-5, -5), 0u);
    EXPECT_EQ(layout.indexAt(12, 3), 1u);
    EXPECT_EQ(layout.indexAt(16, 3), 1u);   // right of a wrapped line: stays on that line
    EXPECT_EQ(layout.indexAt(50, 15), 4u);  // right of a line that ends in a break: before the break
    EXPECT_EQ(layout.indexAt(8, 25), 7u);
    EXPECT_EQ(layout.indexAt(0, 99), 5u);
    EXPECT_EQ(lay("", 20).caret(0).height, 10);  // an empty input still shows a caret
}

TEST(TextLayout, UnderlinesAndLinksFollowTheirRunsAcrossLines) {
    test::FakeFonts fonts;
    TextFormat format;
    format.vAlign = VAlign::Top;
    format.style.size = 10;
    TextRuns runs = HtmlText::parse("去<a href='event:getCard'><u>抽卡抽卡</u></a>", format.style);
    TextLayout layout = TextLayout::build(runs, format, 30, 0, fonts);  // 去抽卡 / 抽卡
    ASSERT_EQ(layout.underlines().size(), 2u);
    EXPECT_FLOAT_EQ(layout.underlines()[0].x0, 10);
    EXPECT_FLOAT_EQ(layout.underlines()[0].x1, 30);
    EXPECT_FLOAT_EQ(layout.underlines()[1].x1, 20);
    ASSERT_EQ(layout.links().size(), 2u);
    ASSERT_NE(layout.linkAt(15, 5), nullptr);
    EXPECT_EQ(*layout.linkAt(15, 5), "event:getCard");
    EXPECT_NE(layout.linkAt(5, 15), nullptr);
    EXPECT_EQ(layout.linkAt(5, 5), nullptr);
    EXPECT_EQ(layout.linkAt(25, 15), nullptr);
}

}  // namespace
}  // namespace dugout
