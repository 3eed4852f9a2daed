// The first club to clear a career stage, shown on the stage's card in the stage list.
#pragma once

#include <string>

#include "platform/data/Value.h"

namespace dugout {

struct FirstTeamCircuit {
    int circuitId = 0;
    int firstTeamId = 0;
    std::string firstTeamName;
    int firstTeamLogoId = 0;  // the logo image is the resource "t_" followed by this id

    static FirstTeamCircuit getData(const Value& obj) {
        FirstTeamCircuit f;
        reset(f, obj);
        return f;
    }
    static void reset(FirstTeamCircuit& f, const Value& obj) {
        f.circuitId = obj["circuitId"].asInt();
        f.firstTeamId = obj["firstTeamId"].asInt();
        f.firstTeamName = obj["firstTeamName"].asString();
        f.firstTeamLogoId = obj["firstTeamLogoId"].asInt();
    }
};

}  // namespace dugout
