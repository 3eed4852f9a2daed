// The message text form that the game server speaks: every number and boolean goes out as a string, a
// member named "rps" always comes last, and the reader takes comments and unknown escapes in its stride.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/data/Result.h"
#include "platform/data/Value.h"

namespace dugout {

// Why a text could not be read: the message, the read position (one past the character that failed)
// and the whole input.
class JSONParseError : public std::runtime_error {
public:
    explicit JSONParseError(std::string message = {}, int location = 0, std::string text = {})
        : std::runtime_error(std::move(message)), location_(location), text_(std::move(text)) {}
    int location() const { return location_; }
    const std::string& text() const { return text_; }

private:
    int location_;
    std::string text_;
};

class JSONUtil {
public:
    // Arrays and objects nested deeper than this are a parse error rather than a deep recursion.
    static constexpr int kMaxDepth = 64;

    // No whitespace; numbers and booleans as strings holding their text, NaN and the infinities as the
    // string "null", null unquoted, and "rps" after every other member.
    static std::string encode(const Value& value);
    // The first value of the text; what follows it is not read. The error, when given, receives the
    // failure's details.
    static Result<Value> decode(std::string_view text, JSONParseError* error = nullptr);
    // As decode, but raises the JSONParseError.
    static Value parse(std::string_view text);

    // The decimal form of a number as the writer puts it: plain digits for integers below 10^21, else
    // the shortest text that reads back the same, with "e+" or "e-" exponents.
    static std::string numberText(double d);
};

}  // namespace dugout
