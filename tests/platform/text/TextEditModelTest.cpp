#include "platform/text/TextEditModel.h"

#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace dugout {
namespace {

TEST(TextEditModel, CharacterRulesAcceptWhatTheyName) {
    struct Case {
        const char* rule;
        const char* accepted;
        const char* refused;
    } cases[] = {
        {"", "a中1 -", ""},    {"0-9", "0159", "a-中 "}, {"a-zA-Z", "azAZ", "09中"}, {"^0-9", "a中 -", "05"},
        {"A-Z^Q", "AZ", "Qa"}, {"0-9\\-", "5-", "a\\"},  {"\\^a", "^a", "b"},        {"一-龥", "中国", "a1"},
    };
    for (const Case& c : cases) {
        TextEditModel model;
        model.setRestrict(c.rule);
        for (char32_t ch : utf8::decode(c.accepted))
            EXPECT_TRUE(model.accepts(ch)) << c.rule << " " << utf8::encode(ch);
        for (char32_t ch : utf8::decode(c.refused))
            EXPECT_FALSE(model.accepts(ch)) << c.rule << " " << utf8::encode(ch);
    }
}

TEST(TextEditModel, TypingAndPastingKeepToTheLimits) {
    TextEditModel model;
    model.setMaxChars(5);
    model.setRestrict("0-9");
    EXPECT_TRUE(model.insert("12a3"));
    EXPECT_EQ(model.text(), "123");
    EXPECT_TRUE(model.insert("456789"));  // a paste is cut to the room left
    EXPECT_EQ(model.text(), "12345");
    EXPECT_FALSE(model.insert("0"));
    EXPECT_EQ(model.caret(), 5u);

    // The limit counts characters, not bytes; a one-line input drops line breaks and control characters.
    TextEditModel name;
    name.setMaxChars(4);
    name.insert("球队\r\n名\t称字");
    EXPECT_EQ(name.text(), "球队名称");
    EXPECT_EQ(name.length(), 4u);

    TextEditModel notes;
    notes.setMultiline(true);
    notes.insert("一\r\n二\r三");
    EXPECT_EQ(notes.text(), "一\n二\n三");

    // Text set by the program is cut to the limit too, and a lower limit cuts what is there.
    TextEditModel id;
    id.setMaxChars(3);
    id.setText("12345");
    EXPECT_EQ(id.text(), "123");
    id.setMaxChars(2);
    EXPECT_EQ(id.text(), "12");
    EXPECT_EQ(id.caret(), 2u);
}

TEST(TextEditModel, EditsAtTheCaretAndReplacesTheSelection) {
    TextEditModel model;
    model.setText("你好世界");
    model.setCaret(2);
    model.insert("的");
    EXPECT_EQ(model.text(), "你好的世界");
    EXPECT_TRUE(model.backspace());
    EXPECT_TRUE(model.deleteForward());
    EXPECT_EQ(model.text(), "你好界");
    model.setCaret(0);
    EXPECT_FALSE(model.backspace());
    model.setCaret(3);
    EXPECT_FALSE(model.deleteForward());

    model.setCaret(1);
    model.moveRight(true);
    model.moveRight(true);
    EXPECT_EQ(model.selectedText(), "好界");
    model.insert("们");
    EXPECT_EQ(model.text(), "你们");
    EXPECT_FALSE(model.hasSelection());

    model.selectAll();
    model.moveLeft();  // collapses to the selection's start
    EXPECT_EQ(model.caret(), 0u);
    model.selectAll();
    std::string cut;
    EXPECT_TRUE(model.cutSelection(cut));
    EXPECT_EQ(cut, "你们");
    EXPECT_EQ(model.text(), "");

    // A refused character does not wipe out the selection it was typed over.
    TextEditModel digits;
    digits.setRestrict("0-9");
    digits.setText("42");
    digits.selectAll();
    EXPECT_FALSE(digits.insert("x"));
    EXPECT_EQ(digits.text(), "42");
    EXPECT_TRUE(digits.hasSelection());
}

TEST(TextEditModel, ShowsThePreEditTextAtTheCaretUntilItIsCommitted) {
    TextEditModel model;
    model.setMaxChars(4);
    model.setText("ab");
    model.setCaret(1);
    model.setComposition("zhong'guo", 5);
    EXPECT_EQ(model.text(), "ab");
    EXPECT_EQ(utf8::encode(model.shown(false)), "azhong'guob");
    EXPECT_EQ(model.shownCaret(), 6u);
    EXPECT_EQ(model.compositionBegin(), 1u);
    EXPECT_EQ(model.compositionEnd(), 10u);
    // A password hides the text but not the pre-edit text the player is choosing from.
    EXPECT_EQ(utf8::encode(model.shown(true)), "\xE2\x80\xA2zhong'guo\xE2\x80\xA2");

    model.clearComposition();
    model.insert("中国人");  // the committed text keeps to the limit
    EXPECT_EQ(model.text(), "a中国b");
    EXPECT_EQ(utf8::encode(model.shown(true)), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");

    // Starting to compose over a selection replaces it.
    model.selectAll();
    EXPECT_TRUE(model.setComposition("ni", 2));
    EXPECT_EQ(model.text(), "");
}

}  // namespace
}  // namespace dugout
