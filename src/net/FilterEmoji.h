// Cleans text that a player typed before it goes to the server: characters beyond the basic plane
// (emoji and the like), which the server cannot store, are removed whole.
#pragma once

#include <string>
#include <string_view>

namespace dugout {

class FilterEmoji {
public:
    static std::string filterEmoji(std::string_view s);
    // Whether the text's first character lies beyond the basic plane (it would open with a high
    // surrogate in UTF-16).
    static bool isHighSurrogate(std::string_view ch);
};

}  // namespace dugout
