// Text from the server, the tables and players is not to be trusted: no input may crash the text layer.
#include <gtest/gtest.h>

#include <random>

#include "FakeFonts.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/HtmlText.h"
#include "platform/text/TextEditModel.h"
#include "platform/text/TextLayout.h"

namespace dugout {
namespace {

// Random strings built from the pieces that parsers stumble over.
std::string noise(std::mt19937& rng) {
    // Beside markup fragments there are a cut-off, an impossible and an overlong UTF-8 sequence, a
    // character reference beyond U+10FFFF and a number too large for 32 bits.
    static const char* pieces[] = {"<",
                                   ">",
                                   "</",
                                   "/>",
                                   "<font",
                                   " color='#",
                                   "size='-999'",
                                   "size='+9999'",
                                   "<b>",
                                   "</b>",
                                   "<a href='event:",
                                   "'>",
                                   "&",
                                   "&#",
                                   "&#x110000;",
                                   ";",
                                   "\"",
                                   "'",
                                   "=",
                                   "\n",
                                   "\r",
                                   "\xE4\xB8",
                                   "\xFF",
                                   "\xC0\x80",
                                   "球",
                                   "，",
                                   "（",
                                   " ",
                                   "char id=",
                                   "page=",
                                   "common lineHeight=",
                                   "scaleW=",
                                   "9999999999",
                                   "-1",
                                   "<font><info",
                                   "x"};
    std::string s;
    // Both distributions include their ends: a draw of zero gives the empty string, and the index
    // has to stop at the size less one.
    int n = std::uniform_int_distribution<int>(0, 40)(rng);
    for (int i = 0; i < n; ++i) s += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(rng)];
    return s;
}

TEST(HostileText, NoInputCrashesParsingLayingOutOrEditing) {
    // A fixed seed makes the engine give the same sequence in each run, so a failing round can be
    // repeated.
    std::mt19937 rng(20260628);
    test::FakeFonts fonts;
    for (int round = 0; round < 3000; ++round) {
        std::string text = noise(rng);
        TextFormat format;
        // The two remainders differ in period, so all four combinations of the flags occur within
        // the first four rounds.
        format.autoScale = round % 3 == 0;
        format.wordWrap = round % 2 == 0;
        TextRuns runs = HtmlText::parse(text, format.style);
        // Widths run from 0 to 49 and heights from 0 to 29, so boxes with no room for a single
        // glyph are laid out as well.
        TextLayout layout =
            TextLayout::build(runs, format, static_cast<float>(round % 50), static_cast<float>(round % 30), fonts);
        for (const LaidGlyph& g : layout.glyphs()) ASSERT_TRUE(std::isfinite(g.x) && g.size > 0) << text;
        // These positions are not fitted to the text and may lie past its end. The results are
        // ignored, since surviving the call is the point.
        layout.caret(round % 7);
        layout.indexAt(static_cast<float>(round % 40), 5);

        BitmapFont::parse(text);

        TextEditModel model;
        // Limits run from 0 to 4, and the check below treats 0 as no limit.
        model.setMaxChars(round % 5);
        model.setRestrict(noise(rng));
        model.insert(text);
        // The second argument grows to 2999, more than the length of any string noise() can make.
        model.setComposition(noise(rng), static_cast<std::size_t>(round));
        model.setCaret(static_cast<std::size_t>(round % 9), round % 2 == 0);
        model.backspace();
        // After these edits the caret must still lie within the text, even when the limit or the
        // restriction has kept characters out.
        EXPECT_LE(model.caret(), model.length());
        if (model.maxChars() > 0) {
            EXPECT_LE(model.length(), model.maxChars());
        }
    }
}

}  // namespace
}  // namespace dugout
