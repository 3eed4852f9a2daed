/*
 * Judges from the pitch's state, the ball and the scores whether the clock may stop or the match
 * may end; canGameOver asks canStop first, so no score ends a match while the ball is outside that
 * band.
 */
#include "soccerengine/main/Referee.h"

#include "soccerengine/main/SoccerBall.h"
#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/main/SoccerTeam.h"

namespace soccerengine {

Referee::Referee(std::string id, SoccerPitch* pitch, std::string refereeName)
    : refereeName_(std::move(refereeName)), pitch_(pitch) {
    setId(std::move(id));
    setCurrentState(pitch->refereeStates.refereeRunning);
}

bool Referee::canStop() const {
    if (pitch_->getCurrentState() == nullptr || pitch_->getCurrentState() != pitch_->pitchStates.running) return false;
    const Vector3D& p = pitch_->getBall()->getPos();
    // The band reaches 80 to either side of the halfway line at x = 380.
    return 300 < p.x && p.x < 460 && 100 < p.y && p.y < 460;
}

bool Referee::canGameOver() const {
    if (!canStop()) return false;
    if (pitch_->getType() == SoccerPitch::TYPE_LEAGUE) return true;
    return pitch_->getHomeTeam()->getScore().goal != pitch_->getAwayTeam()->getScore().goal;
}

void Referee::update() {
    AbstractEntity::update();
}

}  // namespace soccerengine
