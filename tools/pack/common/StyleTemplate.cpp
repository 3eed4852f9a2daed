/*
 * Turns the text of an SVG style into literal and placeholder pieces, then fills those pieces in
 * for one texture at a time. parse() reads the declaring comment first, because the body is
 * checked against the declared names, and leaves the parameters, picks and segments that the const
 * methods later read. instantiate() asks values() for one text value per parameter and walks the
 * segments in order, appending literal text, escaped values, icon outlines, mixed colours or
 * worked-out numbers. Mistakes in the drawing are reported at the style file, mistakes in a
 * texture's arguments at the manifest line.
 */
#include "StyleTemplate.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include "Expression.h"
#include "IconFont.h"
#include "SourceError.h"

namespace dugout::pack {
namespace {

// Separates a plain name, whose value is inserted as text, from anything that must be taken apart
// or calculated: "top" passes, "2r", "w-1" and the empty string do not.
bool isIdentifier(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Empty pieces are kept and at least one piece always comes back, so "a||b" gives three choices
// and a choice count can't be zero when values() divides by it.
std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == by) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The whole text must be consumed, so "12px" is no number and neither is an infinity or NaN;
// instantiate() then tries such a value as an expression.
std::optional<double> asNumber(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Reads two hex digits per channel: "#5fd35f" gives 95, 211, 95. On false, rgb may be partly
// written, so use it only after true.
bool parseColour(const std::string& s, int rgb[3]) {
    if (s.size() != 7 || s[0] != '#') return false;
    for (int i = 0; i < 3; ++i) {
        char* end = nullptr;
        std::string part = s.substr(1 + 2 * i, 2);
        long v = std::strtol(part.c_str(), &end, 16);
        if (end != part.c_str() + 2) return false;
        rgb[i] = static_cast<int>(v);
    }
    return true;
}

// A bijection of [0, n) so that neighbouring keys get unlike mixes; 104729 is a prime above every choice count.
uint64_t scramble(uint64_t key, uint64_t n) {
    // Reducing the key before multiplying keeps the product small for huge keys. With n = 6, keys
    // 0, 1, 2, 3, 4, 5 become 1, 0, 5, 4, 3, 2.
    return (key % n * 104729u + 7u) % n;
}

}  // namespace

// Reads the input once and writes to a separate string, so the ampersand of an entity just written
// isn't escaped again.
std::string xmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

StyleTemplate StyleTemplate::parse(const std::string& file, const std::string& text) {
    StyleTemplate st;
    st.file_ = file;
    // The three built-in names are registered like declared ones, so placeholders may use them and
    // a style that declares one of them fails as declared twice. values() fills them from the
    // texture.
    st.params_["w"] = {"", false};
    st.params_["h"] = {"", false};
    st.params_["name"] = {"", false};

    size_t open = text.find("<!--");
    size_t svg = text.find("<svg");
    if (svg == std::string::npos) throw SourceError(file, 0, "no <svg> element");
    if (open == std::string::npos || open > svg)
        throw SourceError(file, 1, "a style opens with a comment declaring it");
    size_t close = text.find("-->", open);
    if (close == std::string::npos) throw SourceError(file, 1, "unclosed comment");

    auto lineAt = [&](size_t offset) {
        int n = 1;
        for (size_t i = 0; i < offset && i < text.size(); ++i)
            if (text[i] == '\n') ++n;
        return n;
    };

    // Declarations.
    int line = lineAt(open);
    // The first piece is the rest of the line holding the comment's opening, which is why the
    // count starts at that line. Lines that don't begin with @ are skipped as prose but still
    // counted.
    for (const auto& raw : split(text.substr(open + 4, close - open - 4), '\n')) {
        std::string l = trim(raw);
        if (l.rfind("@param", 0) == 0 || l.rfind("@pick", 0) == 0 || l.rfind("@choose", 0) == 0) {
            bool choose = l.rfind("@choose", 0) == 0;
            bool pick = choose || l.rfind("@pick", 0) == 0;
            // 7, 5 and 6 are the lengths of "@choose", "@pick" and "@param". What remains is a
            // name and, after the first blank, its default or its key and choices.
            std::string rest = trim(l.substr(choose ? 7 : pick ? 5 : 6));
            size_t sp = rest.find_first_of(" \t");
            std::string name = rest.substr(0, sp);
            std::string after = sp == std::string::npos ? std::string() : trim(rest.substr(sp));
            if (!isIdentifier(name)) throw SourceError(file, line, "bad parameter name '" + name + "'");
            if (st.params_.count(name)) throw SourceError(file, line, "parameter '" + name + "' declared twice");
            if (pick) {
                size_t sp2 = after.find_first_of(" \t");
                if (sp2 == std::string::npos) throw SourceError(file, line, "@pick needs a key and choices a|b|c");
                Pick p{name, after.substr(0, sp2), split(trim(after.substr(sp2)), '|'), choose};
                // The key must be declared further up. It may be an earlier pick, since values()
                // settles the picks in this same order.
                if (!st.params_.count(p.key)) throw SourceError(file, line, "pick key '" + p.key + "' is not declared");
                st.picks_.push_back(p);
                // A pick is also a parameter, so placeholders and "@name" defaults can refer to
                // it.
                st.params_[name] = {"", false};
            } else {
                // "" declares an empty default; nothing at all makes the parameter required.
                if (after == "\"\"") {
                    st.params_[name] = {"", false};
                } else {
                    // The second field is the required flag: a declaration with nothing after the
                    // name must be given by the manifest line.
                    st.params_[name] = {after, after.empty()};
                }
            }
        } else if (l.rfind("@", 0) == 0) {
            throw SourceError(file, line, "unknown declaration '" + l.substr(0, l.find(' ')) + "'");
        }
        ++line;
    }

    // Body: everything after the declaring comment, cut at the placeholders.
    size_t at = close + 3;
    // Text before the declaring comment is dropped. "a{{w}}b" becomes the literal "a", the
    // placeholder "w" and the literal "b"; adjacent placeholders have an empty literal between
    // them, which adds nothing to the output.
    while (at < text.size()) {
        size_t ph = text.find("{{", at);
        if (ph == std::string::npos) {
            st.segments_.push_back({text.substr(at), false, 0});
            break;
        }
        st.segments_.push_back({text.substr(at, ph - at), false, 0});
        size_t end = text.find("}}", ph);
        if (end == std::string::npos) throw SourceError(file, lineAt(ph), "unclosed placeholder");
        Segment seg{trim(text.substr(ph + 2, end - ph - 2)), true, lineAt(ph)};
        if (seg.text.empty()) throw SourceError(file, seg.line, "empty placeholder");
        // A plain name must be declared; checking here finds the typo without a manifest line using the style.
        if (isIdentifier(seg.text) && !st.params_.count(seg.text))
            throw SourceError(file, seg.line, "unknown parameter '" + seg.text + "'");
        // Lets a caller learn before instantiating that an icon font is needed; a glyph
        // placeholder without one throws.
        if (seg.text.rfind("glyph:", 0) == 0) st.usesGlyphs_ = true;
        st.segments_.push_back(seg);
        at = end + 2;
    }
    return st;
}

// Later steps overwrite earlier ones: declared defaults, the texture's own size and name, the
// line's arguments, then picks, and last the defaults that point at another parameter. Moving that
// last step before the picks would copy an empty pick.
std::map<std::string, std::string> StyleTemplate::values(const TextureLine& t, const std::string& manifestFile) const {
    std::map<std::string, std::string> v;
    for (const auto& [k, p] : params_) v[k] = p.defaultValue;
    v["w"] = std::to_string(t.width);
    v["h"] = std::to_string(t.height);
    v["name"] = t.name;
    // Size and name come from the texture itself, so an argument for them is refused along with
    // undeclared names.
    for (const auto& [k, a] : t.args) {
        auto it = params_.find(k);
        if (it == params_.end() || k == "w" || k == "h" || k == "name")
            throw SourceError(manifestFile, t.line, "style '" + t.style + "' has no parameter '" + k + "'");
        v[k] = a;
    }
    // Only presence counts here: a required parameter given as empty text passes.
    for (const auto& [k, p] : params_)
        if (p.required && !t.args.count(k))
            throw SourceError(manifestFile, t.line, "style '" + t.style + "' needs argument '" + k + "'");

    // Picks, grouped by key: mixed-radix digits of the scrambled key. Chooses take the key as the index.
    std::map<std::string, uint64_t> product;
    // A key's first pick starts from 1, because a new map entry is 0 and would hold the product at
    // 0. Picks of three and two choices on one key give 6.
    for (const auto& p : picks_)
        if (!p.direct) product[p.key] = (product.count(p.key) ? product[p.key] : 1) * p.choices.size();
    std::map<std::string, uint64_t> rest;
    for (const auto& p : picks_) {
        // The key must already be a plain number at this point. An expression, or a default such
        // as "@other" that is copied only after this loop, is rejected.
        auto n = asNumber(v[p.key]);
        if (!n || *n < 0) throw SourceError(manifestFile, t.line, "pick key '" + p.key + "' must be a whole number");
        if (p.direct) {
            // Wraps round: role 4 with three choices takes index 1, the second.
            v[p.name] = p.choices[static_cast<uint64_t>(*n) % p.choices.size()];
            continue;
        }
        // Scrambled once per key; later picks on the key continue with what is left of the number.
        if (!rest.count(p.key)) rest[p.key] = scramble(static_cast<uint64_t>(*n), product[p.key]);
        // The reference matters: the division below must change the stored rest, or picks of equal
        // size on one key would move in step. For key 2 with three and two choices the scrambled
        // number is 5: 5 % 3 takes the third choice, 5 / 3 leaves 1, and that takes the second of
        // two.
        uint64_t& r = rest[p.key];
        v[p.name] = p.choices[r % p.choices.size()];
        r /= p.choices.size();
    }
    // A default "@other" takes the value of another parameter, often a pick: "the id's colour unless given".
    for (const auto& [k, p] : params_) {
        // A given argument wins even when it begins with @, and a lone "@" is an ordinary default.
        if (t.args.count(k) || p.defaultValue.size() < 2 || p.defaultValue[0] != '@') continue;
        auto it = v.find(p.defaultValue.substr(1));
        if (it == v.end())
            throw SourceError(file_, 0, "parameter '" + k + "' defaults to unknown '" + p.defaultValue + "'");
        v[k] = it->second;
    }
    return v;
}

std::string StyleTemplate::instantiate(const TextureLine& t, const std::string& manifestFile,
                                       const IconFont* icons) const {
    auto v = values(t, manifestFile);
    // A value that is not a number may be an expression of other parameters (a pose angle of the frame number);
    // the depth guard stops a parameter that refers to itself.
    int depth = 0;
    // Captures itself by reference so that an expression can use parameters that are expressions
    // too. With frame = 2, "-40 + 33 * frame" comes out as 26.
    NumberLookup lookup = [&](std::string_view name) -> std::optional<double> {
        auto it = v.find(std::string(name));
        if (it == v.end()) return std::nullopt;
        if (auto n = asNumber(it->second)) return n;
        if (it->second.empty() || depth > 8) return std::nullopt;
        ++depth;
        std::optional<double> r;
        try {
            r = evaluate(it->second, lookup);
        } catch (const std::invalid_argument&) {
        }
        // Reached after a failed evaluation as well, since the exception is caught above, so the
        // depth is balanced for the next lookup.
        --depth;
        return r;
    };
    std::string out;
    for (const auto& seg : segments_) {
        if (!seg.placeholder) {
            out += seg.text;
            continue;
        }
        // Inserted as text, without calculation: a parameter holding "33 * frame" prints those
        // characters here and gives a number only inside an arithmetic placeholder. at() finds the
        // name because parse() checked it and values() fills every declared parameter.
        if (isIdentifier(seg.text)) {
            out += xmlEscape(v.at(seg.text));
            continue;
        }
        auto parts = split(seg.text, ':');
        if (parts.size() >= 2 && (parts[0] == "glyph" || parts[0] == "lighten" || parts[0] == "darken")) {
            // parse() checks only plain names, so an undeclared name after the colon is first
            // noticed here. Blanks around the colons count as part of the name.
            auto it = v.find(parts[1]);
            if (it == v.end()) throw SourceError(file_, seg.line, "unknown parameter '" + parts[1] + "'");
            if (parts[0] == "glyph") {
                if (!icons) throw SourceError(file_, seg.line, "no icon font loaded");
                auto d = icons->path(it->second);
                if (!d) throw SourceError(manifestFile, t.line, "unknown icon '" + it->second + "'");
                out += *d;
                continue;
            }
            int rgb[3];
            if (!parseColour(it->second, rgb))
                throw SourceError(manifestFile, t.line, "'" + parts[1] + "' must be a colour #rrggbb");
            // The amount is a number or an expression of the parameters ("0.42 - deep*0.16").
            double amount = 0.2;
            if (parts.size() > 2) {
                try {
                    amount = evaluate(parts[2], lookup);
                } catch (const std::invalid_argument& e) {
                    throw SourceError(manifestFile, t.line,
                                      "style '" + t.style + "' line " + std::to_string(seg.line) + ": " + e.what());
                }
            }
            char buf[8];
            int mixed[3];
            for (int i = 0; i < 3; ++i) {
                double target = parts[0] == "lighten" ? 255.0 : 0.0;
                // Moves the channel by the given share of its distance to white or black.
                // Lightening #5fd35f by 0.3 turns 95 into 143 and 211 into 224, giving #8fe08f.
                mixed[i] = static_cast<int>(std::lround(rgb[i] + (target - rgb[i]) * amount));
            }
            // Seven characters and the terminator fill buf exactly; amounts from 0 to 1 keep a
            // channel within two hex digits.
            std::snprintf(buf, sizeof buf, "#%02x%02x%02x", mixed[0], mixed[1], mixed[2]);
            out += buf;
            continue;
        }
        try {
            out += formatNumber(evaluate(seg.text, lookup));
        } catch (const std::invalid_argument& e) {
            // Reported at the manifest line, whose arguments supply the numbers, with the style's
            // own line inside the message.
            throw SourceError(manifestFile, t.line,
                              "style '" + t.style + "' line " + std::to_string(seg.line) + ": " + e.what());
        }
    }
    return out;
}

}  // namespace dugout::pack
