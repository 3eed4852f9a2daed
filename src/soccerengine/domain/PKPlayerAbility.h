// A player's skills on the engine's scale and his speeds in pitch units a round, fixed for the match.
//
// Derived from six attributes of the match input and the strength of the two sides, so that a side that is
// stronger on paper also runs faster.
#pragma once

namespace soccerengine {
class PKUtil;
}

namespace soccerengine::domain {

struct TeamPlayer;

class PKPlayerAbility {
public:
    static constexpr int MIN_ABILITY = 500;
    static constexpr int MAX_ABILITY = 25000;

    static PKPlayerAbility create(const TeamPlayer& tp, int myTeamCap, int oppTeamCap, const PKUtil* log = nullptr);

    double getPkVelocity() const { return pkVelocity_; }
    double getPkPass() const { return pkPass_; }
    double getPkShoot() const { return pkShoot_; }
    double getPkIntercept() const { return pkIntercept_; }
    double getPkSave() const { return pkSave_; }
    double getPkHitOut() const { return pkHitOut_; }
    double getPkDribble() const { return pkDribble_; }
    double getPkRunOffBallSpeed() const { return pkRunOffBallSpeed_; }
    double getPkDribbleSpeed() const { return pkDribbleSpeed_; }
    double getPkWalkSpeed() const { return pkWalkSpeed_; }
    double getPkDribbleDistance() const { return pkDribbleDistance_; }

    void setPkVelocity(double v) { pkVelocity_ = v; }
    void setPkPass(double v) { pkPass_ = v; }
    void setPkShoot(double v) { pkShoot_ = v; }
    void setPkIntercept(double v) { pkIntercept_ = v; }
    void setPkSave(double v) { pkSave_ = v; }
    void setPkHitOut(double v) { pkHitOut_ = v; }
    void setPkDribble(double v) { pkDribble_ = v; }
    void setPkRunOffBallSpeed(double v) { pkRunOffBallSpeed_ = v; }
    void setPkDribbleSpeed(double v) { pkDribbleSpeed_ = v; }
    void setPkWalkSpeed(double v) { pkWalkSpeed_ = v; }
    void setPkDribbleDistance(double v) { pkDribbleDistance_ = v; }

private:
    double pkVelocity_ = 0;
    double pkPass_ = 0;
    double pkShoot_ = 0;
    double pkIntercept_ = 0;
    double pkSave_ = 0;
    double pkHitOut_ = 0;
    double pkDribble_ = 100;
    double pkRunOffBallSpeed_ = 0;
    double pkDribbleSpeed_ = 0;
    double pkWalkSpeed_ = 1;
    double pkDribbleDistance_ = 20;
};

}  // namespace soccerengine::domain
