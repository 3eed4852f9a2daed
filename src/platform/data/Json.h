// JSON text to and from Value: the language file, server lists, notices and the JSON-valued table columns.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/Result.h"
#include "platform/data/Value.h"

namespace dugout::json {

// Arrays and objects nested deeper than this are refused rather than read.
inline constexpr int kMaxDepth = 256;

// One JSON value; object members keep their order. Numbers that are integers stay exact 64-bit integers.
// Trailing content after the value, a nesting deeper than kMaxDepth and malformed text are errors.
Result<Value> parse(std::string_view text);

// Compact text when indent is negative, else pretty-printed with that many spaces. Byte arrays are
// written as arrays of numbers, dates as their milliseconds, NaN as 0, infinities as null; bytes of a
// string that are not UTF-8 are replaced by U+FFFD.
std::string write(const Value& value, int indent = -1);

}  // namespace dugout::json
