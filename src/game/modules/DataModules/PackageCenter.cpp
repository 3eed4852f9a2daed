/*
 * Works out which gift packages a club may claim. isCanReceive is the centre: it checks the claim
 * marks in TeamStat first, then sets a state from the club's level, which the rule for the
 * package's type may replace. The finders walk the shared package table, and the day-N finder
 * relies on isCanReceive. Checking a club-level package also updates the static nextPackLv.
 */
#include "game/modules/DataModules/PackageCenter.h"

#include "game/gameConfigData/PackageCenterCofObj.h"
#include "game/utils/DateUtil.h"

namespace dugout {

namespace {

// Finds the lowest package level strictly above the club's. With packages at 5, 10 and 15, level 7
// gives 10, level 10 gives 15 and level 15 gives -1.
int nextClubLevelPackage(int grade) {
    int next = -1;
    for (const auto& p : PackageCenterCofObj::dataHash) {
        if (p->type == PackageCenter::TYPE_GRADE_PACKAGE && p->limitGrade > grade &&
            (next == -1 || p->limitGrade < next))
            next = p->limitGrade;
    }
    return next;
}

bool claimed(const Value& marks, int id) {
    // The presence of the key counts as claimed, whatever its value; the daily marks are read as
    // booleans instead.
    return marks.has(std::to_string(id));
}

}  // namespace

std::shared_ptr<PackageCenter> PackageCenter::getData(const Value& obj) {
    auto pc = std::make_shared<PackageCenter>();
    reset(*pc, obj);
    return pc;
}

void PackageCenter::reset(PackageCenter& pc, const Value& obj) {
    pc.id = obj["id"].asInt();
    pc.limitGrade = obj["limitGrade"].asInt();
    pc.limitCodeId = obj["limitCodeId"].asInt();
    pc.rewardId = obj["rewardId"].asInt();
    // Starts from an empty reward, so nothing of the former bundle remains when a package is
    // refilled.
    pc.reward = Reward();
    Reward::reset(pc.reward, obj["reward"]);
    pc.description = obj["description"].asString();
    pc.name = obj["name"].asString();
    pc.iconIndex = obj["iconIndex"].asInt();
    pc.type = obj["type"].asInt();
    pc.isDaily = obj["daily"].asBool();
    pc.limitValue = obj["limitValue"].asInt();
    pc.limitCodeName = obj["limitCodeName"].asString();
}

// The order matters: pushed packages skip the marks, and a claimed package returns before any type
// rule could make it claimable again. Types without a case keep the result of the level check.
int PackageCenter::isCanReceive(const PackageCenter& pc, const DataModules::Team& team, const TeamStat& stat,
                                std::int64_t now) {
    if (pc.type == SERVER_PUSH) return STATUS_BE_RECEIVE;
    if (claimed(stat.upgradeAward, pc.id)) return STATUS_RECEIVE;
    if (pc.isDaily && stat.dailyPackageAward[std::to_string(pc.id)].asBool()) return STATUS_RECEIVE;
    int state = STATUS_BE_RECEIVE;
    if (pc.limitGrade > team.grade && pc.type != TYPE_SAFFRA_DOMAIN) state = STATUS_RECEIVE;
    switch (pc.type) {
        case TYPE_GRADE_PACKAGE:
            nextPackLv = nextClubLevelPackage(team.grade);
            // Only the next package up is shown as not yet claimable. At level 7 with packages at
            // 5, 10 and 15, the first is claimable, the second is waiting and the third is not
            // offered.
            if (nextPackLv == pc.limitGrade) state = STATUS_NOT_RECEIVE;
            break;
        case TYPE_FIRST_CHARGE_PACKAGE: state = team.chargeTotal > 0 ? STATUS_BE_RECEIVE : STATUS_NOT_RECEIVE; break;
        case TYPE_FIRST_WEEK_PACKAGE:
            // Past the first week the package has expired whatever the level; at exactly seven
            // days it is still open.
            if (team.createTime + WEEK_TIME < now)
                state = STATUS_RECEIVE;
            else
                state = team.grade >= pc.limitGrade ? STATUS_BE_RECEIVE : STATUS_NOT_RECEIVE;
            break;
        case TYPE_VIP_PACKAGE:
            // Only the next VIP level is announced: at VIP 3 a package for 4 is waiting and one
            // for 5 is not offered. For 3 or lower, the state from the level check stands.
            if (team.vip + 1 == pc.limitGrade)
                state = STATUS_NOT_RECEIVE;
            else if (team.vip < pc.limitGrade)
                state = STATUS_RECEIVE;
            break;
        case TYPE_NEXTDAY_PACKAGE: {
            std::int64_t day = team.createTime + DAY_TIME;
            // Local dates are compared, not elapsed hours. A club created on Monday at 23:00 can
            // claim from the start of Tuesday until Tuesday ends.
            if (DateUtil::sameLocalDate(day, now))
                state = STATUS_BE_RECEIVE;
            else
                state = now > day ? STATUS_RECEIVE : STATUS_NOT_RECEIVE;
            break;
        }
        case TYPE_SAFFRA_DOMAIN:
            // A limit of 99 is not compared as a level; it asks for the yearly membership instead.
            if (pc.limitGrade == 99)
                state = team.saffraYearVip ? STATUS_BE_RECEIVE : STATUS_NOT_RECEIVE;
            else
                state = !team.saffraVip || team.saffraVipLevel < pc.limitGrade ? STATUS_NOT_RECEIVE : STATUS_BE_RECEIVE;
            break;
        case TYPE_BRIO_GIFTPACK:
        case TYPE_BRIO_DAY: state = team.BrioVip ? STATUS_BE_RECEIVE : STATUS_RECEIVE; break;
        case TYPE_DAY: {
            std::tm created = DateUtil::localDate(team.createTime);
            // Days count from local midnight of the creation date, which is day 1. A club created
            // on Monday at 15:00 gets the day-3 package between Wednesday 00:00 and Thursday
            // 00:00, both ends excluded. The tm fields count years from 1900 and months from 0,
            // hence the additions.
            std::int64_t midnight = DateUtil::localMillis(created.tm_year + 1900, created.tm_mon + 1, created.tm_mday);
            std::int64_t end = midnight + static_cast<std::int64_t>(pc.limitValue) * DAY_TIME;
            state = now > end - DAY_TIME && now < end ? STATUS_BE_RECEIVE : STATUS_RECEIVE;
            break;
        }
        case TYPE_PASS_WORLD_CUP:
            state = (team.property & DataModules::Team::PROPERTY_PASS_WORLD_CUP) ? STATUS_BE_RECEIVE : STATUS_RECEIVE;
            break;
        // Two rules of our own, where the game's rule would call every such package claimable: the stamina
        // pack is had only in its hours (its description names them, and the server refuses it outside them),
        // so outside them it is listed as not yet; a code pack is paid only for a code, which the gift-code
        // dialog takes, so it is never claimable by a tap and not counted as such.
        case TYPE_TILI_PACKAGE: {
            const int hour = DateUtil::localDate(now).tm_hour;
            // 13:59 is inside the hours and 14:00 is not. Only a claimable state is lowered, so a
            // package above the club's level stays not offered.
            if (state == STATUS_BE_RECEIVE && (hour < TILI_FROM_HOUR || hour >= TILI_TO_HOUR))
                state = STATUS_NOT_RECEIVE;
            break;
        }
        case TYPE_CODE_PACKAGE:
            if (state == STATUS_BE_RECEIVE) state = STATUS_NOT_RECEIVE;
            break;
        default: break;
    }
    return state;
}

std::shared_ptr<PackageCenter> PackageCenter::isHaveNumDayPack(const DataModules::Team& team, const TeamStat& stat,
                                                               std::int64_t now) {
    for (const auto& p : PackageCenterCofObj::dataHash) {
        // Claimed packages drop out here as well, because isCanReceive reports them as received.
        if (p->type == TYPE_DAY && isCanReceive(*p, team, stat, now) == STATUS_BE_RECEIVE) return p;
    }
    return nullptr;
}

std::shared_ptr<PackageCenter> PackageCenter::isHaveBrioPack(const TeamStat& stat) {
    for (const auto& p : PackageCenterCofObj::dataHash) {
        if (p->type != TYPE_BRIO_DAY) continue;
        // The first package of this type in the table decides alone: once it is claimed the answer
        // is null and no later entry is tried. Membership is not checked here, only the marks.
        if (p->isDaily && stat.dailyPackageAward[std::to_string(p->id)].asBool()) return nullptr;
        if (claimed(stat.upgradeAward, p->id)) return nullptr;
        return p;
    }
    return nullptr;
}

std::map<int, std::shared_ptr<PackageCenter>> PackageCenter::getWeekPack() {
    std::map<int, std::shared_ptr<PackageCenter>> week;
    for (const auto& p : PackageCenterCofObj::dataHash) {
        // The map orders the days; if two entries share a day number, the later one in the table
        // wins. The pointers are the table's own objects, so a change made through them shows
        // everywhere.
        if (p->type == TYPE_DAY) week[p->limitValue] = p;
    }
    return week;
}

}  // namespace dugout
