// One feature unlock: the screen it opens, the club grade that opens it, the tutorial group to finish
// before it is announced, the announcement's explanation texts and where its trail flies on the main face.
#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace dugout {

struct OpenFunCofData {
    int id = 0;
    int level = 0;
    int frontGuid = 0;  // 0: no group has to come first
    std::vector<int> info;
    std::optional<std::pair<int, int>> funPostion;  // none: the announcement ends without a trail
};

}  // namespace dugout
