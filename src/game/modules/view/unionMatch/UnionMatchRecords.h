// What the union match's replies hold: the page of the match screen, a club's and a union's entries in
// the rankings, a reward of the last season and one match of the club's log. A key the server left out
// reads as 0, an empty text or false.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/modules/DataModules/Team.h"
#include "platform/data/Value.h"

namespace dugout {

struct UnionMatchUserData {
    int teamId = 0, unionId = 0, logoId = 0;
    std::string teamName;
    int reputation = 0;
    int winNumChallenge = 0, winNumChallenged = 0, failNumChallenge = 0, failNumChallenged = 0;
    int showAi = 0, rank = 0, rankLast = 0;
    void init(const Value& obj);
};

struct UnionRewardData {
    int rewardId = 0, teamId = 0, unionId = 0;
    std::string rewardName, bak, rewardContent;
    int expire = 0;
    void init(const Value& obj);
};

struct UnionListData {
    bool battleCheer = false;
    int battleReputation = 0;
    std::string brLastUpdateTime;
    int teamId = 0, grade = 0;
    std::string unionAbbreviation;
    int unionId = 0;
    std::string unionName;
    void init(const Value& obj);
};

struct UnionMatchReportData {
    std::int64_t battleTime = 0;  // milliseconds since 1970
    int teamId = 0;
    std::string teamName;
    int teamIdChallenged = 0;
    std::string teamNameChallenged;
    int reputation = 0, reputationChallenged = 0, winFlag = 0, winReputation = 0, winReputationChallenged = 0;
    void init(const Value& obj);
};

struct UnionMatchPageInfoData {
    bool activity = false;
    int unionId = 0, unionReputation = 0, unionRank = 0, unionRankLast = 0, state = 0;
    std::shared_ptr<DataModules::Team> team;
    UnionMatchUserData userTeam;
    std::string descriptin;  // the rules text, as the server spells the key
    int cheerFkNum = 0, cheerFpNum = 0;
    // Only when the reply carries the list.
    std::optional<std::vector<UnionRewardData>> lastBattleRewards;
    void init(const Value& obj);
};

}  // namespace dugout
