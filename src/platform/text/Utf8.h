// Conversions between UTF-8 text and code points, for code that works character by character.
//
// Malformed bytes never throw: each one becomes U+FFFD, so text from the network or a file is always shown.
#pragma once

#include <string>
#include <string_view>

namespace dugout::utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
std::string encode(char32_t c);

// The number of characters in the text.
std::size_t length(std::string_view text);

}  // namespace dugout::utf8
