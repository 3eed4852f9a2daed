/*
 * Turns marked-up or plain UTF-8 text into a list of styled runs. The parser walks the source from
 * left to right, hands the text before each '<' to the builder, and lets the tag reader decide
 * whether that bracket opens a tag or is itself text. A stack of open elements holds the complete
 * style inside each one, so closing an element simply uncovers the style beneath it. Markup that
 * cannot be read falls back to literal text or to the enclosing style instead of failing the
 * parse.
 */
#include "platform/text/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/Utf8.h"

namespace dugout {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for negative values, which the bytes of a
    // multi-byte UTF-8 character become where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attributes;  // names in lower case

    // `key` must be given in lower case. The first of several equal names wins, and an absent
    // attribute stays distinct from one with an empty value.
    std::optional<std::string> attribute(std::string_view key) const {
        for (const auto& [k, v] : attributes)
            if (k == key) return v;
        return std::nullopt;
    }
};

// Reads the tag in `body` (the text between '<' and '>'), or nothing when it is not a tag.
std::optional<Tag> readTag(std::string_view body) {
    Tag tag;
    std::size_t i = 0;
    if (i < body.size() && body[i] == '/') {
        tag.closing = true;
        ++i;
    }
    std::size_t start = i;
    while (i < body.size() && isNameChar(body[i])) ++i;
    // The name must follow '<' or '</' directly, so "< b>", "<>" and "<!--" are not tags.
    if (i == start) return std::nullopt;
    tag.name = lower(body.substr(start, i - start));
    // Each pass moves `i` on: a key takes at least one character, and a stray '=' is swallowed as
    // an empty key with its value. That is what ends the loop.
    for (;;) {
        while (i < body.size() && (std::isspace(static_cast<unsigned char>(body[i])) || body[i] == '/')) ++i;
        if (i >= body.size()) break;
        start = i;
        while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        std::string key = lower(body.substr(start, i - start));
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                // A quoted value may hold spaces and the other kind of quote. Without its closing
                // quote it runs to the end of the tag.
                char quote = body[i++];
                start = i;
                while (i < body.size() && body[i] != quote) ++i;
                value = std::string(body.substr(start, i - start));
                if (i < body.size()) ++i;
            } else {
                start = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
                value = std::string(body.substr(start, i - start));
            }
        }
        // A name without '=' is kept with an empty value; a value without a name is dropped.
        if (!key.empty()) tag.attributes.emplace_back(std::move(key), std::move(value));
    }
    return tag;
}

std::optional<std::uint32_t> parseColor(std::string_view s) {
    if (!s.empty() && s.front() == '#')
        s.remove_prefix(1);
    else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        s.remove_prefix(2);
    // Six digits at most keep the value within 0xRRGGBB. Shorter ones are read as a plain number,
    // so "#FF" is 0x0000FF.
    if (s.empty() || s.size() > 6) return std::nullopt;
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
    // Every character must have been used, so "12G" is no colour rather than 0x12.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// With a current size of 24, "+2" gives 26, "-4" gives 20 and "18" gives 18. The result is at
// least 1.
std::optional<float> parseSize(std::string_view s, float current) {
    int sign = 0;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        sign = s.front() == '+' ? 1 : -1;
        // std::from_chars does not take a leading '+', so the sign is removed here and applied
        // afterwards.
        s.remove_prefix(1);
    }
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Digits may be followed by other characters: "12px" is 12.
    if (ec != std::errc() || end == s.data() || value > 1000) return std::nullopt;
    float size = sign == 0 ? static_cast<float>(value) : current + static_cast<float>(sign * value);
    return std::max(1.0f, size);
}

// The character an entity stands for; `body` is the text between '&' and ';'.
std::optional<char32_t> entity(std::string_view body) {
    static const std::pair<std::string_view, char32_t> named[] = {
        {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'},
    };
    for (const auto& [name, c] : named)
        if (body == name) return c;
    // Two characters are needed so that body[0] still exists once the '#' is removed.
    if (body.size() < 2 || body[0] != '#') return std::nullopt;
    int base = 10;
    body.remove_prefix(1);
    if (body[0] == 'x' || body[0] == 'X') {
        base = 16;
        body.remove_prefix(1);
    }
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value, base);
    if (ec != std::errc() || end != body.data() + body.size() || body.empty()) return std::nullopt;
    // Numbers that are no Unicode character (zero, surrogates, beyond 0x10FFFF) become the
    // replacement character. One too large for 32 bits has already failed above and stays as text.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return U'\uFFFD';
    return static_cast<char32_t>(value);
}

// Writes into the caller's runs, which must outlive it.
class Builder {
public:
    explicit Builder(TextRuns& runs) : runs_(runs) {}

