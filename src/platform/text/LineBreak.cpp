#include "platform/text/LineBreak.h"

#include <algorithm>
#include <iterator>

namespace dugout {
namespace {

constexpr char32_t kNoStart[] = {
    U'!',      U'%',      U')',      U',',      U'.',      U':',      U';',      U'?',      U']',
    U'}',      U'\u00B0', U'\u00B7', U'\u2019', U'\u201D', U'\u2022', U'\u2026', U'\u2030', U'\u2032',
    U'\u2033', U'\u3001', U'\u3002', U'\u3005', U'\u3009', U'\u300B', U'\u300D', U'\u300F', U'\u3011',
    U'\u3015', U'\u3017', U'\u3019', U'\u301B', U'\u301E', U'\u30FC', U'\uFE50', U'\uFE51', U'\uFE52',
    U'\uFE54', U'\uFE55', U'\uFE56', U'\uFE57', U'\uFF01', U'\uFF05', U'\uFF09', U'\uFF0C', U'\uFF0E',
    U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF3D', U'\uFF5D', U'\uFF5E', U'\uFF63',
};
constexpr char32_t kNoEnd[] = {
    U'$',      U'(',      U'[',      U'{',      U'\u00A3', U'\u00A5', U'\u2018', U'\u201C', U'\u3008',
    U'\u300A', U'\u300C', U'\u300E', U'\u3010', U'\u3014', U'\u3016', U'\u3018', U'\u301A', U'\u301D',
    U'\uFF04', U'\uFF08', U'\uFF3B', U'\uFF5B', U'\uFF62', U'\uFFE1', U'\uFFE5',
};

static_assert(std::ranges::is_sorted(kNoStart) && std::ranges::is_sorted(kNoEnd), "binary search needs order");

template <std::size_t N>
bool contains(const char32_t (&table)[N], char32_t c) {
    return std::binary_search(std::begin(table), std::end(table), c);
}

}  // namespace

bool LineBreak::isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

bool LineBreak::isNoStart(char32_t c) {
    return contains(kNoStart, c);
}

bool LineBreak::isNoEnd(char32_t c) {
    return contains(kNoEnd, c);
}

bool LineBreak::isWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||    // radicals, CJK punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||    // hangul
           (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||    // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||    // full-width forms
           (c >= 0x1F300 && c <= 0x1FAFF) ||  // pictographs
           (c >= 0x20000 && c <= 0x3FFFF);    // further ideographs
}

bool LineBreak::allowed(char32_t before, char32_t after) {
    if (isSpace(after)) return false;  // spaces stay at the end of the line they follow
    if (isNoStart(after) || isNoEnd(before)) return false;
    if (isSpace(before)) return true;
    return isWide(before) || isWide(after);
}

bool LineBreak::isNumeral(char32_t c) {
    switch (c) {
        case U'零':
        case U'〇':
        case U'一':
        case U'二':
        case U'两':
        case U'三':
        case U'四':
        case U'五':
        case U'六':
        case U'七':
        case U'八':
        case U'九':
        case U'十':
        case U'百':
        case U'千':
        case U'万': return true;
        default: return (c >= U'0' && c <= U'9') || (c >= U'\uFF10' && c <= U'\uFF19');
    }
}

bool LineBreak::allowedAt(const std::u32string& text, std::size_t at) {
    if (at == 0 || at >= text.size()) return false;
    if (!allowed(text[at - 1], text[at])) return false;
    // An ordinal holds together from its 第 to the word after its numerals: "第" / "一层" and "第一" / "层"
    // both leave half a name at a line's end.
    if (text[at - 1] == U'第' && isNumeral(text[at])) return false;
    std::size_t first = at;
    while (first > 0 && isNumeral(text[first - 1])) --first;
    return first == at || first == 0 || text[first - 1] != U'第';
}

}  // namespace dugout
