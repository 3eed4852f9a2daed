// What happened while the owner was away: arena points, coins earned and lost to friends. Sent once in the
// login snapshot; the after-login report zeroes the counts once shown.
#pragma once

#include <optional>
#include <string>

#include "platform/data/Value.h"

namespace dugout {

struct GameTip {
    int teamId = 0;
    int athleticsIntegral = 0;
    int assistFp = 0;
    int loseFp = 0;
    std::optional<std::string> friendName1, friendName2;

    static GameTip getData(const Value& obj) {
        GameTip tip;
        reset(tip, obj);
        return tip;
    }
    // A null object leaves the tip as it is; a missing friend's name becomes the empty text.
    static void reset(GameTip& tip, const Value& obj) {
        if (obj.isNull()) return;
        tip.teamId = obj["teamId"].asInt();
        tip.assistFp = obj["assistFp"].asInt();
        tip.loseFp = obj["loseFp"].asInt();
        tip.athleticsIntegral = obj["athleticsIntegral"].asInt();
        tip.friendName1 = obj["friendName1"].asString();
        tip.friendName2 = obj["friendName2"].asString();
    }
};

}  // namespace dugout
