/*
 * Reads the match header and has PKClub fill both sides in place.
 */
#include "game/modules/DataModules/pk/PKMain.h"

namespace dugout {

PKMain PKMain::getData(const Value& obj) {
    PKMain m;
    reset(m, obj);
    return m;
}

void PKMain::reset(PKMain& m, const Value& obj) {
    m.gameId = obj["gameId"].asInt();
    m.gameType = obj["gameType"].asInt();
    m.gameSeasonId = obj["gameSeasonId"].asInt();
    m.homeGoal = obj["homeGoal"].asInt();
    m.awayGoal = obj["awayGoal"].asInt();
    // Replaces the player lists inside homeClub, so pointers from its playerByOrder do not survive
    // this call.
    PKClub::reset(m.homeClub, obj["homeClub"]);
    PKClub::reset(m.awayClub, obj["awayClub"]);
    m.play = obj["play"].asString();
    m.knockout = obj["knockout"].asBool();
}

}  // namespace dugout
