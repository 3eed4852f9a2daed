/*
 * Turns Value trees into the server's JSON text and reads such text back. Writing is one recursive
 * walk that appends to a single string. Reading has two layers: a tokenizer that looks at one
 * character at a time hands out tokens, and a recursive-descent decoder holds one token and builds
 * the Value from it. A syntax error in either layer is thrown as JSONParseError with the
 * tokenizer's position, and decode turns it into a failed Result. Types do not survive a round
 * trip, since a written number or boolean reads back as a string.
 */
#include "net/JSONUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace dugout {
namespace {

// Splits the code point into six-bit groups behind a lead byte that tells the length: U+20AC
// becomes E2 82 AC. Surrogates are not checked here; the string reader replaces them before it
// calls.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void writeString(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        // Where plain char is signed, the bytes of a UTF-8 sequence are negative and would pass
        // the control character test below.
        auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    out += fmt::format("\\u{:04x}", u);
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void writeValue(std::string& out, const Value& v) {
    switch (v.type()) {
        case Value::Type::Null: out += "null"; return;
        case Value::Type::Bool: out += v.asBool() ? "\"true\"" : "\"false\""; return;
        case Value::Type::Number:
        case Value::Type::Date:
            // An integer is printed from its int64, so that values beyond 2^53 keep digits that a
            // double would lose.
            if (v.isInteger()) {
                out += '"' + std::to_string(v.asInt64()) + '"';
            } else if (std::string text = v.asString(); text == "NaN" || text.ends_with("Infinity")) {
                out += "\"null\"";  // NaN and the infinities have no decimal form
            } else {
                out += '"' + JSONUtil::numberText(v.asNumber()) + '"';
            }
            return;
        case Value::Type::String: writeString(out, v.stringRef()); return;
        // Each byte becomes a quoted decimal number: the bytes 0 and 255 give ["0","255"].
        case Value::Type::Bytes: {
            out += '[';
            bool first = true;
            for (auto b : v.bytes()) {
                if (!first) out += ',';
                first = false;
                out += '"' + std::to_string(b) + '"';
            }
            out += ']';
            return;
        }
        case Value::Type::Array: {
            out += '[';
            bool first = true;
            for (const Value& e : v.elements()) {
                if (!first) out += ',';
                first = false;
                writeValue(out, e);
            }
            out += ']';
            return;
        }
        case Value::Type::Object: {
            out += '{';
            bool first = true;
            // Both passes below share `first` through this lambda, so the commas are right
            // whichever pass writes the first member.
            auto member = [&](const Value::Member& m) {
                if (!first) out += ',';
                first = false;
                writeString(out, m.key);
                out += ':';
                writeValue(out, m.value);
            };
            // Two passes move "rps" to the end and keep the order of the rest: rps, si, d goes out
            // as si, d, rps.
            for (const auto& m : v.members())
                if (m.key != "rps") member(m);
            for (const auto& m : v.members())
                if (m.key == "rps") member(m);
            out += '}';
            return;
        }
    }
}

class JSONEncoder {
public:
    // The whole text is built here; getString only hands it out.
    explicit JSONEncoder(const Value& value) { writeValue(text_, value); }
    const std::string& getString() const { return text_; }

private:
    std::string text_;
};

enum class JSONTokenType {
    UNKNOWN = -1,
    COMMA = 0,
    LEFT_BRACE = 1,
    RIGHT_BRACE = 2,
    LEFT_BRACKET = 3,
    RIGHT_BRACKET = 4,
    COLON = 6,
    TRUE = 7,
    FALSE = 8,
    NULL_ = 9,
    STRING = 10,
    NUMBER = 11,
};

struct JSONToken {
    JSONTokenType type = JSONTokenType::UNKNOWN;
    // What the token stands for as a value; for a string, the text with its escapes already
    // resolved.
    Value value;
    std::string text;  // how the token shows in error messages
};

// Keeps the current character in ch_ and the index after it in loc_, so ch_ is s_[loc_ - 1] until
// the end is passed. s_ is only a view: the caller's text must outlive the tokenizer.
class JSONTokenizer {
public:
    // Loads the first character at once, because the reading methods expect ch_ to be filled
    // already.
    explicit JSONTokenizer(std::string_view s) : s_(s) { next(); }

    [[noreturn]] void parseError(const std::string& message) const {
        // The exception takes its own copy of the input, since the viewed text may be gone by the
        // time the error is looked at.
        throw JSONParseError(message, static_cast<int>(loc_), std::string(s_));
    }

