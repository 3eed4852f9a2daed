// The rankings: the strength, money and world lists cached for the day, the rows of the older rankings,
// a club's places, and the player price ranking.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/modules/DataModules/Player.h"
#include "platform/data/Value.h"

namespace dugout {

struct NewRankInfo {
    static constexpr int RANKTYPE_CAP = 1, RANKTYPE_MONEY = 2, RANKTYPE_WORLD = 3;

    int teamId = 0;
    std::string teamName;
    int cap = 0, grade = 0, fp = 0, rank = 0, logoId = 0;
    int rankType = 0;

    static NewRankInfo getData(const Value& obj, int type) {
        NewRankInfo rk;
        reset(rk, obj, type);
        return rk;
    }
    static void reset(NewRankInfo& rk, const Value& obj, int type) {
        rk.teamId = obj["teamId"].asInt();
        rk.teamName = obj["teamName"].asString();
        rk.cap = obj["cap"].asInt();
        rk.grade = obj["grade"].asInt();
        rk.fp = obj["fp"].asInt();
        rk.rank = obj["rank"].asInt();
        rk.logoId = obj["logoId"].asInt();
        rk.rankType = type;
    }
};

// The three rankings of the ranking screen, kept for the day and for one club.
struct NewTeamRankInfo {
    static inline std::optional<std::vector<NewRankInfo>> capRankInfo, moneyRankInfo, worldRankInfo;
    static inline int capRank = 0, moneyRank = 0, worldRank = 0;
    static inline int teamId = 0;
    static inline std::optional<std::int64_t> lastUpdateTime;

    // Stores one ranking reply for the club.
    static void reset(const Value& obj, int clubTeamId, std::int64_t serverNowMs);
    // Whether the rankings must be fetched again: another club, or another calendar day. Drops the lists
    // when it says so.
    static bool isNeedUpdate(int clubTeamId, std::int64_t serverNowMs);
};

struct RankInfo {
    static constexpr int RANKTYPE_LEVEL = 2, RANKTYPE_PRESTIGE = 3, RANKTYPE_CAP = 4, RANKTYPE_APPEAL = 6,
                         RANKTYPE_ACHIEVE = 10;

    int teamId = 0;
    std::string teamName;
    int playerId = 0, rank = 0, beforeRank = 0, cap = 0, prestige = 0, grade = 0, appeal = 0, achievePoint = 0,
        achieveCount = 0, pvpWin = 0;
    std::string unionName;
    int unionId = 0, vip = 0;

    static RankInfo getData(const Value& obj);
};

struct TeamRankInfo {
    std::vector<RankInfo> rankInfo;  // by ascending rank
    std::optional<RankInfo> myRankInfo;

    static TeamRankInfo getData(const Value& obj);
};

struct TeamRank {
    int teamId = 0;
    int capRank = 0, capBeforeRank = 0, prestigeRank = 0, prestigeBeforeRank = 0, gradeRank = 0, gradeBeforeRank = 0,
        appealRank = 0, appealBeforeRank = 0, pvpWinRank = 0, pvpWinBeforeRank = 0, achievePointBeforeRank = 0,
        achieveCountBeforeRank = 0;

    static TeamRank getData(const Value& obj);
};

struct PlayerRankSimple {
    int playerId = 0;
    int salary = 0;      // the current price
    int lastSalary = 0;  // the price before
    int rank = 0;        // the row's place in its group, set by the price-ranking screen

    static PlayerRankSimple getData(const Value& obj) {
        PlayerRankSimple p;
        p.playerId = obj["playerId"].asInt();
        p.salary = obj["salary"].asInt();
        p.lastSalary = obj["lastSalary"].asInt();
        return p;
    }
    bool hasFallen() const { return lastSalary > salary; }
    bool hasRisen() const { return lastSalary < salary; }
    std::shared_ptr<Player> player() const;

private:
    mutable std::shared_ptr<Player> player_;
};

}  // namespace dugout
