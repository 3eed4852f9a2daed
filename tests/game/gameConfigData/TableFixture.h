// Builds table files for tests: rows of fields joined by TAB and CR LF, compressed as the game ships them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Zlib.h"

namespace dugout::test {

inline std::vector<std::uint8_t> dp(std::string_view plain) {
    return zlib::compress({reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()});
}

// Each row's fields joined by TAB, every row ended by CR LF.
inline std::vector<std::uint8_t> table(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "\t" : "") + row[i];
        text += "\r\n";
    }
    return dp(text);
}

}  // namespace dugout::test
