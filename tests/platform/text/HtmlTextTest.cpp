/*
 * Turns small HTML-like snippets into styled runs, flattens the runs into one string and compares
 * it with the expected one. The parsing table shares a single base style, so each field of a run
 * shows either what a tag set or what the run inherited. A second test covers the path that leaves
 * markup uninterpreted.
 */
#include "platform/text/HtmlText.h"

#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace dugout {
namespace {

// A run written as "text|colour|size|b?i?u?|link".
std::string describe(const TextRuns& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        const TextStyle& s = r.style;
        char color[8];
        std::snprintf(color, sizeof color, "%06X", s.color);
        // The size is truncated to a whole number, and the flags stand in the order b, i, u
        // however the tags were nested. Brackets close each run, so text split into two runs of
        // equal style still fails the comparison.
        out += "[" + utf8::encode(r.text) + "|" + color + "|" + std::to_string(static_cast<int>(s.size)) + "|" +
               (s.bold ? "b" : "") + (s.italic ? "i" : "") + (s.underline ? "u" : "") + "|" + s.link + "]";
    }
    return out;
}

TEST(HtmlText, ReadsTheTagsAndEntitiesTheGameUses) {
    TextStyle base;
    // Relative sizes build on the enclosing tag: '+4' makes 24 of this 20, and the '-8' nested in
    // it gives 16, not 12.
    base.size = 20;
    base.color = 0xFFFFFF;
    struct Case {
        const char* html;
        const char* runs;
    } cases[] = {
        {"普通", "[普通|FFFFFF|20||]"},
        {"<font color='#ff0000'>红</font>白", "[红|FF0000|20||][白|FFFFFF|20||]"},
        {"<font color=\"0x00FF00\" size=\"30\">绿</font>", "[绿|00FF00|30||]"},
        {"<font size='+4'>大<font size='-8'>小</font></font>", "[大|FFFFFF|24||][小|FFFFFF|16||]"},
        {"<b>粗<i>斜</i></b><u>线</u>", "[粗|FFFFFF|20|b|][斜|FFFFFF|20|bi|][线|FFFFFF|20|u|]"},
        {"去<a href='event:openBagPanel'>背包</a>看看",
         "[去|FFFFFF|20||][背包|FFFFFF|20||event:openBagPanel][看看|FFFFFF|20||]"},
        {"一<br>二<BR/>三", "[一\n二\n三|FFFFFF|20||]"},
        {"<p>段</p>后", "[段\n后|FFFFFF|20||]"},
        {"a\r\nb\rc", "[a\nb\nc|FFFFFF|20||]"},
        {"&lt;&gt;&amp;&quot;&apos;&#20013;&#x6587;", "[<>&\"'中文|FFFFFF|20||]"},
        {"&bogus; & &#xD800;", "[&bogus; & \xEF\xBF\xBD|FFFFFF|20||]"},
        {"<span>里</span></b>外", "[里外|FFFFFF|20||]"},
        {"1 < 2 <", "[1 < 2 <|FFFFFF|20||]"},
        {"<font color='nonsense' size='x'>原样</font>", "[原样|FFFFFF|20||]"},
        {"<b>未闭合", "[未闭合|FFFFFF|20|b|]"},
        {"<b><u>交错</b>后</u>", "[交错|FFFFFF|20|bu|][后|FFFFFF|20||]"},
    };
    for (const Case& c : cases) EXPECT_EQ(describe(HtmlText::parse(c.html, base)), c.runs) << c.html;
}

TEST(HtmlText, PlainTextKeepsMarkupAsText) {
    TextStyle base;
    // Tags and entities stay as typed, but \r\n still becomes a single \n.
    EXPECT_EQ(utf8::encode(HtmlText::plain("<b>&amp;</b>\r\n", base).at(0).text), "<b>&amp;</b>\n");
    EXPECT_TRUE(HtmlText::plain("", base).empty());
}

}  // namespace
}  // namespace dugout
