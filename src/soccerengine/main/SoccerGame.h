// The single entry point through which the client runs a match.
//
// The constructor turns the match input into a match world (pitch, two sides, ball, referee); from then on
// every update() plays one round and returns the pitch, which the caller reads and draws, until the round
// after the final whistle, when it returns null.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "soccerengine/domain/PKGameInitInfo.h"
#include "soccerengine/domain/PKLineup.h"
#include "soccerengine/main/MatchTexts.h"
#include "soccerengine/util/Random.h"

namespace soccerengine {

class Referee;
class SoccerBall;
class SoccerPitch;
class SoccerTeam;

// The match input cannot be played; what() says why.
class InvalidMatchInput : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class SoccerGame {
public:
    static constexpr int GAME_ALL_ROUND = 2000;  // half time falls at 1000
    static constexpr int TOTAL_MIN = 90;         // 0.045 match minute a round
    static constexpr int GAME_EXTRA_ROUND = 1250;
    static constexpr int ENTER_FEILD_ROUND = 0;
    static constexpr double ROUND_TIME = 0.72;
    static constexpr int OPERATE_TYPE_SHOOT = 1;
    static constexpr int OPERATE_TYPE_TACKLE = 2;
    static constexpr int OPERATE_TYPE_FREE_KICK_SHOT = 3;
    static constexpr int OPERATE_TYPE_PENALTY_SHOT = 4;
    static constexpr int OPERATE_TYPE_CORNER = 5;

    // Throws InvalidMatchInput when a side's starters are not orders 1 to 11 once each, or its strength is negative.
    // `type` is the pitch's match type: a league match may end level, a knockout match is decided by a
    // shoot-out when it is level at full time.
    SoccerGame(domain::PKGameInitInfo info, Random random, MatchTexts texts = {}, int type = 1);
    ~SoccerGame();
    SoccerGame(const SoccerGame&) = delete;
    SoccerGame& operator=(const SoccerGame&) = delete;

    // Why the input cannot be played, or empty when it can.
    static std::string checkInput(const domain::PKGameInitInfo& info);
    static domain::PKLineup getPKLineup(int lineupType, const std::vector<domain::TeamPlayer>& players);

    // One round; null once the match is over (the round that blows the final whistle still returns the pitch).
    SoccerPitch* update();
    SoccerPitch* getPitch() const { return pitch_.get(); }
    const domain::PKGameInitInfo& getInfo() const { return info_; }

private:
    domain::PKGameInitInfo info_;
    // Declared first so that it outlives the entities that point into it.
    std::unique_ptr<SoccerPitch> pitch_;
    std::unique_ptr<SoccerTeam> homeTeam_;
    std::unique_ptr<SoccerTeam> awayTeam_;
    std::unique_ptr<SoccerBall> ball_;
    std::unique_ptr<Referee> referee_;
};

}  // namespace soccerengine
