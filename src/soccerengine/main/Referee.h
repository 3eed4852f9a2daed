// The referee: runs the referee's state machine (open-play rules, judging a set piece's readiness, waiting
// for open play) and tells the round loop whether the clock may stop. He never moves.
#pragma once

#include <string>

#include "soccerengine/entity/MovingEntity.h"

namespace soccerengine {

class SoccerPitch;

class Referee : public MovingEntity {
public:
    // Starts in the open-play referee state without entering it.
    Referee(std::string id, SoccerPitch* pitch, std::string refereeName);

    // Open play with the ball strictly inside the middle band, 300 < x < 460 and 100 < y < 460.
    bool canStop() const;
    // A league match may end level; any other type needs a winner.
    bool canGameOver() const;
    void update() override;

    SoccerPitch* getPitch() const { return pitch_; }
    void setPitch(SoccerPitch* pitch) { pitch_ = pitch; }
    const std::string& getRefereeName() const { return refereeName_; }
    void setRefereeName(std::string name) { refereeName_ = std::move(name); }

private:
    std::string refereeName_;
    SoccerPitch* pitch_;
};

}  // namespace soccerengine