    void append(std::u32string_view text, const TextStyle& style) {
        if (text.empty()) return;
        // Neighbours of equal style share a run: "a<b></b>b" gives one run, not two.
        if (runs_.empty() || !(runs_.back().style == style)) runs_.push_back({std::u32string(), style});
        runs_.back().text.append(text);
    }

    // Appends text with its line breaks normalised, and entities read when `entities` is set.
    void appendSource(std::string_view source, const TextStyle& style, bool entities) {
        // Gathered as bytes and decoded in one go, so that multi-byte characters copied a byte at
        // a time stay whole.
        std::string bytes;
        bytes.reserve(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) {
            char c = source[i];
            if (c == '\r') {
                bytes.push_back('\n');
                if (i + 1 < source.size() && source[i + 1] == '\n') ++i;
            } else if (c == '&' && entities) {
                std::size_t semi = source.find(';', i + 1);
                std::optional<char32_t> e;
                // The limit leaves room for nine characters before the ';', enough for "#x10FFFF"
                // and its like. It also keeps a lone '&' from pairing with a distant semicolon.
                if (semi != std::string_view::npos && semi - i <= 10) e = entity(source.substr(i + 1, semi - i - 1));
                if (e) {
                    bytes += utf8::encode(*e);
                    i = semi;
                } else {
                    // Only the '&' is written here; what follows it is read as ordinary text, so
                    // "&foo;" comes out unchanged.
                    bytes.push_back('&');
                }
            } else {
                bytes.push_back(c);
            }
        }
        append(utf8::decode(bytes), style);
    }

private:
    TextRuns& runs_;
};

}  // namespace

TextRuns HtmlText::plain(std::string_view text, const TextStyle& base) {
    TextRuns runs;
    Builder(runs).appendSource(text, base, false);
    return runs;
}

TextRuns HtmlText::parse(std::string_view html, const TextStyle& base) {
    TextRuns runs;
    Builder out(runs);
    struct Open {
        std::string name;
        TextStyle style;  // the style inside the element
    };
    // Innermost element last.
    std::vector<Open> open;
    auto current = [&]() -> const TextStyle& { return open.empty() ? base : open.back().style; };

    std::size_t i = 0;
    while (i < html.size()) {
        std::size_t lt = html.find('<', i);
        if (lt == std::string_view::npos) lt = html.size();
        std::size_t gt = lt < html.size() ? html.find('>', lt + 1) : std::string_view::npos;
        std::optional<Tag> tag;
        if (gt != std::string_view::npos) tag = readTag(html.substr(lt + 1, gt - lt - 1));
        // In "a < b <b>c" the first '<' reaches as far as the '>' of the real tag, and " b <b" is
        // no tag. So "a < " goes out as text and the search resumes just after that '<', where it
        // finds "<b>".
        if (lt < html.size() && !tag) {
            // Not a tag: the '<' is text.
            out.appendSource(html.substr(i, lt + 1 - i), current(), true);
            i = lt + 1;
            continue;
        }
        out.appendSource(html.substr(i, lt - i), current(), true);
        if (lt >= html.size()) break;
        i = gt + 1;

        const std::string& name = tag->name;
        // Tested before the closing case, so "<br>", "<br/>" and "</br>" all break the line, and
        // none is left open.
        if (name == "br") {
            out.append(U"\n", current());
            continue;
        }
        if (tag->closing) {
            auto it = std::find_if(open.rbegin(), open.rend(), [&](const Open& o) { return o.name == name; });
            if (it == open.rend()) continue;
            // Closes the innermost element of that name and everything opened inside it: in
            // "<b><i>x</b>y" the "y" is neither bold nor italic. The base() of the next reverse
            // position points at the found element itself.
            open.erase(std::next(it).base(), open.end());
            if (name == "p") out.append(U"\n", current());
            continue;
        }
        // A copy, because current() refers into `open`, which grows below.
        TextStyle style = current();
        if (name == "b") {
            style.bold = true;
        } else if (name == "i") {
            style.italic = true;
        } else if (name == "u") {
            style.underline = true;
        } else if (name == "a") {
            style.link = tag->attribute("href").value_or("");
        } else if (name == "font") {
            if (auto c = tag->attribute("color")) style.color = parseColor(*c).value_or(style.color);
            // Relative sizes add up when nested: two "+2" inside 24 give 28. A size or colour that
            // cannot be read leaves the enclosing one.
            if (auto s = tag->attribute("size")) style.size = parseSize(*s, style.size).value_or(style.size);
            if (auto f = tag->attribute("face")) style.font = *f;
        }
        // Any other element (a <p>, or one we do not know) keeps the style it is in.
        open.push_back({name, style});
    }
    return runs;
}

}  // namespace dugout
