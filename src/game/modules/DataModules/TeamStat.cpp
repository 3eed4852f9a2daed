/*
 * Fills the club statistics from server records and derives a few answers from them. getData
 * starts from the struct's defaults and passes through reset, which copies the keys that are
 * present, so a partial update leaves the other fields as they were. The remaining methods only
 * read the stored values: currentPower works out stamina from a stored count and a time, and the
 * other two walk lists kept as raw values.
 */
#include "game/modules/DataModules/TeamStat.h"

#include <algorithm>
#include <string>

#include "game/gameConfigData/ConfigCofObj.h"
#include "game/modules/DataModules/FieldTable.h"

namespace dugout {

namespace {
// Pairs wire keys with members and is built once, on the first call. guideStep has no row on
// purpose, since the client keeps its own step; adding one would let updates overwrite it.
const FieldTable<TeamStat>& fields() {
    static const FieldTable<TeamStat> table = {
        {"unionPKState", &TeamStat::unionPKState},
        {"teamId", &TeamStat::teamId},
        {"circuitSchedule", &TeamStat::circuitSchedule},
        {"circuitWorldSchedule", &TeamStat::circuitWorldSchedule},
        {"circuitSuperSchedule", &TeamStat::circuitSuperSchedule},
        {"circuitFBSchedule", &TeamStat::circuitFBSchedule},
        {"friendContWinGameCount", &TeamStat::friendContWinGameCount},
        {"dailyMissionCount", &TeamStat::dailyMissionCount},
        {"dailyQuickFinishedCount", &TeamStat::dailyQuickFinishedCount},
        {"totalOnlineTime", &TeamStat::totalOnlineTime},
        {"dailyFriendGameCount", &TeamStat::dailyFriendGameCount},
        {"challengeTimes", &TeamStat::challengeTimes},
        {"challengeCount", &TeamStat::challengeCount},
        {"upgradeAward", &TeamStat::upgradeAward},
        {"dailyPackageAward", &TeamStat::dailyPackageAward},
        {"exchangeItems", &TeamStat::exchangeItems},
        {"leagueState", &TeamStat::leagueState},
        {"leagueWinTimes", &TeamStat::leagueWinTimes},
        {"topLeagueWinTimes", &TeamStat::topLeagueWinTimes},
        {"nextRecoverFBTime", &TeamStat::nextRecoverFBTime},
        {"equipProviderState", &TeamStat::equipProviderState},
        {"storageSize", &TeamStat::storageSize},
        {"freeAttainEquip", &TeamStat::freeAttainEquip},
        {"dailyOnlineCount", &TeamStat::dailyOnlineCount},
        {"dailyCompeteTimes", &TeamStat::dailyCompeteTimes},
        {"competeGroup", &TeamStat::competeGroup},
        {"winGameTotal", &TeamStat::winGameTotal},
        {"firstChargeState", &TeamStat::firstChargeState},
        {"sponsorCount", &TeamStat::sponsorCount},
        {"dailyOnlineRewardtime", &TeamStat::dailyOnlineRewardtime},
        {"dailyUpdateTime", &TeamStat::dailyUpdateTime},
        {"dailyNormalCard", &TeamStat::dailyNormalCard},
        {"normalCardTime", &TeamStat::normalCardTime},
        {"extremeCardTimes", &TeamStat::extremeCardTimes},
        {"maxPower", &TeamStat::maxPower},
        {"power", &TeamStat::power},
        {"dailyFillPowerCount", &TeamStat::dailyFillPowerCount},
        {"nextRecoverPowertime", &TeamStat::nextRecoverPowertime},
        {"circuitDominate", &TeamStat::circuitDominate},
        {"circuitFBDominate", &TeamStat::circuitFBDominate},
        {"circuitRewardStatus", &TeamStat::circuitRewardStatus},
        {"logoIds", &TeamStat::logoIds},
        {"worldCupPkFkNum", &TeamStat::worldCupPkFkNum},
        {"worldCupPkNum", &TeamStat::worldCupPkNum},
        {"battleNetChallengeCount", &TeamStat::battleNetChallengeCount},
        {"unionExchangeStatus", &TeamStat::unionExchangeStatus},
        {"refreshMysteryShopCount", &TeamStat::refreshMysteryShopCount},
        {"guessPoints", &TeamStat::guessPoints},
    };
    return table;
}
}  // namespace

std::shared_ptr<TeamStat> TeamStat::getData(const Value& obj) {
    // Keys missing from obj keep the defaults, for example a storageSize of 5.
    auto stat = std::make_shared<TeamStat>();
    reset(*stat, obj);
    return stat;
}

void TeamStat::reset(TeamStat& stat, const Value& obj) {
    fields().copyPresent(stat, obj);
}

int TeamStat::currentPower(std::int64_t serverNowMs) const {
    // Minutes to milliseconds, widened before multiplying so the product is formed in 64 bits.
    const std::int64_t period = static_cast<std::int64_t>(ConfigCofObj::getPowerRecoverTime()) * 60 * 1000;
    std::int64_t regained = 0;
    // The elapsed time is kept in 64 bits: cut to 32 it would turn negative after some 25 days away and
    // show a full-stamina club as if nothing had come back.
    if (period > 0) regained = std::max<std::int64_t>(0, (serverNowMs - nextRecoverPowertime + period) / period);
    // The sum is capped in 64 bits before it is narrowed to int. A stored power above maxPower is
    // also shown as maxPower.
    return static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(power) + regained, maxPower));
}

bool TeamStat::unionExchangedBy(int id) const {
    const std::string text = std::to_string(id);
    for (const auto& e : unionExchangeStatus.elements()) {
        // Compares text with text, so an entry sent as a number does not match.
        if (e.isString() && e.stringRef() == text) return true;
    }
    return false;
}

std::vector<int> TeamStat::logoIdList() const {
    std::vector<int> ids;
    // Keeps the order and any duplicates of the stored list.
    for (const auto& e : logoIds.elements()) ids.push_back(e.asInt());
    return ids;
}

}  // namespace dugout
