// The payload of the event that switches one detail page's left region between the card and the sheet.
#pragma once

#include <string>
#include <string_view>

namespace dugout {

struct LeftRegionEvent {
    static constexpr std::string_view LEFT_REGION_UPDATE = "LEFT_REGION_UPDATE";
    int templayerId = 0;
    std::string type;
};

}  // namespace dugout
