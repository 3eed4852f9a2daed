// The surprise that a practice or a fan activity yields when it finishes.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace dugout {

struct SuppriseReward {
    struct PropCount {
        std::string id;
        int count = 0;
    };

    int id = 0;
    std::string rewardName;  // wire key name
    double multiple = 0;
    int points = 0;
    int fp = 0;
    std::vector<PropCount> props;  // from an object of prop id -> count

    static SuppriseReward getData(const Value& obj) {
        SuppriseReward sup;
        reset(sup, obj);
        return sup;
    }
    static void reset(SuppriseReward& sup, const Value& obj) {
        sup.id = obj["id"].asInt();
        sup.rewardName = obj["name"].asString();
        sup.props.clear();
        for (const auto& m : obj["props"].members()) sup.props.push_back({m.key, m.value.asInt()});
        sup.multiple = obj["multiple"].asNumber();
        sup.points = obj["points"].asInt();
        sup.fp = obj["fp"].asInt();
    }
};

}  // namespace dugout
