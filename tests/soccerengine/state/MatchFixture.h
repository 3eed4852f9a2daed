// Builds seeded matches for the state-machine tests, and steps them with an eye on the round's event.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "soccerengine/domain/PKGameInitInfo.h"
#include "soccerengine/main/Referee.h"
#include "soccerengine/main/SoccerBall.h"
#include "soccerengine/main/SoccerGame.h"
#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/main/SoccerPlayer.h"
#include "soccerengine/main/SoccerTeam.h"
#include "soccerengine/main/SteeringBehaviors.h"

namespace soccerengine::test {

// One side: eleven starters, orders 1 to 11, every attribute the same; ids teamId * 100 + order.
inline domain::PKGameInitTeamInfo side(int teamId, int cap, int lineupType, int attribute = 5000) {
    domain::PKGameInitTeamInfo info;
    info.team = domain::Team(teamId, "club" + std::to_string(teamId), cap, lineupType);
    for (int order = 1; order <= 11; ++order) {
        domain::TeamPlayer p;
        p.playerId = teamId * 100 + order;
        p.name = "p" + std::to_string(p.playerId);
        p.order = order;
        p.shoot = p.breakThrough = p.pass = p.velocity = attribute;
        p.interception = p.slideTackle = p.save = p.hitOut = attribute;
        p.cap = cap / 11;
        info.playerList.push_back(p);
    }
    return info;
}

// The lineup type that plays as the given formation.
inline int lineupTypeFor(int formation) {
    switch (formation) {
        case 1: return 1;
        case 2: return 2;
        case 7: return 3;
        default: return 0;
    }
}

struct MatchSetup {
    std::uint64_t seed = 1;
    int homeCap = 100000;
    int awayCap = 100000;
    int homeFormation = 1;
    int awayFormation = 1;
};

inline std::unique_ptr<SoccerGame> makeGame(const MatchSetup& setup) {
    domain::PKGameInitInfo info;
    info.homeTeamInfo = side(1, setup.homeCap, lineupTypeFor(setup.homeFormation));
    info.awayTeamInfo = side(2, setup.awayCap, lineupTypeFor(setup.awayFormation));
    return std::make_unique<SoccerGame>(std::move(info), Random(setup.seed));
}

// Steps until the match is over or `rounds` updates have run; calls `onRound` after each update that returned
// the pitch. Returns the number of updates that returned the pitch.
inline int play(SoccerGame& game, int rounds, const std::function<void(SoccerPitch&)>& onRound = {}) {
    int n = 0;
    for (int i = 0; i < rounds; ++i) {
        SoccerPitch* pitch = game.update();
        if (!pitch) break;
        ++n;
        if (onRound) onRound(*pitch);
    }
    return n;
}

// Steps until `done` holds after an update; false when the match ended or `rounds` ran out first.
inline bool playUntil(SoccerGame& game, int rounds, const std::function<bool(SoccerPitch&)>& done) {
    for (int i = 0; i < rounds; ++i) {
        SoccerPitch* pitch = game.update();
        if (!pitch) return false;
        if (done(*pitch)) return true;
    }
    return false;
}

// Open play with the referee applying the laws and the given side on the ball.
inline bool openPlay(SoccerPitch& pitch, SoccerTeam* inControl = nullptr) {
    return pitch.getCurrentState() == pitch.pitchStates.running &&
           pitch.getReferee()->getCurrentState() == pitch.refereeStates.refereeRunning &&
           pitch.getControllingPlayer() && (!inControl || inControl->inControl());
}

// Every starter of both sides, home first.
inline std::vector<SoccerPlayer*> starters(SoccerPitch& pitch) {
    std::vector<SoccerPlayer*> all(pitch.getHomeTeam()->getPlayers());
    const auto& away = pitch.getAwayTeam()->getPlayers();
    all.insert(all.end(), away.begin(), away.end());
    return all;
}

}  // namespace soccerengine::test
