/*
 * Turns the server's replies for the union match into plain structs that the screen and its panels
 * can read without touching a Value again. Each init copies its keys one by one and overwrites
 * what the struct held before. The page record is the widest: it fills the nested club and team
 * records and builds its reward list by running the reward init on each element.
 */
#include "game/modules/view/unionMatch/UnionMatchRecords.h"

namespace dugout {

namespace {

// Gives the string only when the value really is one; a number or a missing key becomes an empty
// text and is not converted.
std::string text(const Value& v) {
    return v.isString() ? v.stringRef() : std::string();
}

}  // namespace

void UnionMatchUserData::init(const Value& o) {
    teamId = o["teamId"].asInt();
    unionId = o["unionId"].asInt();
    logoId = o["logoId"].asInt();
    teamName = text(o["teamName"]);
    reputation = o["reputation"].asInt();
    winNumChallenge = o["winNumChallenge"].asInt();
    winNumChallenged = o["winNumChallenged"].asInt();
    failNumChallenge = o["failNumChallenge"].asInt();
    failNumChallenged = o["failNumChallenged"].asInt();
    showAi = o["showAi"].asInt();
    rank = o["rank"].asInt();
    rankLast = o["rankLast"].asInt();
}

void UnionRewardData::init(const Value& o) {
    rewardId = o["rewardId"].asInt();
    teamId = o["teamId"].asInt();
    unionId = o["unionId"].asInt();
    rewardName = text(o["rewardName"]);
    bak = text(o["bak"]);
    rewardContent = text(o["rewardContent"]);
    expire = o["expire"].asInt();
}

void UnionListData::init(const Value& o) {
    battleCheer = o["battleCheer"].asBool();
    battleReputation = o["battleReputation"].asInt();
    brLastUpdateTime = text(o["brLastUpdateTime"]);
    teamId = o["teamId"].asInt();
    grade = o["grade"].asInt();
    unionAbbreviation = text(o["unionAbbreviation"]);
    unionId = o["unionId"].asInt();
    unionName = text(o["unionName"]);
}

void UnionMatchReportData::init(const Value& o) {
    // The time may come as a date or as a plain number. Both end up as 64-bit milliseconds,
    // because a present-day value such as 1700000000000 does not fit in an int.
    battleTime =
        o["battleTime"].isDate() ? static_cast<std::int64_t>(o["battleTime"].asNumber()) : o["battleTime"].asInt64();
    teamId = o["teamId"].asInt();
    teamName = text(o["teamName"]);
    teamIdChallenged = o["teamIdChallenged"].asInt();
    teamNameChallenged = text(o["teamNameChallenged"]);
    reputation = o["reputation"].asInt();
    reputationChallenged = o["reputationChallenged"].asInt();
    winFlag = o["winFlag"].asInt();
    winReputation = o["winReputation"].asInt();
    winReputationChallenged = o["winReputationChallenged"].asInt();
}

void UnionMatchPageInfoData::init(const Value& o) {
    activity = o["activity"].asBool();
    unionId = o["unionId"].asInt();
    unionReputation = o["unionReputation"].asInt();
    unionRank = o["unionRank"].asInt();
    unionRankLast = o["unionRankLast"].asInt();
    state = o["state"].asInt();
    team = DataModules::Team::getData(o["team"]);
    userTeam.init(o["userTeam"]);
    descriptin = text(o["descriptin"]);
    cheerFkNum = o["cheerFkNum"].asInt();
    cheerFpNum = o["cheerFpNum"].asInt();
    // Cleared first so that a second init cannot keep or extend the earlier list. A key with an
    // empty list leaves an engaged but empty vector, which differs from no key at all.
    lastBattleRewards.reset();
    if (o.has("lastBattleRewards")) {
        lastBattleRewards.emplace();
        for (const auto& r : o["lastBattleRewards"].elements()) {
            UnionRewardData d;
            d.init(r);
            lastBattleRewards->push_back(d);
        }
    }
}

}  // namespace dugout
