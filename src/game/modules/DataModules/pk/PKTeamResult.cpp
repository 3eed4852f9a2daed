/*
 * Reads one club's result, copying the plain values and then the two optional parts, the gift list
 * and the reward. Each optional part is touched only when its key is present, so resetting a used
 * object can leave an earlier list or reward in place.
 */
#include "game/modules/DataModules/pk/PKTeamResult.h"

namespace dugout {

PKTeamResult PKTeamResult::getData(const Value& obj) {
    PKTeamResult r;
    reset(r, obj);
    return r;
}

void PKTeamResult::reset(PKTeamResult& r, const Value& obj) {
    r.teamId = obj["teamId"].asInt();
    r.teamName = obj["teamName"].asString();
    r.leagueName = obj["leagueName"].asString();
    r.teamCap = obj["teamCap"].asInt();
    r.teamLogo = obj["teamLogo"].asInt();
    r.score = obj["score"].asInt();
    r.penalty = obj["penalty"].asInt();
    r.experience = obj["experience"].asInt();
    r.isDoubleExperience = obj["isDoubleExperience"].asBool();
    r.attachBonus = obj["attachBonus"].asInt();
    r.enterBonus = obj["enterBonus"].asInt();
    r.mvpBonus = obj["mvpBonus"].asInt();
    r.winBonus = obj["winBonus"].asInt();
    r.reputation = obj["reputation"].asInt();
    r.tacticsAddValue = obj["tacticsAddValue"].asInt();
    r.propMap = obj["propMap"];
    if (obj.has("halfPass")) {
        // The list is filled locally and then moved in, so a key with no elements still gives an
        // engaged, empty list.
        std::vector<HalfPassConfig> gifts;
        for (const Value& g : obj["halfPass"].elements()) gifts.push_back(HalfPassConfig::getData(g));
        r.halfPass = std::move(gifts);
    }
    if (obj.has("dropReward")) {
        // Assigned before the additions below, which need the optional to hold a value. It also
        // replaces any earlier reward, so repeated resets do not add up.
        r.reward = DropReward::getData(obj["dropReward"]);
        // The plain reward counts only on top of a drop.
        if (obj.has("reward")) {
            const Value& plain = obj["reward"];
            // A drop of 100 fp with a plain reward of 50 ends as 150.
            r.reward->fp += plain["fp"].asInt();
            r.reward->fk += plain["fk"].asInt();
            // The plain reward names this amount teamExp, while the drop's field is exp.
            r.reward->exp += plain["teamExp"].asInt();
            r.reward->coachExp += plain["coachExp"].asInt();
            r.reward->tacticalIntegral += plain["tacticalIntegral"].asInt();
            r.reward->prestige += plain["prestige"].asInt();
        }
    }
}

}  // namespace dugout