    // False at the end of the input.
    bool getNextToken(JSONToken& t) {
        skipIgnored();
        if (atEnd()) return false;
        switch (ch_) {
            case '{': return punct(t, JSONTokenType::LEFT_BRACE);
            case '}': return punct(t, JSONTokenType::RIGHT_BRACE);
            case '[': return punct(t, JSONTokenType::LEFT_BRACKET);
            case ']': return punct(t, JSONTokenType::RIGHT_BRACKET);
            case ',': return punct(t, JSONTokenType::COMMA);
            case ':': return punct(t, JSONTokenType::COLON);
            case 't': return word(t, "true", JSONTokenType::TRUE, Value(true));
            case 'f': return word(t, "false", JSONTokenType::FALSE, Value(false));
            case 'n': return word(t, "null", JSONTokenType::NULL_, Value());
            case '"': return string(t);
            default:
                // The minus sign is part of the number token, and number() insists on a digit
                // after it.
                if (ch_ == '-' || isDigit(ch_)) return number(t);
                parseError(fmt::format("Unexpected {} encountered", current()));
        }
    }

private:
    // loc_ equal to the size means that the last character is the current one and still to be
    // handled. Only a further next() passes the end. A NUL inside the input is told from the end
    // by this test, not by ch_.
    bool atEnd() const { return loc_ > s_.size(); }
    // The current character as messages show it: empty past the end, else its whole UTF-8 sequence.
    std::string_view current() const {
        if (atEnd() || loc_ == 0) return {};
        std::size_t at = loc_ - 1, n = 1;
        auto lead = static_cast<unsigned char>(s_[at]);
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        // A sequence cut short by the end of the input yields the bytes that are there.
        return s_.substr(at, std::min(n, s_.size() - at));
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    // Past the end ch_ becomes NUL, but loc_ still moves on, which is what makes atEnd() true.
    // Since NUL is no digit, the digit loops in number() stop there without a test of their own.
    void next() {
        ch_ = loc_ < s_.size() ? s_[loc_] : '\0';
        ++loc_;
    }

    bool punct(JSONToken& t, JSONTokenType type) {
        // ch_ has to be copied into the token before next() replaces it.
        t = JSONToken{type, Value(std::string(1, ch_)), std::string(1, ch_)};
        next();
        return true;
    }

    // Takes as many characters as the word has and compares afterwards, so that the message can
    // show what stood there: "trie" is reported as Expecting 'true' but found trie.
    bool word(JSONToken& t, std::string_view w, JSONTokenType type, Value v) {
        std::string read;
        for (std::size_t i = 0; i < w.size() && !atEnd(); ++i) {
            read += ch_;
            next();
        }
        if (read != w) parseError(fmt::format("Expecting '{}' but found {}", w, read));
        t = JSONToken{type, std::move(v), std::string(w)};
        return true;
    }

    // Resolves escapes into UTF-8 text. Each turn of the loop leaves ch_ on the last character it
    // used, and the next() at the bottom steps past it, so an escape must not step past its own
    // last character.
    bool string(JSONToken& t) {
        std::string out;
        next();
        while (ch_ != '"') {
            // The NUL at the end is not a quote, so without this test the loop would append it
            // forever.
            if (atEnd()) parseError("Unterminated string literal");
            if (ch_ == '\\') {
                next();
                switch (ch_) {
                    case '"': out += '"'; break;
                    case '/': out += '/'; break;
                    case '\\': out += '\\'; break;
                    case 'b': out += '\b'; break;
                    case 'f': out += '\f'; break;
                    case 'n': out += '\n'; break;
                    case 'r': out += '\r'; break;
                    case 't': out += '\t'; break;
                    case 'u': {
                        std::uint32_t unit = hex4();
                        if (unit >= 0xD800 && unit < 0xDC00 && loc_ + 1 < s_.size() && s_[loc_] == '\\' &&
                            s_[loc_ + 1] == 'u') {
                            // Past the backslash and onto the 'u', where hex4 expects to start.
                            next();
                            next();
                            std::uint32_t low = hex4();
                            if (low >= 0xDC00 && low < 0xE000) {
                                // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D
                                // << 10) + 0x200 = 0x1F600.
                                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                            } else {
                                appendUtf8(out, 0xFFFD);  // a lone surrogate has no UTF-8 form
                                // The second unit has been consumed already, so it is written in
                                // its own right: an ordinary character as itself, another high
                                // surrogate as one more U+FFFD.
                                appendUtf8(out, low >= 0xD800 && low < 0xE000 ? 0xFFFD : low);
                            }
                        } else {
                            // Covers ordinary characters, a high half with no escape after it, and
                            // a low half that comes first.
                            appendUtf8(out, unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit);
                        }
                        break;
                    }
                    default:
                        // A backslash as the last character of the input arrives here as NUL.
                        if (atEnd()) parseError("Unterminated string literal");
                        // An unknown escape keeps its backslash, so \q stays as two characters.
                        out += '\\';
                        out += ch_;
                }
            } else {
                out += ch_;
            }
            next();
        }
        next();
        t = JSONToken{JSONTokenType::STRING, Value(out), out};
        return true;
    }

    // Four hex digits after "\u"; leaves the current character on the last of them.
    std::uint32_t hex4() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            next();
            char c = atEnd() ? '\0' : ch_;
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (d < 0 || atEnd()) parseError(fmt::format(" Excepted a hex digit, but found: {}", current()));
            // Earlier digits move up one place each time: 00e9 runs through 0, 0, 14 and ends at
            // 14 * 16 + 9 = 233.
            v = v * 16 + static_cast<std::uint32_t>(d);
        }
        return v;
    }

