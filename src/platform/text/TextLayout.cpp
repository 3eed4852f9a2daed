#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/LineBreak.h"

namespace dugout {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kFitSlack = 0.01f;  // rounding in metrics must not make a fitting text shrink
constexpr float kSmallestSize = 4.0f;
constexpr float kReadableSize = 12.0f;  // the smallest size a word is shrunk to: below it, it is cut instead
constexpr std::size_t kShortLabel = 4;  // characters of a paragraph that is set as one word
constexpr std::size_t kClauseHead = 3;  // characters of a new clause that may not end a line on their own

// The full-width stops and commas that close a clause.
bool isClauseEnd(char32_t c) {
    switch (c) {
        case U'，':
        case U'。':
        case U'；':
        case U'：':
        case U'！':
        case U'？':
        case U'、': return true;
        default: return false;
    }
}

bool isFigure(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U',' || c == U'.' || c == U'/' || c == U'+' || c == U'-' || c == U'%';
}

float boldExtra(float size) {
    return std::max(1.0f, std::round(size / 24.0f));
}

}  // namespace

TextLayout TextLayout::build(const TextRuns& runs, const TextFormat& format, float width, float height,
                             FontResolver& fonts) {
    TextLayout layout;
    layout.place(runs, format, width, height, 1.0f, fonts);
    // A short label kept whole that is wider than its box shrinks to the box's width, as a designer would
    // set it smaller rather than break a two-character word.
    if (!format.autoScale && !layout.labelOverflow_) return layout;

    // The largest whole size that fits, found by halving: as a designer would by hand, a pixel at a time,
    // but in a handful of layouts.
    float largest = format.style.size;
    for (const TextRun& run : runs) largest = std::max(largest, run.style.size);
    const float boxW = width > 0 ? width : kUnbounded;
    const float boxH = height > 0 && format.autoScale ? height : kUnbounded;
    auto fits = [&](const TextLayout& l) {
        return l.widest_ <= boxW + kFitSlack && l.blockHeight_ <= boxH + kFitSlack;
    };
    if (fits(layout) || largest <= kSmallestSize) return layout;
    auto at = [&](int size) {
        TextLayout smaller;
        smaller.place(runs, format, width, height, static_cast<float>(size) / largest, fonts);
        return smaller;
    };
    // Words shrink no further than they can be read; a figure, which a cut would falsify, shrinks on.
    bool figure = !runs.empty();
    for (const TextRun& run : runs)
        figure = figure && std::all_of(run.text.begin(), run.text.end(), [](char32_t c) { return isFigure(c); });
    const float floor =
        figure ? kSmallestSize : std::min(largest, std::max(kSmallestSize, std::min(kReadableSize, largest / 2)));
    int lo = static_cast<int>(std::ceil(floor));
    int hi = std::max(lo, static_cast<int>(std::ceil(largest)) - 1);
    TextLayout best = at(lo);
    if (!fits(best))
        return figure ? best : cutToFit(runs, format, width, height, static_cast<float>(lo) / largest, fonts);
    while (lo < hi) {
        int mid = (lo + hi + 1) / 2;
        TextLayout candidate = at(mid);
        if (fits(candidate)) {
            lo = mid;
            best = std::move(candidate);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

TextLayout TextLayout::cutToFit(const TextRuns& runs, const TextFormat& format, float width, float height, float scale,
                                FontResolver& fonts) {
    // A text that does not fit at its smallest readable size keeps as much of its beginning as fits, in as
    // many lines as the box holds, and ends in an ellipsis.
    const float boxW = width > 0 ? width : kUnbounded;
    const float boxH = height > 0 ? height : kUnbounded;
    std::size_t total = 0;
    for (const TextRun& run : runs) total += run.text.size();
    auto prefix = [&](std::size_t keep) {
        TextRuns kept;
        for (const TextRun& run : runs) {
            if (keep == 0) break;
            std::size_t n = std::min(keep, run.text.size());
            kept.push_back({run.text.substr(0, n), run.style});
            keep -= n;
        }
        while (!kept.empty() && !kept.back().text.empty() &&
               (LineBreak::isSpace(kept.back().text.back()) || kept.back().text.back() == U'\n'))
            kept.back().text.pop_back();
        if (kept.empty()) kept.push_back({U"", runs.empty() ? format.style : runs.front().style});
        kept.back().text += U'\u2026';
        TextFormat plain = format;
        plain.autoScale = false;
        TextLayout l;
        l.place(kept, plain, width, 0, scale, fonts);
        return l;
    };
    // One line always shows, however low the box.
    auto fits = [&](const TextLayout& l) {
        return l.widest_ <= boxW + kFitSlack && (l.lines_.size() <= 1 || l.blockHeight_ <= boxH + kFitSlack);
    };
    std::size_t lo = 0, hi = total;
    while (lo < hi) {
        std::size_t mid = (lo + hi + 1) / 2;
        if (fits(prefix(mid)))
            lo = mid;
        else
            hi = mid - 1;
    }
    TextLayout best = prefix(lo);
    best.ellipsized_ = true;
    return best;
}

void TextLayout::avoidLoneLastCharacter(std::size_t firstLine, std::size_t paragraphEnd, float wrapWidth) {
    // A paragraph that ends in a line of one character takes the previous line's last breakable piece
    // down with it, when that still fits and leaves the previous line more than one character.
    if (lines_.size() < firstLine + 2) return;
    LaidLine& last = lines_.back();
    LaidLine& before = lines_[lines_.size() - 2];
    std::size_t shown = paragraphEnd;
    while (shown > last.begin && LineBreak::isSpace(text_[shown - 1])) --shown;
    float width = 0;
    for (std::size_t i = last.begin; i < shown; ++i) width += glyphs_[i].advance;
    // Its closing marks do not count: "七。" is one character.
    while (shown > last.begin && LineBreak::isNoStart(text_[shown - 1])) --shown;
    // Nor does a two-character word stand alone ("助战", "下吧!", "升4%": a character and its figure): it
    // takes one piece of company, and the line before keeps more than two characters.
    const bool pair = shown > last.begin + 1 && LineBreak::isWide(text_[last.begin]) &&
                      ((shown == last.begin + 2 && LineBreak::isWide(text_[last.begin + 1])) ||
                       std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(last.begin + 1),
                                   text_.begin() + static_cast<std::ptrdiff_t>(shown), isFigure));
    if (shown != last.begin + 1 && !pair) return;
    for (std::size_t b = last.begin - 1; b > before.begin + (pair ? 2 : 1); --b) {
        width += glyphs_[b].advance;
        if (width > wrapWidth + kFitSlack) return;
        if (!LineBreak::allowedAt(text_, b)) continue;
        before.end = b;
        last.begin = b;
        return;
    }
}

void TextLayout::place(const TextRuns& runs, const TextFormat& format, float width, float height, float scale,
                       FontResolver& fonts) {
    scale_ = scale;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        text_ += runs[r].text;
        runOf_.insert(runOf_.end(), runs[r].text.size(), r);
    }
    const std::size_t n = text_.size();
    const TextStyle& baseStyle = format.style;
    auto styleOf = [&](std::size_t i) -> const TextStyle& { return runs[runOf_[i]].style; };

    // Faces and advances.
    std::vector<FontFace*> primary(runs.size(), nullptr);
    for (std::size_t r = 0; r < runs.size(); ++r) primary[r] = fonts.face(runs[r].style.font, runs[r].style.bold);
    glyphs_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TextStyle& style = styleOf(i);
        LaidGlyph& g = glyphs_[i];
        g.c = text_[i];
        g.size = style.size * scale;
        g.bold = style.bold;
        g.italic = style.italic;
        g.color = style.color;
        if (g.c == U'\n') continue;
        char32_t shape = g.c == U'\t' || g.c == U'\u00A0' ? U' ' : g.c;
        FontFace* face = primary[runOf_[i]];
        if (!face || !face->hasGlyph(shape)) {
            FontFace* other = fonts.fallback(shape, style.bold);
            face = other && other->hasGlyph(shape) ? other : nullptr;
        }
        if (!face) continue;
        g.face = face;
        g.advance = face->advance(shape, g.size, g.bold) * (g.c == U'\t' ? 4.0f : 1.0f);
        if (g.bold && face->fakesBold()) g.advance += boldExtra(g.size);
        if (i > 0) {
            LaidGlyph& prev = glyphs_[i - 1];
            if (prev.face == face && prev.size == g.size) prev.advance += face->kerning(prev.c, g.c, g.size);
        }
    }

    // Lines.
    const float wrapWidth = format.wordWrap && width > 0 ? width : kUnbounded;
    auto addLine = [&](std::size_t begin, std::size_t end) { lines_.push_back({begin, end}); };
    std::size_t p = 0;
    for (;;) {
        std::size_t q = p;
        while (q < n && text_[q] != U'\n') ++q;
        std::size_t start = p;
        const std::size_t firstLine = lines_.size();
        // A label of a few characters, a text of one short line, is a word: it never breaks inside itself.
        // So is a figure of any length (a purse of eight digits, "1,250/3000"): too wide, it is set smaller.
        const auto from = text_.begin() + static_cast<std::ptrdiff_t>(p);
        const auto to = text_.begin() + static_cast<std::ptrdiff_t>(q);
        const bool figure = q > p && std::all_of(from, to, isFigure);
        const bool label = p == 0 && q == n && (n <= kShortLabel || figure) &&
                           std::none_of(from, to, [](char32_t c) { return LineBreak::isSpace(c); });
        float labelWidth = 0;
        for (std::size_t i = p; label && i < q; ++i) labelWidth += glyphs_[i].advance;
        // A figure keeps to its box even where the box does not wrap.
        const float fitWidth = figure && width > 0 ? width : wrapWidth;
        if (label && labelWidth > fitWidth + kFitSlack) labelOverflow_ = true;
        while (!label) {
            float x = 0;
            std::size_t brk = std::string::npos;
            // The last break after a blank, and how far along the line it stands: blanks part the items of
            // a list ("金币x8000 战术点x15"), which break there rather than inside an item when the line
            // is at least half full by then.
            std::size_t blankBrk = std::string::npos;
            float blankX = 0;
            // Likewise the last break after a clause's stop or comma: a line does not end in the first few
            // characters of the next clause ("确定分" / "解吗？"), which go down with the rest of it.
            std::size_t clauseBrk = std::string::npos;
            float clauseX = 0;
            std::size_t cut = q;
            for (std::size_t i = start; i < q; ++i) {
                if (i > start && LineBreak::allowedAt(text_, i)) {
                    brk = i;
                    if (LineBreak::isSpace(text_[i - 1])) blankBrk = i, blankX = x;
                    if (isClauseEnd(text_[i - 1])) clauseBrk = i, clauseX = x;
                }
                if (i > start && !LineBreak::isSpace(text_[i]) && x + glyphs_[i].advance > wrapWidth + kFitSlack) {
                    if (blankBrk != std::string::npos && blankBrk != brk && blankX >= wrapWidth / 2) {
                        cut = blankBrk;
                    } else if (clauseBrk != std::string::npos && brk != std::string::npos && clauseBrk != brk &&
                               brk - clauseBrk <= kClauseHead && clauseX >= wrapWidth / 2) {
                        cut = clauseBrk;
                    } else if (brk != std::string::npos) {
                        cut = brk;
                    } else {
                        // One word wider than the box: cut inside it, still keeping punctuation with its word.
                        auto bad = [&](std::size_t at) {
                            return at < q && (LineBreak::isNoStart(text_[at]) || LineBreak::isNoEnd(text_[at - 1]));
                        };
                        cut = i;
                        while (cut > start + 1 && bad(cut)) --cut;
                        // Nothing earlier will do: let the punctuation hang past the edge instead.
                        if (bad(cut)) {
                            cut = i;
                            while (bad(cut)) ++cut;
                        }
                    }
                    break;
                }
                x += glyphs_[i].advance;
            }
            if (cut >= q) break;
            addLine(start, cut);
            start = cut;
        }
        addLine(start, q < n ? q + 1 : q);
        avoidLoneLastCharacter(firstLine, q, wrapWidth);
        if (q >= n) break;
        p = q + 1;
    }

    // Heights and widths. A line is as tall as the tallest face of the runs on it.
    std::vector<FontMetrics> runMetrics(runs.size());
    for (std::size_t r = 0; r < runs.size(); ++r)
        if (primary[r]) runMetrics[r] = primary[r]->metrics(runs[r].style.size * scale);
    FontMetrics baseMetrics;
    if (runs.empty()) {
        if (FontFace* face = fonts.face(baseStyle.font, baseStyle.bold))
            baseMetrics = face->metrics(baseStyle.size * scale);
    }
    for (LaidLine& line : lines_) {
        float ascent = 0, descent = 0;
        auto take = [&](const FontMetrics& m) {
            ascent = std::max(ascent, m.ascent);
            descent = std::max(descent, m.descent);
        };
        std::size_t lastRun = std::string::npos;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (runOf_[i] == lastRun) continue;
            lastRun = runOf_[i];
            take(runMetrics[lastRun]);
        }
        if (line.begin == line.end) take(n > 0 ? runMetrics[runOf_[n - 1]] : baseMetrics);
        line.baseline = ascent;
        line.height = ascent + descent;
        std::size_t last = line.end;
        while (last > line.begin && (text_[last - 1] == U'\n' || LineBreak::isSpace(text_[last - 1]))) --last;
        for (std::size_t i = line.begin; i < last; ++i) line.width += glyphs_[i].advance;
    }

    // Lines that do not fit the box's height are left out, all but the first.
    const float leading = format.leading * scale;
    std::size_t shown = lines_.size();
    float total = 0;
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        float next = total + (l > 0 ? leading : 0) + lines_[l].height;
        if (!format.autoScale && height > 0 && l > 0 && next > height + kFitSlack) {
            shown = l;
            break;
        }
        total = next;
    }
    // Shrink-to-fit measures the whole text, so that it keeps shrinking until every line is in.
    blockHeight_ = total;
    for (const LaidLine& line : lines_) widest_ = std::max(widest_, line.width);
    truncated_ = shown < lines_.size();
    lines_.resize(shown);

    // Placing.
    const float boxW = width > 0 ? width : widest_;
    float y = 0;
    if (height > 0 && format.vAlign != VAlign::Top) {
        float free = height - blockHeight_;
        y = format.vAlign == VAlign::Center ? free / 2 : free;
    }
    y = std::round(y);
    bounds_ = {};
    bool first = true;
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        LaidLine& line = lines_[l];
        if (l > 0) y += leading;
        line.top = y;
        line.baseline = std::round(y + line.baseline);
        y += line.height;
        switch (format.hAlign) {
            case HAlign::Left: line.x = 0; break;
            case HAlign::Center: line.x = (boxW - line.width) / 2; break;
            case HAlign::Right: line.x = boxW - line.width; break;
        }
        float x = line.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            glyphs_[i].x = x;
            glyphs_[i].baseline = line.baseline;
            glyphs_[i].line = static_cast<int>(l);
            x += glyphs_[i].advance;
        }
        if (line.width > 0 || lines_.size() == 1) {
            TextBox box{line.x, line.top, line.width, line.height};
            if (first) {
                bounds_ = box;
                first = false;
            } else {
                float x1 = std::max(bounds_.x + bounds_.width, box.x + box.width);
                float y1 = std::max(bounds_.y + bounds_.height, box.y + box.height);
                bounds_.x = std::min(bounds_.x, box.x);
                bounds_.y = std::min(bounds_.y, box.y);
                bounds_.width = x1 - bounds_.x;
                bounds_.height = y1 - bounds_.y;
            }
        }
    }

    // Underlines and link areas, one piece per line and style change.
    for (const LaidLine& line : lines_) {
        std::size_t i = line.begin;
        while (i < line.end) {
            const TextStyle& style = styleOf(i);
            std::size_t j = i + 1;
            while (j < line.end && styleOf(j).underline == style.underline && styleOf(j).link == style.link &&
                   styleOf(j).color == style.color)
                ++j;
            std::size_t last = j;
            while (last > i && (text_[last - 1] == U'\n' || LineBreak::isSpace(text_[last - 1]))) --last;
            if (last > i) {
                float x0 = glyphs_[i].x;
                float x1 = glyphs_[last - 1].x + glyphs_[last - 1].advance;
                if (style.underline) {
                    float size = style.size * scale;
                    float thickness = std::max(1.0f, std::round(size / 16.0f));
                    underlines_.push_back({x0, x1, line.baseline + std::round(size * 0.12f), thickness, style.color});
                }
                if (!style.link.empty()) links_.push_back({x0, line.top, x1, line.top + line.height, style.link});
            }
            i = j;
        }
    }
}

