/*
 * Holds the edited text as decoded characters, with a caret and an anchor whose span is the
 * selection; both stay within the text. Typed input is filtered, cut to the room left and then put
 * in place of the selection, while text set by the program skips the character rule. The pre-edit
 * text is kept apart and joins the rest only in what is shown. Inserting does not clear it, so
 * whoever commits it clears it as well.
 */
#include "platform/text/TextEditModel.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace dugout {

void TextEditModel::setText(std::string_view utf8) {
    composition_.clear();
    compositionCursor_ = 0;
    text_.clear();
    caret_ = anchor_ = 0;
    // Text set by the program is not filtered by the character rule, but it keeps to the length.
    std::u32string chars = utf8::decode(utf8);
    // Done before the cut, so removed line breaks do not use up the length. Changing the multiline
    // setting later does not touch text already set.
    if (!multiline_) std::erase_if(chars, [](char32_t c) { return c == U'\n' || c == U'\r'; });
    if (maxChars_ > 0 && chars.size() > maxChars_) chars.resize(maxChars_);
    text_ = std::move(chars);
    caret_ = anchor_ = text_.size();
}

std::string TextEditModel::text() const {
    return utf8::encode(text_);
}

void TextEditModel::setMaxChars(std::size_t maxChars) {
    maxChars_ = maxChars;
    if (maxChars_ > 0 && text_.size() > maxChars_) {
        text_.resize(maxChars_);
        // Both ends are pulled back, or the selection would reach past the shortened text.
        caret_ = std::min(caret_, text_.size());
        anchor_ = std::min(anchor_, text_.size());
    }
}

void TextEditModel::setRestrict(std::string_view rule) {
    ranges_.clear();
    std::u32string chars = utf8::decode(rule);
    restricted_ = !chars.empty();
    // A rule that opens with '^' starts from everything and takes away; any other non-empty rule
    // starts from nothing and adds.
    acceptByDefault_ = !restricted_ || chars.front() == U'^';
    bool accept = true;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == U'^') {
            // Each '^' flips the sense for what follows: "^a-z^m" refuses a to z, then accepts m
            // again.
            accept = !accept;
            continue;
        }
        if (c == U'\\' && i + 1 < chars.size()) c = chars[++i];
        char32_t hi = c;
        // A '-' makes a range only with a character after it, so "a-" accepts 'a' and '-'
        // themselves.
        if (i + 2 < chars.size() && chars[i + 1] == U'-') {
            hi = chars[i + 2];
            if (hi == U'\\' && i + 3 < chars.size()) ++i, hi = chars[i + 2];
            i += 2;
        }
        // Ordered here, so "9-0" means the same as "0-9".
        ranges_.push_back({std::min(c, hi), std::max(c, hi), accept});
    }
}

bool TextEditModel::accepts(char32_t c) const {
    if (!restricted_) return true;
    bool ok = acceptByDefault_;
    // No early exit: the last range that holds the character decides, which lets a later part of
    // the rule override an earlier one.
    for (const Range& r : ranges_)
        if (c >= r.lo && c <= r.hi) ok = r.accept;
    return ok;
}

std::u32string TextEditModel::filter(std::u32string_view input) const {
    std::u32string out;
    for (std::size_t i = 0; i < input.size(); ++i) {
        char32_t c = input[i];
        if (c == U'\r') {
            // In a "\r\n" pair the '\r' is dropped and the '\n' kept on the next pass; a lone '\r'
            // becomes '\n'.
            if (i + 1 < input.size() && input[i + 1] == U'\n') continue;
            c = U'\n';
        }
        if (c == U'\n' && !multiline_) continue;
        if (c != U'\n' && (c < 0x20 || c == 0x7F)) continue;
        // Line breaks pass by the character rule, so a multi-line input limited to "0-9" still
        // takes them.
        if (c != U'\n' && !accepts(c)) continue;
        out.push_back(c);
    }
    return out;
}

std::string TextEditModel::selectedText() const {
    return utf8::encode(std::u32string_view(text_).substr(selectionBegin(), selectionEnd() - selectionBegin()));
}

void TextEditModel::setCaret(std::size_t index, bool extend) {
    caret_ = std::min(index, text_.size());
    if (!extend) anchor_ = caret_;
}

void TextEditModel::moveLeft(bool extend) {
    // Without `extend`, a selection collapses to its edge and the caret goes no further.
    if (hasSelection() && !extend) return setCaret(selectionBegin());
    setCaret(caret_ > 0 ? caret_ - 1 : 0, extend);
}

void TextEditModel::moveRight(bool extend) {
    if (hasSelection() && !extend) return setCaret(selectionEnd());
    // setCaret clamps this at the end of the text.
    setCaret(caret_ + 1, extend);
}

void TextEditModel::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TextEditModel::eraseSelection() {
    std::size_t b = selectionBegin(), e = selectionEnd();
    text_.erase(b, e - b);
    caret_ = anchor_ = b;
}

bool TextEditModel::insert(std::string_view utf8) {
    std::u32string add = filter(utf8::decode(utf8));
    bool hadSelection = hasSelection();
    // Room is counted as if the selection were already gone: with a limit of 10, a full text and 3
    // characters selected, 3 may be typed.
    std::size_t room = maxChars_ == 0
                           ? add.size()
                           : maxChars_ - std::min(maxChars_, text_.size() - (selectionEnd() - selectionBegin()));
    if (add.size() > room) add.resize(room);
    // Typing nothing over a selection keeps it: a refused character must not delete what was chosen.
    if (add.empty()) return false;
    if (hadSelection) eraseSelection();
    text_.insert(caret_, add);
    caret_ += add.size();
    anchor_ = caret_;
    return true;
}

bool TextEditModel::backspace() {
    if (hasSelection()) {
        eraseSelection();
        return true;
    }
    if (caret_ == 0) return false;
    text_.erase(--caret_, 1);
    // The anchor follows the caret, or a selection would appear.
    anchor_ = caret_;
    return true;
}

bool TextEditModel::deleteForward() {
    if (hasSelection()) {
        eraseSelection();
        return true;
    }
    if (caret_ >= text_.size()) return false;
    text_.erase(caret_, 1);
    return true;
}

bool TextEditModel::cutSelection(std::string& out) {
    if (!hasSelection()) return false;
    // Copied out before it is erased; with no selection `out` is left as it was.
    out = selectedText();
    eraseSelection();
    return true;
}

// Returns whether the text itself changed, which happens only when a selection is replaced, not
// whether the pre-edit text did. Neither the character rule nor the length limit applies here.
bool TextEditModel::setComposition(std::string_view utf8, std::size_t cursor) {
    std::u32string chars = utf8::decode(utf8);
    std::erase_if(chars, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    bool changed = false;
    if (!chars.empty() && hasSelection()) {
        eraseSelection();
        changed = true;
    }
    composition_ = std::move(chars);
    compositionCursor_ = std::min(cursor, composition_.size());
    return changed;
}

void TextEditModel::clearComposition() {
    composition_.clear();
    compositionCursor_ = 0;
}

std::u32string TextEditModel::shown(bool password) const {
    // The mask has one mark for each character, so the caret's index fits both forms.
    std::u32string out = password ? std::u32string(text_.size(), kPasswordMark) : text_;
    out.insert(caret_, composition_);
    return out;
}

}  // namespace dugout
