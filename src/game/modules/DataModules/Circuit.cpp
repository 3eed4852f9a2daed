/*
 * Fills stage records from Value objects and answers questions about them by walking or searching
 * circuitData, a map ordered by stage id. getData also notes the highest id per mode and type in
 * lastIds_, but it does not add the stage to circuitData; the caller has to do that. The lookups
 * therefore see just the stages that were kept, while getLastCircuitId covers each stage built
 * through getData since the last clearData.
 */
#include "game/modules/DataModules/Circuit.h"

#include <algorithm>
#include <set>

#include "game/gameConfigData/ConfigCofObj.h"

namespace dugout {

namespace {
// The underscore keeps pairs apart that would otherwise run together: mode 1 with type 12 gives
// "1_12", mode 11 with type 2 gives "11_2".
std::string registerKey(int mode, int type) {
    return std::to_string(mode) + "_" + std::to_string(type);
}
}  // namespace

std::shared_ptr<Circuit> Circuit::getData(const Value& obj) {
    auto c = std::make_shared<Circuit>();
    reset(*c, obj);
    auto [it, fresh] = lastIds_.emplace(registerKey(c->circuitMode, c->circuitType), c->circuitId);
    // emplace leaves an existing entry as it is, so a later stage has to raise it here. Ids 5, 9
    // and 7 of one mode and type leave 9, whatever order they come in.
    if (!fresh && c->circuitId > it->second) it->second = c->circuitId;
    return c;
}

void Circuit::clearData() {
    circuitData.clear();
    lastIds_.clear();
}

void Circuit::reset(Circuit& c, const Value& obj) {
    c.circuitId = obj["circuitId"].asInt();
    c.teamId = obj["teamId"].asInt();
    c.teamName = obj["teamName"].asString();
    c.clubName = obj["clubName"].asString();
    c.teamCap = obj["teamCap"].asInt();
    c.circuitInfo = obj["circuitInfo"].asString();
    c.teamLogoId = obj["teamLogoId"].asInt();
    c.teamCurrLineup = obj["teamCurrLineup"].asInt();
    c.teamCurrLineipGrade = obj["teamCurrLineipGrade"].asInt();
    c.circuitMode = obj["circuitMode"].asInt();
    c.circuitType = obj["circuitType"].asInt();
    c.circuitOrder = obj["circuitOrder"].asInt();
    c.rewardStarPropIds = obj["rewardStarPropIds"];
    c.rewardStarPlayerExps = obj["rewardStarPlayerExps"];
    c.rewardStarTeamExps = obj["rewardStarTeamExps"];
    c.rewardSearchPlayers = obj["rewardSearchPlayers"];
    // The loop below appends, so without this a second reset of the same stage would list its
    // players twice.
    c.rewardPlayers.clear();
    for (const auto& p : obj["rewardPlayers"].elements()) c.rewardPlayers.push_back(p.asInt());
    c.halfPassIds = obj["halfPassIds"];
    c.star = obj["star"].asInt();
    c.costPower = obj["costPower"].asInt();
    c.pkCountDay = obj["pkCountDay"].asInt();
    c.pkArardTimes = obj["pkArardTimes"].asInt();
    c.pkTimesArard = obj["pkTimesArard"].asInt();
}

void TeamCircuit::reset(TeamCircuit& c, const Value& obj) {
    c.circuitId = obj["circuitId"].asInt();
    c.teamId = obj["teamId"].asInt();
    c.npcTeamId = obj["npcTeamId"].asInt();
    c.npcTeamName = obj["npcTeamName"].asString();
    c.npcLeagueType = obj["npcLeagueType"].asInt();
    c.npcLeagueOrder = obj["npcLeagueOrder"].asInt();
    c.pkCount = obj["pkCount"].asInt();
    c.pkTotalCount = obj["pkTotalCount"].asInt();
    c.star = obj["star"].asInt();
    c.allStarTimes = obj["allStarTimes"].asInt();
}

int Circuit::getLastCircuitId(int mode, int type) {
    auto it = lastIds_.find(registerKey(mode, type));
    return it == lastIds_.end() ? 0 : it->second;
}

// Counts the thresholds reached in the type's row of three, which rise from left to right. Type 2
// reads entries 3 to 5 (18, 36, 54), so 40 stars give 2 crowns. The range check keeps the index
// within the 45 entries.
int Circuit::getCircuitCrown(int type, int star) {
    if (type < 1 || type > 15) return 0;
    int crowns = 0;
    for (int i = 0; i < 3; ++i) {
        if (star >= circuitCrowns[static_cast<std::size_t>((type - 1) * 3 + i)]) crowns = i + 1;
    }
    return crowns;
}

int Circuit::getExpendByCount(int type, int count) {
    const Value& costs = ConfigCofObj::getCircuitExtend(type);
    if (costs.empty() || count < 0) return 0;
    // The count is a zero-based index, and counts past the end keep paying the last cost: with
    // four costs, a count of 6 reads entry 3.
    return costs[std::min(static_cast<std::size_t>(count), costs.size() - 1)].asInt();
}

std::shared_ptr<Circuit> Circuit::getCircuit(int circuitId) {
    if (circuitId < 1) return nullptr;
    // upper_bound finds the first id above the one asked for, so the entry before it is the stage
    // itself or the nearest lower one. With 1001, 1002 and 1005 kept, 1004 gives 1002 and 1005
    // gives itself. Mode and legend are not compared, so 2000 would give 1005.
    auto it = circuitData.upper_bound(circuitId);
    if (it == circuitData.begin()) return nullptr;
    --it;
    return it->first >= 1 ? it->second : nullptr;
}

int Circuit::getCircuitSizeByMode(int mode) {
    return static_cast<int>(std::count_if(circuitData.begin(), circuitData.end(),
                                          [mode](const auto& e) { return e.second->circuitMode == mode; }));
}

int Circuit::getCircuitSize(int mode, int type) {
    return static_cast<int>(getCircuitInfos(mode, type).size());
}

std::vector<std::shared_ptr<Circuit>> Circuit::getCircuitInfos(int mode, int type, int start) {
    std::vector<std::shared_ptr<Circuit>> out;
    for (const auto& [id, c] : circuitData) {
        if (c->circuitMode != mode || c->circuitType != type) continue;
        // A start of 0 turns the block filter off; otherwise it must equal the id divided by 1000,
        // so 3 keeps 3001 to 3999.
        if (start != 0 && id / LEGEND_BLOCK != start) continue;
        out.push_back(c);
    }
    return out;
}

std::vector<std::shared_ptr<Circuit>> Circuit::getCircuitFb(int legend) {
    std::vector<std::shared_ptr<Circuit>> out;
    for (const auto& [id, c] : circuitData) {
        if (c->circuitMode == GAME_CIRCUIT_MODE_FB && id / LEGEND_BLOCK == legend) out.push_back(c);
    }
    return out;  // the map walks ids in ascending order
}

std::vector<int> Circuit::getCircuitFbFirstId(int type) {
    std::vector<int> out;
    std::set<int> legends;
    for (const auto& [id, c] : circuitData) {
        // insert reports true just for a legend not seen before, and as ids ascend, that is its
        // lowest id of this type: 1001, 1002 and 2001 give 1001 and 2001. The type is tested
        // first, so a stage of another type does not use up its legend.
        if (c->circuitMode == GAME_CIRCUIT_MODE_FB && c->circuitType == type &&
            legends.insert(id / LEGEND_BLOCK).second)
            out.push_back(id);
    }
    return out;
}

int Circuit::getCircuitFBFillSpendByCount(int count) {
    auto it = circuitFBFillSpends.find(count);
    return it == circuitFBFillSpends.end() ? -1 : it->second;
}

}  // namespace dugout
