/*
 * Drives a text input by touches, keys, typed text and pre-edit text, then checks its stored text,
 * its caret and what it displays. Touches pass through a stage and are turned into caret positions
 * by the layout, while typing and keys are sent straight to the input once it has focus. Stored
 * and displayed text are compared separately, because prompts, password marks and pre-edit text
 * appear only in the latter. Focus is shared by all inputs through a static accessor, so each test
 * gives it up at the end.
 */
#include "platform/text/TextInput.h"

#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/Utf8.h"

namespace dugout {
namespace {

class TextInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        input = std::make_shared<TextInput>(200, 40);
        input->setFontLibrary(&fonts);
        input->setFontSize(20);
        input->setPosition(100, 100);
        stage->addChild(input);
        owner = std::make_shared<Object>();
        // Both counters are reached through this fixture, and the owner bound to the listeners is
        // a member so that it lives as long as the test does.
        input->addEventListener(Event::kChange, EventListener::bind(owner, [this] { ++changes; }));
        input->addEventListener(TextInput::kEnter, EventListener::bind(owner, [this] { ++enters; }));
    }
    // Without this, focus taken in one test could carry over into the next through the static
    // state.
    void TearDown() override { input->blur(); }

    void tap(double x, double y) {
        input->hitTest({0, 0});  // as the first frame would, before any touch
        stage->processTouch(1, TouchPhase::Began, x, y, time);
        stage->processTouch(1, TouchPhase::Ended, x, y, time + 0.05);
        // A full second between taps keeps two calls in a row from counting as a double tap.
        time += 1;
    }
    // Reads the laid-out text, which can differ from text(): a password "secret" reads as six
    // marks here.
    std::string shown() { return utf8::encode(input->layout().text()); }

    FontLibrary fonts;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1136, 640);
    std::shared_ptr<TextInput> input;
    std::shared_ptr<Object> owner;
    int changes = 0;
    int enters = 0;
    double time = 0;
};

TEST_F(TextInputTest, ATapFocusesAndPlacesTheCaretATapElsewhereLetsGo) {
    input->setText("一二三");
    tap(100 + 25, 120);  // between 一 and 二 is at 20; 25 is nearer to it than to 40
    EXPECT_TRUE(input->focused());
    EXPECT_EQ(TextInput::focusedInput(), input.get());
    EXPECT_EQ(input->model().caret(), 1u);
    input->typeText("和");
    EXPECT_EQ(input->text(), "一和二三");
    EXPECT_EQ(changes, 1);
    // The input covers x 100 to 300 and y 100 to 140, so this tap lands outside it.
    tap(600, 500);
    EXPECT_FALSE(input->focused());

    tap(100 + 25, 120);
    ASSERT_TRUE(input->focused());
    input->removeFromParent();
    EXPECT_FALSE(input->focused()) << "an input leaving the screen lets go of the keyboard";
    EXPECT_EQ(TextInput::focusedInput(), nullptr);
}

TEST_F(TextInputTest, ADragSelectsAndADoubleTapSelectsEverything) {
    input->setText("一二三四");
    input->hitTest({0, 0});
    stage->processTouch(1, TouchPhase::Began, 100 + 2, 120, 0);
    // Local x 2 is nearest the edge at 0 and local x 45 nearest the edge at 40, so the drag spans
    // the first two characters.
    stage->processTouch(1, TouchPhase::Moved, 100 + 45, 120, 0.1);
    stage->processTouch(1, TouchPhase::Ended, 100 + 45, 120, 0.2);
    EXPECT_EQ(input->model().selectedText(), "一二");
    input->typeText("五");
    EXPECT_EQ(input->text(), "五三四");

    // The two touches begin 0.2 s apart at one point and so pair up as a double tap; starting at 5
    // s keeps the drag before them out of the pair.
    stage->processTouch(1, TouchPhase::Began, 150, 120, 5);
    stage->processTouch(1, TouchPhase::Ended, 150, 120, 5.05);
    stage->processTouch(1, TouchPhase::Began, 150, 120, 5.2);
    stage->processTouch(1, TouchPhase::Ended, 150, 120, 5.25);
    EXPECT_EQ(input->model().selectedText(), "五三四");
}

