// zlib streams for the binary message frames: compression, and inflation with a ceiling so that a
// small hostile frame cannot expand without bound.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

class Zlib {
public:
    static std::string compress(std::string_view plain);
    // Empty when the stream is not valid zlib, is cut short, or would exceed maxOut bytes.
    static std::optional<std::string> inflate(std::string_view packed, std::size_t maxOut);
};

}  // namespace sandbox
