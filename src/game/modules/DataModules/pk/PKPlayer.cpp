/*
 * Reads a player from the match description and converts him into the engine's input. The name is
 * stored as sent, and the mark for an improved card is added only when name() is asked for it.
 */
#include "game/modules/DataModules/pk/PKPlayer.h"

namespace dugout {

// Any replaceStatus other than 0 adds the mark: a stored "Ace" is returned as "'14Ace".
std::string PKPlayer::name() const {
    return replaceStatus == 0 ? name_ : "'14" + name_;
}

soccerengine::domain::TeamPlayer PKPlayer::getTeamPlayer() const {
    soccerengine::domain::TeamPlayer p;
    p.grade = grade;
    p.quality = quality;
    p.cap = cap;
    p.playerId = playerId;
    p.order = order;
    // Uses name(), not name_, so the engine receives the marked name.
    p.name = name();
    p.shoot = shoot;
    p.breakThrough = breakThrough;
    p.pass = pass;
    // The same attribute under two names: speed here and in the server object, velocity in the
    // engine.
    p.velocity = speed;
    p.interception = interception;
    p.slideTackle = slideTackle;
    p.save = save;
    p.hitOut = hitOut;
    return p;
}

PKPlayer PKPlayer::getData(const Value& obj) {
    PKPlayer p;
    reset(p, obj);
    return p;
}

void PKPlayer::reset(PKPlayer& p, const Value& obj) {
    p.id = obj["id"].asInt();
    p.playerId = obj["playerId"].asInt();
    p.salary = obj["salary"].asInt();
    p.grade = obj["grade"].asInt();
    p.order = obj["order"].asInt();
    p.position = obj["position"].asInt();
    p.name_ = obj["name"].asString();
    p.quality = obj["quality"].asInt();
    p.cap = obj["cap"].asInt();
    p.logoId = obj["logoId"].asInt();
    p.shoot = obj["shoot"].asInt();
    p.breakThrough = obj["breakThrough"].asInt();
    p.pass = obj["pass"].asInt();
    p.speed = obj["speed"].asInt();
    p.interception = obj["interception"].asInt();
    p.slideTackle = obj["slideTackle"].asInt();
    p.save = obj["save"].asInt();
    p.hitOut = obj["hitOut"].asInt();
    p.breakCount = obj["breakCount"].asInt();
    p.replaceStatus = obj["replaceStatus"].asInt();
}

}  // namespace dugout
