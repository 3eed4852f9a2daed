/*
 * Fills a union and its nested service contest from server records, and prices an offer of the
 * union store. Union::reset assigns the plain fields from a table, then handles the two members
 * that do not fit one: the contest, built through UnionCompeteService::getData, and the optional
 * time of the last reputation update. UnionMallBoon::price works on its own fields and the
 * configured cost of its slot.
 */
#include "game/modules/DataModules/Union.h"

#include <cmath>

#include "game/gameConfigData/ConfigCofObj.h"
#include "game/modules/DataModules/FieldTable.h"
#include "platform/core/Num.h"

namespace dugout {

namespace {

// Pairs wire keys with members, built once on the first call. A new field needs a row here to be
// filled by reset.
const FieldTable<UnionCompeteService>& competeFields() {
    using U = UnionCompeteService;
    static const FieldTable<U> table = {
        {"id", &U::id},
        {"name", &U::name},
        {"type", &U::type},
        {"effect", &U::effect},
        {"detail", &U::detail},
        {"status", &U::status},
        {"unionId", &U::unionId},
        {"unionName", &U::unionName},
        {"unionAbbreviation", &U::unionAbbreviation},
        {"unionGrade", &U::unionGrade},
        {"homeUnionId", &U::homeUnionId},
        {"homeUnionName", &U::homeUnionName},
        {"homeUnionAbbreviation", &U::homeUnionAbbreviation},
        {"homeUnionGrade", &U::homeUnionGrade},
        {"homePrice", &U::homePrice},
        {"homeBidState", &U::homeBidState},
        {"homeLastBidTime", &U::homeLastBidTime},
        {"awayUnionId", &U::awayUnionId},
        {"awayUnionName", &U::awayUnionName},
        {"awayUnionAbbreviation", &U::awayUnionAbbreviation},
        {"awayUnionGrade", &U::awayUnionGrade},
        {"awayPrice", &U::awayPrice},
        {"awayBidState", &U::awayBidState},
        {"awayLastBidTime", &U::awayLastBidTime},
        {"minPrice", &U::minPrice},
        {"createTime", &U::createTime},
        {"updateTime", &U::updateTime},
        {"affectStartTime", &U::affectStartTime},
        {"affectTerminalTime", &U::affectTerminalTime},
    };
    return table;
}

// unionCompeteService and brLastUpdateTime have no row, as Union::reset converts them itself. The
// key "applyed" fills isApplyed.
const FieldTable<Union>& unionFields() {
    static const FieldTable<Union> table = {
        {"unionId", &Union::unionId},
        {"unionName", &Union::unionName},
        {"unionAbbreviation", &Union::unionAbbreviation},
        {"grade", &Union::grade},
        {"teamId", &Union::teamId},
        {"teamName", &Union::teamName},
        {"announcement", &Union::announcement},
        {"brio", &Union::brio},
        {"enounce", &Union::enounce},
        {"reputation", &Union::reputation},
        {"upgradReputation", &Union::upgradReputation},
        {"badge", &Union::badge},
        {"teamCount", &Union::teamCount},
        {"maxTeamCount", &Union::maxTeamCount},
        {"curServiceGrade", &Union::curServiceGrade},
        {"maxServiceGrade", &Union::maxServiceGrade},
        {"rank", &Union::rank},
        {"creatorTeamId", &Union::creatorTeamId},
        {"creatorTeamName", &Union::creatorTeamName},
        {"applyed", &Union::isApplyed},
        {"changeNameStatus", &Union::changeNameStatus},
        {"battleReputation", &Union::battleReputation},
    };
    return table;
}

}  // namespace

UnionCompeteService UnionCompeteService::getData(const Value& obj) {
    UnionCompeteService s;
    // A null value skips the reset, so the record keeps its defaults.
    if (!obj.isNull()) reset(s, obj);
    return s;
}

void UnionCompeteService::reset(UnionCompeteService& s, const Value& obj) {
    competeFields().assignAll(s, obj);
    // These two times are doubles and can come out as not a number, which would make every later
    // comparison false, so they become 0.
    if (std::isnan(s.createTime)) s.createTime = 0;
    if (std::isnan(s.updateTime)) s.updateTime = 0;
}

void Union::reset(Union& u, const Value& obj) {
    unionFields().assignAll(u, obj);
    // Replaces the whole contest, so nothing of an earlier one survives when the union is sent
    // without it.
    u.unionCompeteService = UnionCompeteService::getData(obj["unionCompeteService"]);
    std::int64_t br = obj["brLastUpdateTime"].asInt64();
    // A time of 0 means no update and is kept as an empty optional, so readers must test it before
    // use.
    u.brLastUpdateTime = br == 0 ? std::nullopt : std::optional<std::int64_t>(br);
}

int UnionMallBoon::price() const {
    // Held as a double so the whole product is computed in floating point, and the division by 100
    // loses nothing before the final conversion.
    double full = ConfigCofObj::getCostContributionByPostion(position);
    // Quality counts in slot four alone. With a full price of 200, quality 3, number 2 and
    // discount 80, slot four costs 200 * 3 * 2 * 80 / 100 = 960, and another slot at the same full
    // price costs 320. The discount is the percentage still paid, so 100 means full price.
    double factor = position == POSITION_FOUR ? quality : 1;
    return toInt(full * factor * number * discount / 100);
}

}  // namespace dugout