std::size_t TextLayout::lineOf(std::size_t index) const {
    if (lines_.empty()) return 0;
    // A caret at a soft break belongs to the start of the next line.
    for (std::size_t l = 0; l < lines_.size(); ++l)
        if (index < lines_[l].end || l + 1 == lines_.size()) return l;
    return lines_.size() - 1;
}

Caret TextLayout::caret(std::size_t index) const {
    if (lines_.empty()) return {};
    index = std::min(index, text_.size());
    const LaidLine& line = lines_[lineOf(index)];
    float x = line.x;
    if (index < line.end && index >= line.begin) {
        x = glyphs_[index].x;
    } else if (line.end > line.begin) {
        const LaidGlyph& last = glyphs_[line.end - 1];
        x = last.c == U'\n' ? last.x : last.x + last.advance;
    }
    return {x, line.top, line.height};
}

std::size_t TextLayout::indexAt(float x, float y) const {
    if (lines_.empty()) return 0;
    std::size_t l = 0;
    while (l + 1 < lines_.size() && y >= lines_[l + 1].top) ++l;
    const LaidLine& line = lines_[l];
    std::size_t end = line.end;
    bool lastLine = l + 1 == lines_.size();
    if (end > line.begin && (text_[end - 1] == U'\n' || !lastLine)) --end;  // the caret stays on this line
    for (std::size_t i = line.begin; i < end; ++i) {
        if (x < glyphs_[i].x + glyphs_[i].advance / 2) return i;
    }
    return end;
}

const std::string* TextLayout::linkAt(float x, float y) const {
    for (const LinkArea& area : links_)
        if (x >= area.x0 && x < area.x1 && y >= area.y0 && y < area.y1) return &area.href;
    return nullptr;
}

}  // namespace dugout
