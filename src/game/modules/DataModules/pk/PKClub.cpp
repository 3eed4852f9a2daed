/*
 * Reads one club of a match and builds, beside each player, the engine's input for him.
 */
#include "game/modules/DataModules/pk/PKClub.h"

namespace dugout {

// Returns the first match. The pointer refers into playerList, so it is valid only until that list
// is changed or the club is destroyed.
const PKPlayer* PKClub::playerByOrder(int order) const {
    for (const PKPlayer& p : playerList) {
        if (p.order == order) return &p;
    }
    return nullptr;
}

PKClub PKClub::getData(const Value& obj) {
    PKClub c;
    reset(c, obj);
    return c;
}

void PKClub::reset(PKClub& c, const Value& obj) {
    c.isHome = obj["isHome"].asBool();
    c.clubId = obj["teamId"].asInt();
    c.clubName = obj["teamName"].asString();
    c.clubLogo = obj["teamLogo"].asInt();
    c.grade = obj["grade"].asInt();
    c.lineupModel = obj["lineupModel"].asInt();
    c.tactics = obj["tactics"].asInt();
    // Both lists are emptied together, so a second reset does not append to the old lineup.
    c.playerList.clear();
    c.teamplayerList.clear();
    for (const Value& p : obj["playerList"].elements()) {
        c.playerList.push_back(PKPlayer::getData(p));
        // Built from the player just added, which keeps the same index valid in both lists.
        c.teamplayerList.push_back(c.playerList.back().getTeamPlayer());
    }
    c.actualStrength = obj["actualStrength"].asInt();
    const Value& coach = obj["coach"];
    c.coach = PKCoach{coach["coachId"].asInt(), coach["name"].asString(), coach["grade"].asInt()};
}

}  // namespace dugout
