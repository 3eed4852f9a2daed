// The id of a text in the language table, so that texts have names where they are used:
// constexpr TextId kAlreadyBeaten{101500};
#pragma once

#include <cstdint>

namespace dugout {

struct TextId {
    std::int64_t id;
};

}  // namespace dugout
