// Arithmetic inside a style's placeholders: numbers, parameters, + - * / and parentheses, min(), max(), and
// sin() and cos() of degrees.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dugout::pack {

// Looks a parameter up as a number; empty when there is no such parameter or it is not a number.
using NumberLookup = std::function<std::optional<double>(std::string_view name)>;

// Throws std::invalid_argument with a short reason on a malformed expression, an unknown name or a division by 0.
double evaluate(std::string_view expression, const NumberLookup& lookup);

// The shortest text of a number as SVG wants it: integers without a point, others to three decimals.
std::string formatNumber(double value);

}  // namespace dugout::pack
