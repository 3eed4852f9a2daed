/*
 * Fills the ranking records and keeps the three lists of the ranking screen in static fields
 * shared by the whole program. Call isNeedUpdate before using or requesting a list: it drops lists
 * of another club or day. Each reply then goes through reset, which stores one list with the
 * club's own place and stamps the cache with club and time.
 */
#include "game/modules/DataModules/NewTeamRankInfo.h"

#include <algorithm>

#include "game/gameConfigData/PlayerCofObj.h"
#include "game/utils/DateUtil.h"

namespace dugout {

namespace {

// Empties the lists only. The own places and the stamp stay, so isNeedUpdate goes on answering
// true until reset writes a new stamp.
void dropLists() {
    NewTeamRankInfo::capRankInfo.reset();
    NewTeamRankInfo::moneyRankInfo.reset();
    NewTeamRankInfo::worldRankInfo.reset();
}

}  // namespace

// Replaces just the list named by rankType; the others stay as they are under the new club and
// time. That is why stale lists must be dropped through isNeedUpdate beforehand.
void NewTeamRankInfo::reset(const Value& obj, int clubTeamId, std::int64_t serverNowMs) {
    teamId = clubTeamId;
    lastUpdateTime = serverNowMs;
    const int type = obj["rankType"].asInt();
    std::vector<NewRankInfo> rows;
    // Stays 0 when the club has no row in the reply, so a place of 0 means unranked here.
    int own = 0;
    for (const auto& row : obj["rankList"].elements()) {
        rows.push_back(NewRankInfo::getData(row, type));
        if (rows.back().teamId == clubTeamId) own = rows.back().rank;
    }
    // Stable, so rows of equal rank keep the order in which they were sent.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    switch (type) {
        case NewRankInfo::RANKTYPE_CAP:
            capRankInfo = std::move(rows);
            capRank = own;
            break;
        case NewRankInfo::RANKTYPE_MONEY:
            moneyRankInfo = std::move(rows);
            moneyRank = own;
            break;
        case NewRankInfo::RANKTYPE_WORLD:
            worldRankInfo = std::move(rows);
            worldRank = own;
            break;
        default: break;
    }
}

bool NewTeamRankInfo::isNeedUpdate(int clubTeamId, std::int64_t serverNowMs) {
    // The whole date counts, so that a ranking kept from the same day of another month is not taken.
    if (teamId != clubTeamId || !lastUpdateTime || !DateUtil::sameLocalDate(*lastUpdateTime, serverNowMs)) {
        dropLists();
        return true;
    }
    return false;
}

RankInfo RankInfo::getData(const Value& obj) {
    RankInfo r;
    r.teamId = obj["teamId"].asInt();
    r.teamName = obj["teamName"].asString();
    r.playerId = obj["playerId"].asInt();
    r.rank = obj["rank"].asInt();
    r.beforeRank = obj["beforeRank"].asInt();
    r.cap = obj["cap"].asInt();
    r.prestige = obj["prestige"].asInt();
    r.grade = obj["grade"].asInt();
    r.appeal = obj["appeal"].asInt();
    r.achievePoint = obj["achievePoint"].asInt();
    r.achieveCount = obj["achieveCount"].asInt();
    r.pvpWin = obj["pvpWin"].asInt();
    r.unionName = obj["unionName"].asString();
    r.unionId = obj["unionId"].asInt();
    r.vip = obj["vip"].asInt();
    return r;
}

TeamRankInfo TeamRankInfo::getData(const Value& obj) {
    TeamRankInfo page;
    for (const auto& row : obj["infos"].elements()) page.rankInfo.push_back(RankInfo::getData(row));
    std::stable_sort(page.rankInfo.begin(), page.rankInfo.end(),
                     [](const auto& a, const auto& b) { return a.rank < b.rank; });
    // Left empty when the reply has no own row, which lets a caller tell that from a row full of
    // zeros.
    if (obj.has("myRank")) page.myRankInfo = RankInfo::getData(obj["myRank"]);
    return page;
}

TeamRank TeamRank::getData(const Value& obj) {
    TeamRank t;
    t.teamId = obj["teamId"].asInt();
    t.capRank = obj["capRank"].asInt();
    t.capBeforeRank = obj["capBeforeRank"].asInt();
    t.prestigeRank = obj["prestigeRank"].asInt();
    t.prestigeBeforeRank = obj["prestigeBeforeRank"].asInt();
    t.gradeRank = obj["gradeRank"].asInt();
    t.gradeBeforeRank = obj["gradeBeforeRank"].asInt();
    t.appealRank = obj["appealRank"].asInt();
    t.appealBeforeRank = obj["appealBeforeRank"].asInt();
    t.pvpWinRank = obj["pvpWinRank"].asInt();
    t.pvpWinBeforeRank = obj["pvpWinBeforeRank"].asInt();
    t.achievePointBeforeRank = obj["achievePointBeforeRank"].asInt();
    t.achieveCountBeforeRank = obj["achieveCountBeforeRank"].asInt();
    return t;
}

std::shared_ptr<Player> PlayerRankSimple::player() const {
    // Looked up on first use and then kept, so changing playerId later does not change the player
    // returned. A null result is not remembered, and the next call looks again.
    if (!player_) player_ = PlayerCofObj::get(playerId);
    return player_;
}

}  // namespace dugout