TEST_F(TextInputTest, KeepsToItsLimitsAndRaisesEvents) {
    input->setMaxChars(8);
    input->setRestrict("0-9");
    input->focus();
    input->typeText("12ab345678901");
    // The letters are dropped before the limit applies: 12345678901 remains, and its first eight
    // digits are kept. The whole insertion raises a single change event.
    EXPECT_EQ(input->text(), "12345678");
    input->typeText("9");
    EXPECT_EQ(changes, 1) << "typing into a full input changes nothing";
    input->pressKey(TextInput::Key::Backspace);
    input->pressKey(TextInput::Key::Home);
    input->pressKey(TextInput::Key::Delete);
    EXPECT_EQ(input->text(), "234567");
    // Backspace takes the 8 and Delete the 1, one event each; Home only moves the caret and raises
    // none.
    EXPECT_EQ(changes, 3);
    input->pressKey(TextInput::Key::Enter);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(input->text(), "234567") << "a one-line input takes no line break";
}

TEST_F(TextInputTest, ShowsThePreEditTextAtTheCaretUnderlined) {
    input->setText("球队");
    input->focus();
    input->pressKey(TextInput::Key::Left);
    double before = input->caretRect().x;
    input->compose("ming", 4);
    EXPECT_EQ(shown(), "球ming队");
    EXPECT_EQ(input->text(), "球队");
    EXPECT_GT(input->caretRect().x, before);
    ASSERT_EQ(input->layout().underlines().size(), 1u);
    input->pressKey(TextInput::Key::Backspace);
    EXPECT_EQ(input->text(), "球队") << "keys belong to the input method while it composes";
    // Committed text takes the place of the pre-edit text instead of joining it, and the underline
    // goes with it.
    input->typeText("名");
    EXPECT_EQ(input->text(), "球名队");
    EXPECT_TRUE(input->layout().underlines().empty());

    input->compose("zi", 2);
    input->blur();
    EXPECT_EQ(shown(), "球名队") << "an unconfirmed pre-edit text is dropped with the focus";
}

TEST_F(TextInputTest, APasswordShowsMarksAndIsNeverCopied) {
    input->setDisplayAsPassword(true);
    input->focus();
    input->typeText("secret");
    EXPECT_EQ(shown(), "••••••");
    EXPECT_EQ(input->text(), "secret");
    input->pressKey(TextInput::Key::SelectAll);
    input->pressKey(TextInput::Key::Cut);
    // Everything was selected, so a cut that went through would have left the text empty.
    EXPECT_EQ(input->text(), "secret");
}

TEST_F(TextInputTest, APromptShowsWhileEmpty) {
    input->setPrompt("请输入球队名");
    EXPECT_EQ(shown(), "请输入球队名");
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(input->layout().glyphs().front().color, TextInput::kPromptColor);
    input->focus();
    input->typeText("a");
    EXPECT_EQ(shown(), "a");
}

TEST_F(TextInputTest, AOneLineInputScrollsToKeepTheCaretInView) {
    input->focus();
    input->typeText("一二三四五六七八九十一二三四五");  // 300 wide in a 200 box
    // The caret stands at 300 in the text, so the view must have scrolled by 100 to 110 to bring
    // it between 190 and 200.
    Rectangle caret = input->caretRect();
    EXPECT_LE(caret.right(), 200);
    EXPECT_GE(caret.x, 190);
    input->pressKey(TextInput::Key::Home);
    EXPECT_DOUBLE_EQ(input->caretRect().x, 0);
    // The second argument extends the selection, here from the start that Home reached to the end.
    input->pressKey(TextInput::Key::End, true);
    EXPECT_EQ(input->model().selectedText(), "一二三四五六七八九十一二三四五");
}

TEST_F(TextInputTest, AManyLineInputMovesBetweenLines) {
    input->setSize(100, 200);
    input->setMultiline(true);
    input->focus();
    input->typeText("一二三四五六七八");  // 一二三四五 / 六七八
    input->pressKey(TextInput::Key::Enter);
    input->typeText("九");
    EXPECT_EQ(input->text(), "一二三四五六七八\n九");
    // The caret after 九 is at x 20; on the line above, that x falls after its first character,
    // index 5 + 1 = 6.
    input->pressKey(TextInput::Key::Up);
    EXPECT_EQ(input->model().caret(), 6u) << "above 九, after 六";
    input->pressKey(TextInput::Key::Up);
    EXPECT_EQ(input->model().caret(), 1u);
    input->pressKey(TextInput::Key::End);
    // Index 5 is also where the wrapped second line begins, yet End must report it as the end of
    // the first.
    EXPECT_EQ(input->model().caret(), 5u);
    input->pressKey(TextInput::Key::Down);
    input->pressKey(TextInput::Key::Down);
    input->pressKey(TextInput::Key::Home);
    // Eight characters and the line break come before 九, so its line starts at 9.
    EXPECT_EQ(input->model().caret(), 9u);
}

}  // namespace
}  // namespace dugout
