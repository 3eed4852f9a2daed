/*
 * Evaluates an arithmetic expression in one pass over its text, without building a tree. Each
 * precedence level is a method that calls the next tighter one, from sums through products and
 * signs to single values, and parentheses lead back to sums. All of them share one read position
 * that moves forward as text is consumed. Any error leaves by exception, so no partial result
 * reaches the caller.
 */
#include "Expression.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace dugout::pack {
namespace {

// Holds a view of the text and a reference to the lookup, so both must outlive the parser. One
// object parses once, as the position is not reset.
class Parser {
public:
    Parser(std::string_view text, const NumberLookup& lookup) : s_(text), lookup_(lookup) {}

    double parse() {
        // A complete expression may still be followed by leftovers. In \"2 3\" the sum ends after
        // 2, and the 3 is reported here instead of being ignored.
        double v = sum();
        skip();
        if (at_ != s_.size()) fail("unexpected '" + std::string(1, s_[at_]) + "'");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& why) { throw std::invalid_argument(why); }

    void skip() {
        while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
    }
    bool eat(char c) {
        skip();
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // The loop makes equal operators group from the left: 8-3-2 is (8-3)-2 = 3. Recursing on the
    // right side would give 7.
    double sum() {
        double v = product();
        for (;;) {
            if (eat('+')) {
                v += product();
            } else if (eat('-')) {
                v -= product();
            } else {
                return v;
            }
        }
    }

    double product() {
        double v = unary();
        for (;;) {
            if (eat('*')) {
                v *= unary();
            } else if (eat('/')) {
                double d = unary();
                if (d == 0) fail("division by 0");
                v /= d;
            } else {
                return v;
            }
        }
    }

    // Signs bind tighter than * and /, and may follow an operator or each other: 2*-3 is -6 and
    // --2 is 2.
    double unary() {
        if (eat('-')) return -unary();
        if (eat('+')) return unary();
        return primary();
    }

    double primary() {
        skip();
        if (at_ >= s_.size()) fail("expression ends too early");
        if (eat('(')) {
            double v = sum();
            if (!eat(')')) fail("missing ')'");
            return v;
        }
        char c = s_[at_];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            // Numbers have no exponent form: 1e3 is read as 1, and the rest is then rejected as
            // unexpected. A lone point makes stod throw, which becomes \"bad number\".
            size_t start = at_;
            while (at_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[at_])) || s_[at_] == '.')) ++at_;
            try {
                return std::stod(std::string(s_.substr(start, at_ - start)));
            } catch (const std::exception&) {
                fail("bad number");
            }
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t start = at_;
            while (at_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[at_])) || s_[at_] == '_')) ++at_;
            std::string_view name = s_.substr(start, at_ - start);
            // Function names are tested before the lookup, so a parameter called sin, cos, min or
            // max cannot be read.
            if (name == "sin" || name == "cos") {
                if (!eat('(')) fail("missing '(' after " + std::string(name));
                double a = sum() * 3.14159265358979323846 / 180.0;
                if (!eat(')')) fail("missing ')'");
                return name == "sin" ? std::sin(a) : std::cos(a);
            }
            if (name == "min" || name == "max") {
                if (!eat('(')) fail("missing '(' after " + std::string(name));
                double a = sum();
                if (!eat(',')) fail("missing ',' in " + std::string(name));
                double b = sum();
                if (!eat(')')) fail("missing ')'");
                return name == "min" ? std::min(a, b) : std::max(a, b);
            }
            auto v = lookup_(name);
            if (!v) fail("'" + std::string(name) + "' is not a numeric parameter");
            return *v;
        }
        fail("unexpected '" + std::string(1, c) + "'");
    }

    std::string_view s_;
    const NumberLookup& lookup_;
    size_t at_ = 0;
};

}  // namespace

double evaluate(std::string_view expression, const NumberLookup& lookup) {
    return Parser(expression, lookup).parse();
}

// Yields 0 for infinities and NaN, which have no form in SVG.
std::string formatNumber(double value) {
    if (!std::isfinite(value)) return "0";
    double r = std::round(value);
    if (std::fabs(value - r) < 1e-9) return fmt::format("{}", static_cast<long long>(r));
    // The zeros are stripped up to the point, so those of the integer part stay: 2.5 goes from
    // 2.500 to 2.5, and 100.0004 from 100.000 through \"100.\" to 100.
    std::string s = fmt::format("{:.3f}", value);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace dugout::pack
