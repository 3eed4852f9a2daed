#include "game/modules/DataModules/DropReward.h"

namespace dugout {

namespace {
std::vector<Value> listOf(const Value& v) {
    return {v.elements().begin(), v.elements().end()};
}
}  // namespace

DropReward DropReward::getData(const Value& obj) {
    DropReward r;
    r.fk = obj["fk"].asInt();
    r.fp = obj["fp"].asInt();
    r.exp = obj["exp"].asInt();
    r.tacticalIntegral = obj["tacticalIntegral"].asInt();
    r.prestige = obj["prestige"].asInt();
    r.coachExp = obj["coachExp"].asInt();
    r.expAdd = obj["expAdd"].asInt();
    r.fpAdd = obj["fpAdd"].asInt();
    r.coachExpAdd = obj["coachExpAdd"].asInt();
    r.tacIntegralAdd = obj["tacIntegralAdd"].asInt();
    r.prop = listOf(obj["prop"]);
    // Dropped equipment follows the props, as the result screen lists them.
    for (const Value& e : obj["equipment"].elements()) r.prop.push_back(e);
    r.teamPlayer = listOf(obj["teamPlayer"]);
    r.playerChip = listOf(obj["playerChip"]);
    return r;
}

}  // namespace dugout