    // Checks the grammar while it collects the text, and converts only at the end. `integral`
    // stays true until a point or an exponent is seen, and decides whether an int64 is tried
    // before a double.
    bool number(JSONToken& t) {
        std::string text;
        bool integral = true;
        if (ch_ == '-') {
            text += ch_;
            next();
        }
        if (ch_ == '0') {
            text += ch_;
            next();
            // Leading zeros are refused: 012 fails here, while 0 and 0.5 pass.
            if (isDigit(ch_)) parseError("A digit cannot immediately follow 0");
        } else if (isDigit(ch_)) {
            while (isDigit(ch_)) {
                text += ch_;
                next();
            }
        } else {
            parseError("Expecting a digit");
        }
        if (ch_ == '.') {
            integral = false;
            text += ch_;
            next();
            if (!isDigit(ch_)) parseError("Expecting a digit");
            while (isDigit(ch_)) {
                text += ch_;
                next();
            }
        }
        if (ch_ == 'e' || ch_ == 'E') {
            integral = false;
            text += ch_;
            next();
            if (ch_ == '+' || ch_ == '-') {
                text += ch_;
                next();
            }
            if (!isDigit(ch_)) parseError("Scientific notation number needs exponent value");
            while (isDigit(ch_)) {
                text += ch_;
                next();
            }
        }
        Value v;
        if (integral) {
            // strtoll clamps on overflow, and the clamped result is also a legal value, so errno
            // is the sign to go by. strtoll never clears it, and a stale error would send a number
            // that fits down the double path.
            errno = 0;
            long long n = std::strtoll(text.c_str(), nullptr, 10);
            if (errno == 0) v = Value(static_cast<std::int64_t>(n));
        }
        // Still null for a fraction, an exponent or an integer beyond int64: 9223372036854775808
        // is kept as the double 2^63.
        if (v.isNull()) {
            double d = std::strtod(text.c_str(), nullptr);
            // 1e400 overflows to infinity and is refused; a number too small for a double, such as
            // 1e-400, is kept as strtod rounds it.
            if (std::isinf(d)) parseError(fmt::format("Number {} is not valid!", d < 0 ? "-Infinity" : "Infinity"));
            v = Value(d);
        }
        t = JSONToken{JSONTokenType::NUMBER, std::move(v), text};
        return true;
    }

    void skipWhite() {
        while (!atEnd() && (ch_ == ' ' || ch_ == '\t' || ch_ == '\n')) next();
    }
    void skipIgnored() {
        skipWhite();
        if (!atEnd() && ch_ == '/') {
            next();
            if (ch_ == '/') {
                while (!atEnd() && ch_ != '\n') next();
                // Steps over the line feed as well; a comment that ends the input has none.
                if (!atEnd()) next();
            } else if (ch_ == '*') {
                next();
                for (;;) {
                    if (atEnd()) parseError("Multi-line comment not closed");
                    if (ch_ == '*') {
                        next();
                        if (ch_ == '/') {
                            next();
                            break;
                        }
                    } else {
                        next();
                    }
                }
            } else {
                parseError(fmt::format("Unexpected {} encountered (expecting '/' or '*' )", current()));
            }
        }
        skipWhite();
    }

    std::string_view s_;
    std::size_t loc_ = 0;
    char ch_ = '\0';
};

// Recursive descent over the tokens. value, array and object are entered with t_ on their first
// token and return with t_ on their last, so it is the caller that advances to whatever follows.
class JSONDecoder {
public:
    explicit JSONDecoder(std::string_view s) : tok_(s) {}

    Value getValue() {
        advance();
        return value(0);
    }

private:
    void advance() {
        // The decoder advances only where something is still due, so running out of tokens is an
        // error.
        if (!tok_.getNextToken(t_)) tok_.parseError("Unexpected end of input");
    }

