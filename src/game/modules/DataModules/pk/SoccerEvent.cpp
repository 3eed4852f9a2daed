/*
 * Copies a match event from a server object field by field, without checking the event id against
 * the known ones.
 */
#include "game/modules/DataModules/pk/SoccerEvent.h"

namespace dugout::pk {

SoccerEvent SoccerEvent::getData(const Value& obj) {
    SoccerEvent e;
    reset(e, obj);
    return e;
}

void SoccerEvent::reset(SoccerEvent& e, const Value& obj) {
    e.round = obj["round"].asInt();
    e.eventId = obj["eventId"].asInt();
    e.sendTeamId = obj["sendTeamId"].asInt();
    e.sender = obj["sender"].asInt();
    e.receiverTeamId = obj["receiverTeamId"].asInt();
    e.receiver = obj["receiver"].asInt();
    e.num1 = obj["num1"].asInt();
}

}  // namespace dugout::pk
