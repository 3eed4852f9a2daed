/*
 * Connects an edit model to the layout of a text field, so that typed, composed, pasted and tapped
 * input turns into text, caret, selection and scroll. Input reaches the model through typeText(),
 * compose(), pressKey() and onTouch(), and each of these then lays the text out again and scrolls
 * the caret into view through refresh(). Focus is one global shared by all inputs: focus() hooks
 * up the stage and the application, and blur() undoes the same hooks. Drawing reads the model back
 * through runs(), and moves the input method's candidate window when the caret has moved.
 */
#include "platform/text/TextInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/anim/Clock.h"
#include "platform/app/App.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/text/HtmlText.h"
#include "platform/text/Utf8.h"

namespace dugout {
namespace {

// Weak, so that having the focus does not keep an input alive. Both globals are set together in
// focus() and cleared together in blur(); the raw pointer is only compared, never followed.
std::weak_ptr<TextInput> gFocused;
const TextInput* gFocusedRaw = nullptr;  // to recognise the focused input in its destructor
constexpr double kBlinkPeriod = 1.0;     // seconds for one on-and-off of the caret
// Also the room scrollToCaret() keeps free at the right edge, so that a caret after the last
// character is not clipped.
constexpr double kCaretWidth = 2.0;
constexpr std::uint32_t kSelectionColor = 0x3D7BD9;

// Without an application (in tests) the clipboard is kept here.
std::string gClipboard;

std::string clipboard() {
    App* app = App::current();
    return app ? app->clipboardText() : gClipboard;
}

void setClipboard(const std::string& text) {
    if (App* app = App::current())
        app->setClipboardText(text);
    else
        gClipboard = text;
}

}  // namespace

// The format is adjusted inside the base class's argument, so the field never exists with settings
// an input cannot use. With shrinking left on, a long text would be set smaller instead of running
// past the box, where scrollToCaret() can follow it.
TextInput::TextInput(double width, double height, TextFormat format)
    : TextField(width, height, {}, [&] {
          format.html = false;
          format.wordWrap = false;  // one line until made multiline
          format.autoScale = false;
          return format;
      }()) {}

// The weak reference has already expired when a destructor runs, so focused() is false here and
// blur() would return without doing anything. The raw pointer still matches.
TextInput::~TextInput() {
    // Destroyed while focused, without a dispose: the input method must not stay open for nobody.
    if (gFocusedRaw == this) {
        gFocusedRaw = nullptr;
        if (App* app = App::current()) app->stopTextInput();
    }
}

// Lets go of the focus before the base class takes the field down, while blur() can still remove
// its listeners.
void TextInput::onDispose() {
    if (focused()) blur();
    TextField::onDispose();
}

// Listeners need a shared owner, which an object does not have while its constructor runs. So this
// is called from hitTest(), render() and focus() instead, and does its work once, on the first
// call that finds an owner.
void TextInput::listen() {
    if (listening_ || weak_from_this().expired()) return;
    addEventListener(Event::kTouch, EventListener(this, &TextInput::onTouch));
    // A screen that closes takes the focus of its inputs with it.
    addEventListener(Event::kRemovedFromStage, EventListener(this, &TextInput::onRemovedFromStage));
    listening_ = true;
}

// Hides the base class's setText() rather than overriding it: a call through a TextField reference
// would change the base's own string, which runs() does not read. It goes to refresh() and not
// edited(), so no kChange is raised.
void TextInput::setText(std::string_view text) {
    model_.setText(text);
    refresh();
}

void TextInput::setMaxChars(std::size_t maxChars) {
    model_.setMaxChars(maxChars);
    refresh();
}

void TextInput::setRestrict(std::string_view rule) {
    model_.setRestrict(rule);
}

void TextInput::setDisplayAsPassword(bool on) {
    password_ = on;
    refresh();
}

// Only wrapping follows the switch both ways. The top alignment set for several lines stays when
// the input goes back to one.
void TextInput::setMultiline(bool on) {
    model_.setMultiline(on);
    setWordWrap(on);
    if (on) setVAlign(VAlign::Top);
    refresh();
}

void TextInput::setPrompt(std::string prompt, std::uint32_t color) {
    prompt_ = std::move(prompt);
    promptColor_ = color;
    refresh();
}

// Stops the player's editing only; setText() still works on an input that is not editable.
void TextInput::setEditable(bool on) {
    editable_ = on;
    if (!on && focused()) blur();
}

// Replaces the field's own text with what the model shows. The pre-edit text becomes an underlined
// run of its own: with "ni" being composed inside "ab", the shown text is "anib", the composition
// runs from 1 to 3, and the runs are "a", "ni" underlined and "b". The prompt gives way as soon as
// anything is composed, even if nothing is committed yet.
TextRuns TextInput::runs() const {
    TextStyle style = format().style;
    if (model_.length() == 0 && !model_.composing()) {
        if (prompt_.empty()) return {};
        style.color = promptColor_;
        return HtmlText::plain(prompt_, style);
    }
    std::u32string shown = model_.shown(password_);
    TextRuns out;
    std::size_t b = model_.compositionBegin(), e = model_.compositionEnd();
    if (b > 0) out.push_back({shown.substr(0, b), style});
    if (e > b) {
        TextStyle pending = style;
        pending.underline = true;
        out.push_back({shown.substr(b, e - b), pending});
    }
    if (e < shown.size()) out.push_back({shown.substr(e), style});
    return out;
}

// The layout is marked stale first because scrollToCaret() measures it straight away. Setting the
// edit time restarts the blink, so the caret is visible right after a change or a move.
void TextInput::refresh() {
    invalidate();
    lastEdit_ = Clock::main().now();
    scrollToCaret();
}

// The common end of the player's edits. The field is brought up to date before the event goes out,
// so a listener sees the new text, caret and scroll.
void TextInput::edited(bool changed) {
    refresh();
    if (changed) dispatchEventWith(Event::kChange);
}

bool TextInput::focused() const {
    return gFocused.lock().get() == this;
}

// A disposed input that something still holds does not count as focused here.
TextInput* TextInput::focusedInput() {
    auto input = gFocused.lock();
    return input && !input->isDisposed() ? input.get() : nullptr;
}

void TextInput::focus() {
    if (!editable_ || isDisposed() || focused() || weak_from_this().expired()) return;
    // The other input has to let go first: its blur() clears the shared focus and stops text
    // input, which would undo what follows if it came later.
    if (TextInput* other = focusedInput()) other->blur();
    gFocused = sharedFrom(this);
    gFocusedRaw = this;
    listen();
    if (Stage* stage = this->stage()) {
        stage->addEventListener(Event::kTouch, EventListener(this, &TextInput::onStageTouch));
        stage->addEventListener(Event::kKeyDown, EventListener(this, &TextInput::onKey));
        // Remembered so that blur() removes its listeners from the stage they were added to, even
        // if the input has left that stage by then.
        stageListened_ = sharedFrom(static_cast<DisplayObject*>(stage));
    }
    if (App* app = App::current()) {
        app->onTextInput.add(Callback<const std::string&>(this, &TextInput::onCommit));
        app->onTextEditing.add(Callback<const std::string&, int, int>(this, &TextInput::onEditing));
        // Stored as well as passed on, so that placeCandidateWindow() does nothing until the caret
        // really moves.
        candidateRect_ = caretOnScreen();
        app->startTextInput(candidateRect_);
    }
    refresh();
}

void TextInput::blur() {
    if (!focused()) return;
    // Cleared before anything else, so that a call back into blur() during the steps below returns
    // at once.
    gFocused.reset();
    gFocusedRaw = nullptr;
    if (auto stage = stageListened_.lock()) {
        stage->removeEventListener(Event::kTouch, EventListener(this, &TextInput::onStageTouch));
        stage->removeEventListener(Event::kKeyDown, EventListener(this, &TextInput::onKey));
    }
    stageListened_.reset();
    if (App* app = App::current()) {
        app->onTextInput.removeOwner(static_cast<const Object*>(this));
        app->onTextEditing.removeOwner(static_cast<const Object*>(this));
        app->stopTextInput();
    }
    // Whatever the input method still held is dropped, as the player never confirmed it.
    model_.clearComposition();
    // Setting the caret where it already is, without extending, drops the selection.
    model_.setCaret(model_.caret());
    invalidate();
}

// Committed text takes the place of the pre-edit text, which is therefore cleared before the
// insert.
void TextInput::typeText(std::string_view utf8) {
    if (!editable_) return;
    model_.clearComposition();
    edited(model_.insert(utf8));
}

void TextInput::compose(std::string_view utf8, std::size_t cursor) {
    if (!editable_) return;
    bool changed = model_.setComposition(utf8, cursor);
    edited(changed);
}

void TextInput::pressKey(Key key, bool shift) {
    if (!editable_) return;
    // While composing, the input method owns the keys.
    if (model_.composing()) return;
    // Laid out before the key takes effect, and read only to work out where the caret goes. While
    // the input is empty this is the layout of the prompt, so indexes taken from it are limited to
    // the model's length, which is 0.
    const TextLayout& laid = layout();
    auto lineStart = [&] { return laid.lines().empty() ? 0 : laid.lines()[laid.lineOf(model_.caret())].begin; };
    auto lineEnd = [&] {
        if (laid.lines().empty()) return model_.length();
        const LaidLine& line = laid.lines()[laid.lineOf(model_.caret())];
        std::size_t end = line.end;
        // A line's range includes its line break: in "ab\ncd" the first line ends at 3, and End
        // puts the caret at 2, before the break.
        if (end > line.begin && laid.text()[end - 1] == U'\n') --end;
        return std::min(end, model_.length());
    };
    // Up on the first line goes to the start of the text and Down on the last line to its end.
    // Otherwise the caret keeps its x and is looked up at half the height of the neighbouring
    // line: for a line at 20 that is 20 high, at y 30.
    auto vertical = [&](int direction) {
        if (laid.lines().empty()) return model_.caret();
        std::size_t line = laid.lineOf(model_.caret());
        if ((direction < 0 && line == 0) || (direction > 0 && line + 1 >= laid.lines().size()))
            return direction < 0 ? std::size_t{0} : model_.length();
        Caret caret = laid.caret(model_.caret());
        const LaidLine& target = laid.lines()[line + direction];
        return std::min(laid.indexAt(caret.x, target.top + target.height / 2), model_.length());
    };
    bool changed = false;
    std::string cut;
    switch (key) {
        case Key::Backspace: changed = model_.backspace(); break;
        case Key::Delete: changed = model_.deleteForward(); break;
        case Key::Left: model_.moveLeft(shift); break;
        case Key::Right: model_.moveRight(shift); break;
        case Key::Up: model_.setCaret(vertical(-1), shift); break;
        case Key::Down: model_.setCaret(vertical(1), shift); break;
        case Key::Home: model_.setCaret(model_.multiline() ? lineStart() : 0, shift); break;
        case Key::End: model_.setCaret(model_.multiline() ? lineEnd() : model_.length(), shift); break;
        case Key::SelectAll: model_.selectAll(); break;
        case Key::Copy:
            // A password is never copied out.
            if (model_.hasSelection() && !password_) setClipboard(model_.selectedText());
            break;
        case Key::Cut:
            if (password_) break;
            changed = model_.cutSelection(cut);
            if (changed) setClipboard(cut);
            break;
        case Key::Paste: changed = model_.insert(clipboard()); break;
        case Key::Enter:
            if (model_.multiline()) {
                changed = model_.insert("\n");
            } else {
                // Brought up to date before the event, with nothing touched after it, since a
                // listener may well close the input. Returning here skips edited(), so Enter
                // raises kEnter and no kChange.
                refresh();
                dispatchEventWith(kEnter);
                return;
            }
            break;
    }
    // Keys that only move the caret or select come through here too, with changed false: they
    // scroll and restart the blink but raise no event.
    edited(changed);
}

void TextInput::onRemovedFromStage(Event&) {
    blur();
}

void TextInput::onCommit(const std::string& text) {
    typeText(text);
}

void TextInput::onEditing(const std::string& text, int start, int length) {
    // A negative start would turn into a huge index when made unsigned, so it counts as 0.
    compose(text, static_cast<std::size_t>(std::max(0, start)));
}

void TextInput::onKey(Event& event) {
    auto* keyEvent = event.as<KeyboardEvent>();
    if (!keyEvent || !focused()) return;
    if (keyEvent->keyCode() == KeyboardEvent::kBackKey) {
        // As on a phone, the back key first puts the keyboard away instead of leaving the game.
        blur();
        event.preventDefault();
        return;
    }
    std::optional<Key> pressed;
    switch (keyEvent->keyCode()) {
        case key::kBackspace: pressed = Key::Backspace; break;
        case key::kDelete: pressed = Key::Delete; break;
        case key::kLeft: pressed = Key::Left; break;
        case key::kRight: pressed = Key::Right; break;
        case key::kUp: pressed = Key::Up; break;
        case key::kDown: pressed = Key::Down; break;
        case key::kHome: pressed = Key::Home; break;
        case key::kEnd: pressed = Key::End; break;
        case key::kEnter: pressed = Key::Enter; break;
        // Letters act only together with Ctrl. Without it nothing is pressed, the event is left
        // alone, and the character arrives as committed text through onCommit().
        case 'A':
            if (keyEvent->ctrl()) pressed = Key::SelectAll;
            break;
        case 'C':
            if (keyEvent->ctrl()) pressed = Key::Copy;
            break;
        case 'X':
            if (keyEvent->ctrl()) pressed = Key::Cut;
            break;
        case 'V':
            if (keyEvent->ctrl()) pressed = Key::Paste;
            break;
        default: break;
    }
    if (!pressed) return;
    pressKey(*pressed, keyEvent->shift());
    event.preventDefault();
}

// Listens here as well as in render(), so that a tap finds the listeners in place even before the
// input was ever drawn.
DisplayObject* TextInput::hitTest(Point local) {
    listen();
    return TextField::hitTest(local);
}

void TextInput::onTouch(Event& event) {
    auto* touchEvent = event.as<TouchEvent>();
    if (!touchEvent || !editable_) return;
    const Touch* touch = touchEvent->getTouch(*this);
    if (!touch || (touch->phase != TouchPhase::Began && touch->phase != TouchPhase::Moved)) return;
    bool began = touch->phase == TouchPhase::Began;
    // Focusing comes first because it refreshes the layout and may scroll, and the lookup below
    // needs the final values of both.
    if (began) focus();
    if (!focused() || model_.composing()) return;
    Point local = touch->location(*this);
    const TextLayout& laid = layout();
    // The layout does not know about scrolling, so the offset is added back: a touch at x 10 with
    // the text scrolled by 52 looks up x 62. An empty input shows its prompt, whose indexes mean
    // nothing to the model.
    std::size_t index = model_.length() == 0 ? 0
                                             : laid.indexAt(static_cast<float>(local.x + scrollX_),
                                                            static_cast<float>(local.y + scrollY_));
    // A drag from the first touch selects; a double tap selects everything.
    if (began && touch->tapCount >= 2)
        model_.selectAll();
    else
        model_.setCaret(std::min(index, model_.length()), !began);
    refresh();
}

void TextInput::onStageTouch(Event& event) {
    auto* touchEvent = event.as<TouchEvent>();
    if (!touchEvent) return;
    for (const Touch& touch : touchEvent->touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        auto target = touch.target.lock();
        // The tap that gave the focus may itself bubble on to the stage, so a touch on this input
        // must not take the focus away again.
        if (!target || !touch.isTouching(*this)) {
            blur();
            return;
        }
    }
}

// In the input's own space with the scroll already taken off, so it is drawn and converted to the
// screen without a further offset.
Rectangle TextInput::caretRect() {
    const TextLayout& laid = layout();
    std::size_t index = model_.length() == 0 && !model_.composing() ? 0 : model_.shownCaret();
    Caret caret = laid.caret(index);
    if (model_.length() == 0 && !model_.composing()) {
        // With only the prompt showing, the caret stands where typed text will begin.
        const LaidLine* line = laid.lines().empty() ? nullptr : &laid.lines().front();
        // Follows the alignment of the text to come, not the start of the prompt: in a centred box
        // 200 wide the caret stands at 100, in the middle of the prompt.
        double x = 0;
        if (format().hAlign == HAlign::Center)
            x = boxWidth() / 2;
        else if (format().hAlign == HAlign::Right)
            x = boxWidth();
        double height = line ? line->height : fontSize();
        double top = line ? line->top : (boxHeight() - height) / 2;
        return {x - scrollX_, top - scrollY_, kCaretWidth, height};
    }
    return {caret.x - scrollX_, caret.top - scrollY_, kCaretWidth, caret.height};
}

bool TextInput::caretVisible() const {
    if (!focused()) return false;
    double since = Clock::main().now() - lastEdit_;
    // Shown for the first half of each period: visible 0.3 s after an edit, hidden at 0.7 s,
    // visible again at 1.2 s. A clock that reads earlier than the last edit counts as no time
    // passed.
    return std::fmod(std::max(0.0, since), kBlinkPeriod) < kBlinkPeriod / 2;
}

void TextInput::scrollToCaret() {
    const TextLayout& laid = layout();
    if (model_.length() == 0 && !model_.composing()) {
        scrollX_ = scrollY_ = 0;
        return;
    }
    Caret caret = laid.caret(model_.shownCaret());
    const TextBox& text = laid.bounds();
    if (!model_.multiline()) {
        double w = boxWidth();
        // In a box 100 wide, a caret at 150 scrolls the text by 52, which puts the caret at 98
        // with its width just inside the edge.
        if (caret.x - scrollX_ > w - kCaretWidth) scrollX_ = caret.x - w + kCaretWidth;
        if (caret.x - scrollX_ < 0) scrollX_ = caret.x;
        // No empty space after the end of a text that overflows the box.
        double right = text.x + text.width + kCaretWidth;
        // If the text is then cut so that it ends at 120, 122 less the scroll of 52 leaves 30
        // empty on the right, and the scroll goes back to 22. A text that fits with its caret is
        // not scrolled at all.
        if (right - scrollX_ < w && text.width + kCaretWidth > w) scrollX_ = right - w;
        if (text.width + kCaretWidth <= w) scrollX_ = 0;
        scrollY_ = 0;
    } else {
        double h = boxHeight();
        if (caret.top + caret.height - scrollY_ > h) scrollY_ = caret.top + caret.height - h;
        if (caret.top - scrollY_ < 0) scrollY_ = caret.top;
        scrollX_ = 0;
    }
}

// Both ends of the caret are converted, so its height follows the scale of the input on screen.
// Rounding to whole pixels keeps tiny movements from counting as a new place.
Rectangle TextInput::caretOnScreen() {
    Rectangle caret = caretRect();
    Point top = localToGlobal({caret.x, caret.y});
    Point bottom = localToGlobal({caret.x, caret.bottom()});
    return {std::round(top.x), std::round(top.y), 1, std::max(1.0, std::round(bottom.y - top.y))};
}

// Called for every frame drawn with the focus, so it also catches the input being moved or scaled,
// not just edits.
void TextInput::placeCandidateWindow() {
    Rectangle onStage = caretOnScreen();
    if (onStage == candidateRect_ || !App::current()) return;
    candidateRect_ = onStage;
    // Only the rectangle moves: starting text input again would reset the input method mid-word.
    SDL_Rect rect{static_cast<int>(onStage.x), static_cast<int>(onStage.y), static_cast<int>(onStage.width),
                  static_cast<int>(onStage.height)};
    SDL_SetTextInputRect(&rect);
}

void TextInput::render(Painter& painter) {
    listen();
    // Clipped before the scroll is applied, so that the clip stays on the box while the text
    // slides beneath it.
    painter.pushClip({0, 0, boxWidth(), boxHeight()});
    Matrix scroll;
    scroll.tx = -scrollX_;
    scroll.ty = -scrollY_;
    painter.pushState(scroll, 1.0);
    const TextLayout& laid = layout();
    if (focused() && model_.hasSelection()) {
        // The selection's background, line by line.
        std::size_t b = model_.selectionBegin(), e = model_.selectionEnd();
        for (std::size_t l = 0; l < laid.lines().size(); ++l) {
            const LaidLine& line = laid.lines()[l];
            std::size_t from = std::max(b, line.begin), to = std::min(e, line.end);
            if (from >= to) continue;
            double x0 = laid.caret(from).x;
            // When the selection reaches the end of a line, the line's own right edge is used, as
            // the caret for that index already stands on the next line. The minimum width of 1
            // below keeps a selected empty line visible.
            double x1 = to >= line.end ? line.x + line.width : laid.caret(to).x;
            if (laid.lineOf(from) != l) x0 = line.x;
            painter.fillRect({x0, line.top, std::max(1.0, x1 - x0), line.height}, kSelectionColor, 0.45);
        }
    }
    drawText(painter);
    painter.popState();
    // Drawn after the scroll is popped, because caretRect() has already subtracted it, but still
    // inside the clip.
    if (caretVisible()) painter.fillRect(caretRect(), format().style.color);
    painter.popClip();
    if (focused()) placeCandidateWindow();
}

}  // namespace dugout
