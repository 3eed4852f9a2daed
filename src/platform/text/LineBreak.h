// Where a line may be broken, with the rules of Chinese typesetting: between any two ideographs, after
// spaces, never inside a Latin word or number, never so that a line starts with closing punctuation
// (，。！？ and the like) or ends with opening punctuation (（《「 and the like), and never inside an ordinal
// ("第一层", "第12名": 第, its numerals and the word they count are one word), nor inside one of the few words
// of the game's texts that read as two once split ("出场", "一下"), nor inside a name parted by a middle dot
// ("卢卡·卡特图德" breaks after its dot).
#pragma once

#include <cstddef>
#include <string>

namespace dugout {

class LineBreak {
public:
    static bool isSpace(char32_t c);
    // Characters that may not begin a line: closing brackets and quotes, stops, commas, iteration marks.
    static bool isNoStart(char32_t c);
    // Characters that may not end a line: opening brackets and quotes.
    static bool isNoEnd(char32_t c);
    // Ideographs, kana, hangul and full-width forms: a line may break on either side of one.
    static bool isWide(char32_t c);
    // Whether a line may break between `before` and `after`.
    static bool allowed(char32_t before, char32_t after);
    // Whether a line may break before `text[at]`, the characters around it considered.
    static bool allowedAt(const std::u32string& text, std::size_t at);
    // Whether a break before `text[at]` falls inside one of those words.
    static bool splitsWord(const std::u32string& text, std::size_t at);
    // Whether a break before `text[at]` falls inside a name next to a middle dot.
    static bool splitsName(const std::u32string& text, std::size_t at);
    // Chinese numerals and digits, half- and full-width.
    static bool isNumeral(char32_t c);
};

}  // namespace dugout
