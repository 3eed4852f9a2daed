// A side's lineup in the match: its formation number and its players by id, in input order.
#pragma once

#include "soccerengine/domain/PKLineupPlayer.h"
#include "soccerengine/util/HashMap.h"

namespace soccerengine::domain {

class PKLineup {
public:
    static constexpr int LINEUP_TYPE_ATTACK = 1;
    static constexpr int LINEUP_TYPE_ORGANISE = 2;
    static constexpr int LINEUP_TYPE_DEFEND = 3;

    int getTeamId() const { return teamId_; }
    void setTeamId(int id) { teamId_ = id; }
    // The formation number 1 to 11 of the formation tables: the only field the match reads.
    int getLineupModel() const { return lineupModel_; }
    void setLineupModel(int model) { lineupModel_ = model; }
    int getLineupType() const { return lineupType_; }
    void setLineupType(int type) { lineupType_ = type; }
    HashMap<int, PKLineupPlayer>& getPlayers() { return players_; }
    const HashMap<int, PKLineupPlayer>& getPlayers() const { return players_; }
    void setPlayers(HashMap<int, PKLineupPlayer> players) { players_ = std::move(players); }

private:
    int teamId_ = 0;
    int lineupModel_ = 0;
    int lineupType_ = 0;
    HashMap<int, PKLineupPlayer> players_;
};

}  // namespace soccerengine::domain
