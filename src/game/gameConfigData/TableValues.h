// Conversions of parsed JSON columns into the plain lists that the records hold.
#pragma once

#include <vector>

#include "platform/data/Value.h"

namespace dugout {

inline std::vector<int> toIntList(const Value& list) {
    std::vector<int> out;
    out.reserve(list.size());
    for (const auto& v : list.elements()) out.push_back(v.asInt());
    return out;
}

inline std::vector<double> toNumberList(const Value& list) {
    std::vector<double> out;
    out.reserve(list.size());
    for (const auto& v : list.elements()) out.push_back(v.asNumber());
    return out;
}

}  // namespace dugout
