// Lays styled runs out in a box: picks a face for every character (falling back to a device font for a
// character that the named face lacks), breaks lines, aligns them, and shrinks the text to fit when asked.
//
// A layout is a plain value computed from its inputs and the fonts' metrics; it knows nothing of drawing.
// It keeps one glyph per character of the text, line breaks included, so that the caret and hit tests of
// a text input can use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/FontFace.h"
#include "platform/text/TextRun.h"

namespace dugout {

struct LaidGlyph {
    char32_t c = 0;
    FontFace* face = nullptr;  // none for a line break and for a character that no face has
    float size = 0;
    bool bold = false;
    bool italic = false;
    std::uint32_t color = 0;
    float x = 0;  // the pen position on the baseline
    float baseline = 0;
    float advance = 0;
    int line = -1;  // the line it is shown on, -1 when the box cut it off
};

struct LaidLine {
    std::size_t begin = 0, end = 0;  // its characters, trailing spaces and the closing line break included
    float x = 0;                     // left edge of its text
    float top = 0;
    float baseline = 0;
    float height = 0;
    float width = 0;  // without trailing spaces
};

struct TextStroke {
    float x0 = 0, x1 = 0, y = 0, thickness = 1;
    std::uint32_t color = 0;
};

struct LinkArea {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string href;
};

struct TextBox {
    float x = 0, y = 0, width = 0, height = 0;
};

struct Caret {
    float x = 0, top = 0, height = 0;
};

class TextLayout {
public:
    // `width` and `height` are the box; 0 or less leaves that side unbounded.
    static TextLayout build(const TextRuns& runs, const TextFormat& format, float width, float height,
                            FontResolver& fonts);

    const std::u32string& text() const { return text_; }
    const std::vector<LaidGlyph>& glyphs() const { return glyphs_; }
    const std::vector<LaidLine>& lines() const { return lines_; }
    const std::vector<TextStroke>& underlines() const { return underlines_; }
    const std::vector<LinkArea>& links() const { return links_; }

    // The factor by which shrink-to-fit reduced every size; 1 when it did not.
    float scale() const { return scale_; }
    // The rectangle that the shown lines cover, in box coordinates.
    const TextBox& bounds() const { return bounds_; }
    // True when lines did not fit the box's height and were left out.
    bool truncated() const { return truncated_; }
    // True when a text too long for its box at the smallest readable size was cut and ends in an ellipsis;
    // text() is then the part shown.
    bool ellipsized() const { return ellipsized_; }

    // Where the caret stands before character `index` (the text's length puts it at the end).
    Caret caret(std::size_t index) const;
    // The caret index nearest to a point in box coordinates.
    std::size_t indexAt(float x, float y) const;
    // The line that holds the caret at `index`.
    std::size_t lineOf(std::size_t index) const;
    // The href of the link under a point, or null.
    const std::string* linkAt(float x, float y) const;

private:
    void place(const TextRuns& runs, const TextFormat& format, float width, float height, float scale,
               FontResolver& fonts);
    static TextLayout cutToFit(const TextRuns& runs, const TextFormat& format, float width, float height, float scale,
                               FontResolver& fonts);
    void avoidLoneLastCharacter(std::size_t firstLine, std::size_t paragraphEnd, float wrapWidth);

    std::u32string text_;
    std::vector<LaidGlyph> glyphs_;
    std::vector<LaidLine> lines_;
    std::vector<TextStroke> underlines_;
    std::vector<LinkArea> links_;
    std::vector<std::size_t> runOf_;
    float scale_ = 1;
    TextBox bounds_;
    bool truncated_ = false;
    bool ellipsized_ = false;
    float widest_ = 0;
    float blockHeight_ = 0;
    bool labelOverflow_ = false;  // a short label kept whole is wider than the box
};

}  // namespace dugout
