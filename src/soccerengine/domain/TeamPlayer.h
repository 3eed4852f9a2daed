// One player of the match input, with his attributes on the server's scale.
//
// `order` places him: 1 keeper, 2 to 11 a starter's slot in the formation, 0 bench, below 0 off the pitch.
// The match reads playerId, order, name and six attributes; the rest is carried for the caller.
#pragma once

#include <string>

namespace soccerengine::domain {

struct TeamPlayer {
    int playerId = 0;
    int grade = 0;
    std::string name;
    int logoId = 0;
    std::string height;
    std::string weight;
    int quality = 0;
    int exp = 0;
    int order = 0;
    int shoot = 0;
    int breakThrough = 0;
    int pass = 0;
    int velocity = 0;
    int interception = 0;
    int slideTackle = 0;
    int save = 0;
    int hitOut = 0;
    int trainPoint = 0;
    int cap = 0;

    // One debug line: "TeamPlayer[playerId:1,grade:2,...]".
    std::string toString() const;
};

}  // namespace soccerengine::domain
