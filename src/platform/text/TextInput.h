// A text field the player types into: one line or several, with a caret, selection, length and character
// limits, password display, a prompt shown while it is empty, copy and paste, and the input method's
// pre-edit text shown underlined at the caret while its candidate window stands beside the caret.
//
// A tap focuses the input and places the caret; a tap anywhere else lets go of it. Only one input has
// the focus at a time; it takes the application's committed and pre-edit text and the stage's key
// presses. Edits by the player raise Event::kChange; Enter in a one-line input raises kEnter.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/TextEditModel.h"
#include "platform/text/TextField.h"

namespace dugout {

class TextInput : public TextField {
public:
    static constexpr std::string_view kEnter = "enter";
    static constexpr std::uint32_t kPromptColor = 0x8A94A6;

    enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, SelectAll, Copy, Cut, Paste };

    TextInput(double width, double height, TextFormat format = {});
    ~TextInput() override;

    // The text as typed (a password in the clear). Setting it raises no event.
    std::string text() const { return model_.text(); }
    void setText(std::string_view text);
    const TextEditModel& model() const { return model_; }

    std::size_t maxChars() const { return model_.maxChars(); }
    void setMaxChars(std::size_t maxChars);
    void setRestrict(std::string_view rule);
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool on);
    bool multiline() const { return model_.multiline(); }
    void setMultiline(bool on);
    void setPrompt(std::string prompt, std::uint32_t color = kPromptColor);
    bool editable() const { return editable_; }
    void setEditable(bool on);

    void focus();
    void blur();
    bool focused() const;
    static TextInput* focusedInput();

    // What the loop and the tests feed in.
    void typeText(std::string_view utf8);
    void compose(std::string_view utf8, std::size_t cursor);
    void pressKey(Key key, bool shift = false);

    // Where the caret is drawn, in the input's own space (scrolling included).
    Rectangle caretRect();
    // Whether the caret shows now: it blinks on the loop's clock, and shows steadily just after an edit.
    bool caretVisible() const;

    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;

protected:
    TextRuns runs() const override;
    void onDispose() override;

private:
    void listen();
    void onTouch(Event& event);
    void onStageTouch(Event& event);
    void onKey(Event& event);
    void onRemovedFromStage(Event& event);
    void onCommit(const std::string& text);
    void onEditing(const std::string& text, int start, int length);
    void edited(bool changed);
    void refresh();
    void scrollToCaret();
    Rectangle caretOnScreen();
    void placeCandidateWindow();

    TextEditModel model_;
    bool password_ = false;
    bool editable_ = true;
    std::string prompt_;
    std::uint32_t promptColor_ = kPromptColor;
    bool listening_ = false;
    double scrollX_ = 0, scrollY_ = 0;
    double lastEdit_ = 0;
    std::weak_ptr<DisplayObject> stageListened_;
    Rectangle candidateRect_{-1, -1, 0, 0};
};

}  // namespace dugout
