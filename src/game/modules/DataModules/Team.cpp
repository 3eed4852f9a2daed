/*
 * Fills club records from server objects through one table that pairs each wire key with a member
 * of Team. getData starts from a new record and reset works on an existing one, but both end in
 * the same table, so a full record and a partial update follow the same rules. Nothing is derived
 * here: getTeamCap reads currLineup and boostRate and writes cap, so after an update of those two,
 * cap stays as it was until that calculation runs or the server sends a cap.
 */
#include "game/modules/DataModules/Team.h"

#include "game/modules/DataModules/FieldTable.h"

namespace dugout::DataModules {

namespace {
// Built on the first call and shared by all later ones. As a local static it is initialised just
// once, even with several threads, and the returned reference stays valid until the program ends.
const FieldTable<Team>& fields() {
    // A new field needs a member in Team and a row here; without the row, reset does not fill it.
    // The key must match the server's spelling exactly, including capitals as in BrioVip.
    static const FieldTable<Team> table = {
        {"teamId", &Team::teamId},
        {"openId", &Team::openId},
        {"teamName", &Team::teamName},
        {"grade", &Team::grade},
        {"exp", &Team::exp},
        {"maxExp", &Team::maxExp},
        {"fk", &Team::fk},
        {"fp", &Team::fp},
        {"trainPoint", &Team::trainPoint},
        {"cap", &Team::cap},
        {"maxCap", &Team::maxCap},
        {"appeal", &Team::appeal},
        {"tacticalIntegral", &Team::tacticalIntegral},
        {"prestige", &Team::prestige},
        {"energy", &Team::energy},
        {"vip", &Team::vip},
        {"saffraVip", &Team::saffraVip},
        {"saffraYearVip", &Team::saffraYearVip},
        {"saffraVipLevel", &Team::saffraVipLevel},
        {"nickName", &Team::nickName},
        {"adult", &Team::adult},
        {"property", &Team::property},
        {"logoId", &Team::logoId},
        {"figureurl", &Team::figureurl},
        {"pvpWinCount", &Team::pvpWinCount},
        {"pvpLoseCount", &Team::pvpLoseCount},
        {"coachMask", &Team::coachMask},
        {"searchTimes", &Team::searchTimes},
        {"occupyTrain", &Team::occupyTrain},
        {"currLineup", &Team::currLineup},
        {"substituteCount", &Team::substituteCount},
        {"boostRate", &Team::boostRate},
        {"boostStopTime", &Team::boostStopTime},
        {"bonusPoints", &Team::bonusPoints},
        {"unionId", &Team::unionId},
        {"unionRole", &Team::unionRole},
        {"unionName", &Team::unionName},
        {"unionContribution", &Team::unionContribution},
        {"unionBadge", &Team::unionBadge},
        {"unionGrade", &Team::unionGrade},
        {"unionAbbreviation", &Team::unionAbbreviation},
        {"lastLoginTime", &Team::lastLoginTime},
        {"offlineTime", &Team::offlineTime},
        {"dailyFirstLoginTime", &Team::dailyFirstLoginTime},
        {"isOnline", &Team::isOnline},
        {"chargeTotal", &Team::chargeTotal},
        {"maxBonusPoints", &Team::maxBonusPoints},
        {"isOldPlayer", &Team::isOldPlayer},
        {"createTime", &Team::createTime},
        {"updateTime", &Team::updateTime},
        {"unionEnterTime", &Team::unionEnterTime},
        {"achievePoint", &Team::achievePoint},
        {"achieveCount", &Team::achieveCount},
        {"unionMaxContribution", &Team::unionMaxContribution},
        {"unionMaxBadge", &Team::unionMaxBadge},
        {"totalSalaryCap", &Team::totalSalaryCap},
        {"playerSalary", &Team::playerSalary},
        {"selfSalaryCapCount", &Team::selfSalaryCapCount},
        {"selfSalaryCap", &Team::selfSalaryCap},
        {"baseSalaryCap", &Team::baseSalaryCap},
        {"autoBadge", &Team::autoBadge},
        {"lastUpdateSkillTime", &Team::lastUpdateSkillTime},
        {"beginPkTime", &Team::beginPkTime},
        {"initPositionType", &Team::initPositionType},
        {"BrioVip", &Team::BrioVip},
        {"signStatus", &Team::signStatus},
        {"signAwardStatus", &Team::signAwardStatus},
        {"capRank", &Team::capRank},
        {"battleNetPoint", &Team::battleNetPoint},
        {"babyMaxCount", &Team::babyMaxCount},
        {"changeNameStatus", &Team::changeNameStatus},
        {"unionChargePoint", &Team::unionChargePoint},
        {"unionChargeAwardStatus", &Team::unionChargeAwardStatus},
    };
    return table;
}
}  // namespace

// Keys that obj lacks keep the defaults of the struct, such as 0, false or an empty string.
std::shared_ptr<Team> Team::getData(const Value& obj) {
    auto team = std::make_shared<Team>();
    reset(*team, obj);
    return team;
}

void Team::reset(Team& team, const Value& obj) {
    // Merges in place: an object with just fp 500 leaves an fk of 20 untouched, and whoever holds
    // this record sees the new value at once.
    fields().copyPresent(team, obj);
}

}  // namespace dugout::DataModules
