// One player of a club as the server describes a match: his card, his place in the lineup and his
// attributes.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "soccerengine/domain/TeamPlayer.h"

namespace dugout {

class PKPlayer {
public:
    int id = 0;  // for the user's club, the id of the owned card
    int playerId = 0;
    int salary = 0;
    int grade = 0;
    int order = 0;  // 1 goalkeeper, 2 to 11 the other starters
    int position = 0;
    int quality = 0;
    int cap = 0;
    int logoId = 0;
    int shoot = 0;
    int breakThrough = 0;
    int pass = 0;
    int speed = 0;
    int interception = 0;
    int slideTackle = 0;
    int save = 0;
    int hitOut = 0;
    int breakCount = 0;
    int replaceStatus = 0;

    // The shown name: an improved card carries the "'14" mark before it.
    std::string name() const;
    const std::string& storedName() const { return name_; }

    // The engine's input player for this one.
    soccerengine::domain::TeamPlayer getTeamPlayer() const;

    static PKPlayer getData(const Value& obj);
    static void reset(PKPlayer& player, const Value& obj);

private:
    std::string name_;
};

}  // namespace dugout
