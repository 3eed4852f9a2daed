#include "platform/text/LineBreak.h"

#include <algorithm>
#include <iterator>
#include <string_view>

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

// Words of the game's own texts that a break between any two ideographs would split, and that no rule
// without a word list can tell from two words side by side: "去炫耀一 / 下吧" and "比赛中出 / 场助战" end like
// "一下 / 吧" and "出场 / 助战". Each is one word wherever it stands in these texts.
constexpr std::u32string_view kWords[] = {
    U"出场", U"助战",   U"一下", U"节奏", U"提升", U"碎片", U"巡回赛",   U"以上", U"加时赛", U"下半场", U"免费",
    U"候选", U"罚球点", U"站上", U"熟悉", U"金币", U"立即", U"所向披靡", U"所需", U"多倍",   U"返利",   U"按钮",
};

// A name written in characters for its sounds parts its names with a middle dot ("卢卡·卡特图德"): it breaks
// after the dot, not inside a name, which is read by its sounds and cannot be told apart once split.
constexpr std::size_t kNamePart = 4;  // characters of a name that hold together on either side of the dot

bool isIdeograph(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

bool isNameDot(char32_t c) {
    return c == U'\u00B7' || c == U'\u30FB' || c == U'\u2022';
}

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

bool LineBreak::splitsWord(const std::u32string& text, std::size_t at) {
    const std::u32string_view all(text);
    for (std::u32string_view word : kWords) {
        for (std::size_t k = 1; k < word.size(); ++k) {
            if (at >= k && at - k + word.size() <= all.size() && all.substr(at - k, word.size()) == word) return true;
        }
    }
    return false;
}

bool LineBreak::splitsName(const std::u32string& text, std::size_t at) {
    if (at == 0 || at >= text.size() || !isIdeograph(text[at - 1]) || !isIdeograph(text[at])) return false;
    // A dot a few ideographs before the break: the name after it is cut.
    for (std::size_t seen = 1; seen < kNamePart && seen < at; ++seen) {
        const char32_t c = text[at - 1 - seen];
        if (isNameDot(c)) return true;
        if (!isIdeograph(c)) break;
    }
    // A dot a few ideographs after it: the name before it is cut.
    for (std::size_t seen = 1; seen < kNamePart && at + seen < text.size(); ++seen) {
        const char32_t c = text[at + seen];
        if (isNameDot(c)) return true;
        if (!isIdeograph(c)) break;
    }
    return false;
}

bool LineBreak::allowedAt(const std::u32string& text, std::size_t at) {
    if (at == 0 || at >= text.size()) return false;
    if (!allowed(text[at - 1], text[at])) return false;
    // An ordinal holds together from its 第 to the word after its numerals: "第" / "一层" and "第一" / "层"
    // both leave half a name at a line's end.
    if (text[at - 1] == U'第' && isNumeral(text[at])) return false;
    if (splitsWord(text, at) || splitsName(text, at)) return false;
    std::size_t first = at;
    while (first > 0 && isNumeral(text[first - 1])) --first;
    return first == at || first == 0 || text[first - 1] != U'第';
}

}  // namespace dugout