    Value value(int depth) {
        switch (t_.type) {
            case JSONTokenType::LEFT_BRACE: return object(depth + 1);
            case JSONTokenType::LEFT_BRACKET: return array(depth + 1);
            case JSONTokenType::STRING:
            case JSONTokenType::NUMBER:
            case JSONTokenType::TRUE:
            case JSONTokenType::FALSE:
            case JSONTokenType::NULL_: return t_.value;
            default: tok_.parseError("Unexpected " + t_.text);
        }
    }

    // The outermost array or object has depth 1, so 64 levels pass and the 65th is refused before
    // its contents are read.
    void checkDepth(int depth) {
        if (depth > JSONUtil::kMaxDepth) tok_.parseError(fmt::format("Nesting deeper than {}", JSONUtil::kMaxDepth));
    }

    Value array(int depth) {
        checkDepth(depth);
        Value out = Value::array();
        advance();
        // The one place where a bracket may come instead of an element. After a comma the loop
        // goes to value(), which refuses it, so [1,] is an error.
        if (t_.type == JSONTokenType::RIGHT_BRACKET) return out;
        for (;;) {
            out.push(value(depth));
            advance();
            if (t_.type == JSONTokenType::RIGHT_BRACKET) return out;
            if (t_.type != JSONTokenType::COMMA) tok_.parseError("Expecting ] or , but found " + t_.text);
            advance();
        }
    }

    Value object(int depth) {
        checkDepth(depth);
        Value out = Value::object();
        advance();
        // As with arrays, {"a":1,} fails, because after a comma only a string is accepted.
        if (t_.type == JSONTokenType::RIGHT_BRACE) return out;
        for (;;) {
            if (t_.type != JSONTokenType::STRING) tok_.parseError("Expecting string but found " + t_.text);
            // Copied now, because reading the member's value overwrites t_.
            std::string key = t_.value.stringRef();
            advance();
            if (t_.type != JSONTokenType::COLON) tok_.parseError("Expecting : but found " + t_.text);
            advance();
            out.set(key, value(depth));
            advance();
            if (t_.type == JSONTokenType::RIGHT_BRACE) return out;
            if (t_.type != JSONTokenType::COMMA) tok_.parseError("Expecting } or , but found " + t_.text);
            advance();
        }
    }

    JSONTokenizer tok_;
    JSONToken t_;
};

}  // namespace

// Lays the shortest digits out by where the decimal point falls. For the digits 15, a `point` of 3
// gives 150, 1 gives 1.5 and -1 gives 0.015.
std::string JSONUtil::numberText(double d) {
    if (!std::isfinite(d)) return "null";
    if (d == 0) return "0";  // negative zero as well
    // The shortest digits that read back to the same double, and where the decimal point falls: the value
    // is 0.digits times 10 to the power `point`.
    char buf[64];
    // The sign is left out and put back when `out` is started. The shortest form of a double has
    // at most 17 digits, so the buffer cannot run short and the result needs no error test.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    auto e = sci.find('e');
    std::string digits = sci.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Scientific form puts the point after the first digit, while `point` counts from before it,
    // hence the one added: 1234.5 is 1.2345e+03, so `point` is 4.
    int point = std::stoi(sci.substr(e + 1)) + 1;
    int k = static_cast<int>(digits.size());
    std::string out = d < 0 ? "-" : "";
    // An integer, filled up with zeros: 1200 has the digits 12 and a `point` of 4.
    if (k <= point && point <= 21) {
        out += digits + std::string(static_cast<std::size_t>(point - k), '0');
    } else if (0 < point && point <= 21) {
        out += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    } else if (-6 < point && point <= 0) {
        // 0.000001 has a `point` of -5 and is still written plainly; 1e-7 has -6 and takes the
        // exponent form.
        out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else {
        // From 1e21 up and from 1e-7 down: one digit, the rest after a point, and a signed exponent.
        out += digits.substr(0, 1);
        // A single digit gets no decimal point: 1e+21, but 1.5e+21.
        if (k > 1) out += "." + digits.substr(1);
        int exp = point - 1;
        out += (exp < 0 ? "e-" : "e+") + std::to_string(std::abs(exp));
    }
    return out;
}

std::string JSONUtil::encode(const Value& value) {
    // The text is copied into the result before the temporary encoder goes at the end of the
    // statement.
    return JSONEncoder(value).getString();
}

Value JSONUtil::parse(std::string_view text) {
    return JSONDecoder(text).getValue();
}

Result<Value> JSONUtil::decode(std::string_view text, JSONParseError* error) {
    try {
        return Result<Value>::success(parse(text));
    } catch (const JSONParseError& e) {
        // Only parse errors become a failed Result; other exceptions, such as running out of
        // memory, pass through. On success the caller's error object is left untouched.
        if (error) *error = e;
        return Result<Value>::failure(e.what());
    }
}

}  // namespace dugout
