// The editing rules of a text input, apart from any drawing: the text, the caret and the selection, the
// limits on length and on which characters may be typed, and the input method's pre-edit text.
//
// Lengths and positions count characters, never bytes. What is typed or pasted is filtered by the
// character rule, loses its line breaks in a one-line input, and is cut so the text stays within its
// length; the pre-edit text is shown at the caret but is not part of the text until it is committed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dugout {

class TextEditModel {
public:
    static constexpr char32_t kPasswordMark = U'\u2022';

    void setText(std::string_view utf8);
    std::string text() const;
    const std::u32string& chars() const { return text_; }
    std::size_t length() const { return text_.size(); }

    // At most this many characters; 0 is no limit. A shorter limit cuts the text.
    void setMaxChars(std::size_t maxChars);
    std::size_t maxChars() const { return maxChars_; }
    // Which characters may be typed: ranges like "0-9A-Z", "^" before characters that are then refused,
    // "\\" to take the next character literally. The empty rule accepts everything.
    void setRestrict(std::string_view rule);
    bool accepts(char32_t c) const;
    void setMultiline(bool multiline) { multiline_ = multiline; }
    bool multiline() const { return multiline_; }

    std::size_t caret() const { return caret_; }
    std::size_t anchor() const { return anchor_; }
    bool hasSelection() const { return caret_ != anchor_; }
    std::size_t selectionBegin() const { return std::min(caret_, anchor_); }
    std::size_t selectionEnd() const { return std::max(caret_, anchor_); }
    std::string selectedText() const;

    // Moves the caret; `extend` keeps the anchor, so that the selection grows.
    void setCaret(std::size_t index, bool extend = false);
    void moveLeft(bool extend = false);
    void moveRight(bool extend = false);
    void selectAll();

    // Each returns whether the text changed.
    bool insert(std::string_view utf8);  // typing, pasting and committing the input method's text
    bool backspace();
    bool deleteForward();
    bool cutSelection(std::string& out);

    // The input method's pre-edit text, with its own cursor. Starting one replaces the selection.
    bool setComposition(std::string_view utf8, std::size_t cursor);
    void clearComposition();
    const std::u32string& composition() const { return composition_; }
    bool composing() const { return !composition_.empty(); }

    // What the field shows: the text with the pre-edit text at the caret, every character masked for a
    // password except the pre-edit text, which the player must be able to read to choose a candidate.
    std::u32string shown(bool password) const;
    // The caret's index in shown().
    std::size_t shownCaret() const { return caret_ + compositionCursor_; }
    // The pre-edit text's place in shown(): [begin, end).
    std::size_t compositionBegin() const { return caret_; }
    std::size_t compositionEnd() const { return caret_ + composition_.size(); }

private:
    struct Range {
        char32_t lo, hi;
        bool accept;
    };

    std::u32string filter(std::u32string_view input) const;
    void eraseSelection();

    std::u32string text_;
    std::u32string composition_;
    std::size_t compositionCursor_ = 0;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::size_t maxChars_ = 0;
    bool multiline_ = false;
    bool restricted_ = false;
    bool acceptByDefault_ = true;
    std::vector<Range> ranges_;
};

}  // namespace dugout
