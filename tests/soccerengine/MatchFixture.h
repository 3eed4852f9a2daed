// Builds match inputs and match worlds for the engine's tests.
#pragma once

#include <memory>
#include <string>

#include "soccerengine/domain/PKGameInitInfo.h"
#include "soccerengine/main/SoccerBall.h"
#include "soccerengine/main/SoccerGame.h"
#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/main/SoccerPlayer.h"
#include "soccerengine/main/SoccerTeam.h"
#include "soccerengine/main/SteeringBehaviors.h"

namespace soccerengine::test {

// A side of eleven starters with orders 1 to 11 and even attributes, plus the given bench and players off
// the pitch. Player ids are base + order (bench and off-pitch players continue after 11).
inline domain::PKGameInitTeamInfo makeSide(int teamId, int cap, int lineupType, int bench = 0, int offField = 0,
                                           int attribute = 5000) {
    domain::PKGameInitTeamInfo side;
    side.team = domain::Team(teamId, "Club " + std::to_string(teamId), cap, lineupType);
    int base = teamId * 100;
    auto add = [&](int id, int order) {
        domain::TeamPlayer p;
        p.playerId = id;
        p.order = order;
        p.name = "P" + std::to_string(id);
        p.shoot = p.pass = p.velocity = p.interception = p.save = p.hitOut = attribute;
        side.playerList.push_back(p);
    };
    for (int order = 1; order <= 11; ++order) add(base + order, order);
    for (int i = 0; i < bench; ++i) add(base + 12 + i, 0);
    for (int i = 0; i < offField; ++i) add(base + 30 + i, -1 - i);
    return side;
}

inline domain::PKGameInitInfo makeInfo(int homeCap = 100000, int awayCap = 100000, int homeType = 1, int awayType = 1) {
    domain::PKGameInitInfo info;
    info.homeTeamInfo = makeSide(1, homeCap, homeType);
    info.awayTeamInfo = makeSide(2, awayCap, awayType);
    return info;
}

inline std::unique_ptr<SoccerGame> makeGame(domain::PKGameInitInfo info = makeInfo(), std::uint64_t seed = 7) {
    return std::make_unique<SoccerGame>(std::move(info), Random(seed), MatchTexts{"home", "away"});
}

// Places every starter of both sides far from the point, so that a test sets up only the players it needs.
inline void clearAround(SoccerPitch& pitch, const Vector3D& far = {380, 2000}) {
    for (SoccerTeam* team : {pitch.getHomeTeam(), pitch.getAwayTeam()})
        for (SoccerPlayer* p : team->getPlayers()) p->firstPos(far);
}

}  // namespace soccerengine::test
