// The records of the cross-server ladder: a club on the ladder, the ladder page, a line of the fight log
// and an item of the ladder shop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace dugout {

struct BattleNetTeam {
    static constexpr int STATE_CHALLENGEABLE = 0, STATE_NOT_CHALLENGEABLE = 1;

    int teamId = 0;
    std::string serverId, serverName, teamName, openId;
    int rank = 0;
    int state = 0;
    int cap = 0, logoId = 0, currLineup = 0;
    int beforeRank = 0;    // above 0 while an award waits to be claimed
    int currentRanks = 0;  // the place in the own-server list, set by that screen
    int point = 0;

    static std::shared_ptr<BattleNetTeam> getData(const Value& obj) {
        auto t = std::make_shared<BattleNetTeam>();
        resetData(*t, obj);
        return t;
    }
    // Every field but the own-server place.
    static void resetData(BattleNetTeam& t, const Value& obj) {
        t.teamId = obj["teamId"].asInt();
        t.serverId = obj["serverId"].asString();
        t.serverName = obj["serverName"].asString();
        t.teamName = obj["teamName"].asString();
        t.openId = obj["openId"].asString();
        t.rank = obj["rank"].asInt();
        t.state = obj["state"].asInt();
        t.cap = obj["cap"].asInt();
        t.logoId = obj["logoId"].asInt();
        t.currLineup = obj["currLineup"].asInt();
        t.beforeRank = obj["beforeRank"].asInt();
        t.point = obj["point"].asInt();
    }
};

struct BattleNetIndex {
    std::shared_ptr<BattleNetTeam> team;
    // The clubs to challenge with the club's own entry in its place by rank.
    std::vector<std::shared_ptr<BattleNetTeam>> teamList;

    static BattleNetIndex getData(const Value& obj) {
        BattleNetIndex index;
        index.team = BattleNetTeam::getData(obj["team"]);
        bool placed = false;
        for (const auto& entry : obj["teamList"].elements()) {
            auto t = BattleNetTeam::getData(entry);
            if (!placed && t->rank > index.team->rank) {
                index.teamList.push_back(index.team);
                placed = true;
            }
            index.teamList.push_back(t);
        }
        if (!placed) index.teamList.push_back(index.team);
        return index;
    }
};

struct BattleNetTeamLog {
    int id = 0, teamId = 0;
    std::string serverId, teamName;
    bool isWin = false;  // wire key win: the opponent won, so the club's rank fell
    int oppTeamId = 0;
    std::string oppServerId, oppTeamName, oppServerName;
    double createTime = 0;

    static BattleNetTeamLog getData(const Value& obj) {
        BattleNetTeamLog l;
        l.id = obj["id"].asInt();
        l.teamId = obj["teamId"].asInt();
        l.serverId = obj["serverId"].asString();
        l.teamName = obj["teamName"].asString();
        l.isWin = obj["win"].asBool();
        l.oppTeamId = obj["oppTeamId"].asInt();
        l.oppServerId = obj["oppServerId"].asString();
        l.oppTeamName = obj["oppTeamName"].asString();
        l.oppServerName = obj["oppServerName"].asString();
        l.createTime = obj["createTime"].asNumber();
        return l;
    }
};

struct BattleNetMarket {
    static constexpr int TYPE_PLAYER_CHIP = 1, TYPE_EQUIPMENT = 2;
    static constexpr int PAY_POINTS = 1, PAY_COUPONS = 2;
    static constexpr int ITEMS_PER_ROW = 7;

    int id = 0, type = 0;
    int playerId = 0;
    std::string playerName;
    int equipmentId = 0;
    std::string equipmentName;
    int equipmentType = 0, quality = 0, grade = 0;
    int point = 0, fk = 0;

    static BattleNetMarket getData(const Value& obj) {
        BattleNetMarket m;
        m.id = obj["id"].asInt();
        m.type = obj["type"].asInt();
        m.playerId = obj["playerId"].asInt();
        m.playerName = obj["playerName"].asString();
        m.equipmentId = obj["equipmentId"].asInt();
        m.equipmentName = obj["equipmentName"].asString();
        m.equipmentType = obj["equipmentType"].asInt();
        m.quality = obj["quality"].asInt();
        m.grade = obj["grade"].asInt();
        m.point = obj["point"].asInt();
        m.fk = obj["fk"].asInt();
        return m;
    }
};

}  // namespace dugout
