/*
 * Checks when each kind of package can be received. The table is filled from short rows made by
 * pack(), and state() looks a package up by id and asks isCanReceive, which answers 1 for open, 0
 * for shown but not open, and 2 for not offered. Team, statistics and time are all passed in, so
 * the steps change them one at a time and later checks build on earlier changes.
 */
#include "game/modules/DataModules/PackageCenter.h"

#include <gtest/gtest.h>

#include <tuple>

#include "game/gameConfigData/PackageCenterCofObj.h"
#include "game/utils/DateUtil.h"
#include "gameConfigData/TableFixture.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

std::vector<std::string> pack(int id, int type, int limitGrade, int limitValue = 0) {
    return {std::to_string(id),
            std::to_string(type),
            "",
            std::to_string(limitValue),
            std::to_string(limitGrade),
            "0",
            "1",
            "",
            "礼包",
            "192"};
}

int state(int id, const DataModules::Team& team, const TeamStat& stat, std::int64_t now) {
    for (const auto& p : PackageCenterCofObj::dataHash) {
        if (p->id == id) return PackageCenter::isCanReceive(*p, team, stat, now);
    }
    // Outside the answers isCanReceive gives here, so a package missing from the table cannot pass
    // for a real state.
    return -9;
}

TEST(PackageCenter, OpensEachKindOfPackageAtItsTime) {
    PackageCenterCofObj table;
    table.recevieFile(test::table({pack(1, 1, 10), pack(2, 1, 15), pack(3, 1, 20), pack(4, 4, 5), pack(5, 11, 0, 3),
                                   pack(6, 7, 99), pack(7, 5, 3), pack(8, 6, 0), pack(9, 9, 0), pack(10, 2, 0)}));
    DataModules::Team team;
    TeamStat stat;
    team.grade = 12;
    const std::int64_t monday = DateUtil::localMillis(2026, 6, 1, 15);  // a Monday, 15:00
    team.createTime = monday;
    const std::int64_t now = monday + 3600000;
    // At grade 12 the package for 10 is open, the one for 15 is next in line, and the one for 20
    // is not offered yet. Grade 16 moves each of them one step on.
    EXPECT_EQ(state(1, team, stat, now), 1);
    EXPECT_EQ(state(2, team, stat, now), 0);
    EXPECT_EQ(state(3, team, stat, now), 2);
    team.grade = 16;
    EXPECT_EQ(state(2, team, stat, now), 1);
    EXPECT_EQ(state(3, team, stat, now), 0);
    EXPECT_EQ(PackageCenter::nextPackLv, 20);
    // Awards are keyed by package id; once recorded, an open package is offered no more.
    stat.upgradeAward = json::parse(R"({"2":1})").value;
    EXPECT_EQ(state(2, team, stat, now), 2);

    EXPECT_EQ(state(4, team, stat, now), 1);
    // A package of this kind ends one week after the club was created, whatever its grade.
    EXPECT_EQ(state(4, team, stat, monday + PackageCenter::WEEK_TIME + 1), 2);

    // The package is open for one local calendar day: a millisecond before its midnight is too
    // early, and the next midnight is already too late.
    const std::int64_t wednesday = DateUtil::localMillis(2026, 6, 3);
    const std::int64_t thursday = DateUtil::localMillis(2026, 6, 4);
    EXPECT_EQ(state(5, team, stat, wednesday - 1), 2);
    EXPECT_EQ(state(5, team, stat, wednesday + 1), 1);
    EXPECT_EQ(state(5, team, stat, thursday - 1), 1);
    EXPECT_EQ(state(5, team, stat, thursday), 2);
    EXPECT_EQ(PackageCenter::isHaveNumDayPack(team, stat, wednesday + 1)->id, 5);
    EXPECT_EQ(PackageCenter::getWeekPack().at(3)->id, 5);

    team.saffraYearVip = true;
    EXPECT_EQ(state(6, team, stat, now), 1);  // a yearly membership package, although 99 is above the level
    // This kind checks the grade even for a member: grade 2 is under its limit of 3.
    team.vip = 5;
    team.grade = 2;
    EXPECT_EQ(state(7, team, stat, now), 2);
    team.grade = 16;
    EXPECT_EQ(state(7, team, stat, now), 1);

    // Counted from the club's creation on Monday at 15:00: waiting after one hour, open after a
    // full day, gone after three.
    EXPECT_EQ(state(8, team, stat, monday + 3600000), 0);
    EXPECT_EQ(state(8, team, stat, monday + PackageCenter::DAY_TIME), 1);
    EXPECT_EQ(state(8, team, stat, monday + 3 * PackageCenter::DAY_TIME), 2);

    // The stamina pack in its hours only, 12:00 until 14:00 local time; the code pack never by a tap.
    for (const auto& [hour, minute, expected] :
         {std::tuple{11, 59, 0}, {12, 0, 1}, {13, 59, 1}, {14, 0, 0}, {16, 8, 0}}) {
        EXPECT_EQ(state(9, team, stat, DateUtil::localMillis(2026, 6, 2, hour, minute)), expected)
            << hour << ":" << minute;
        EXPECT_EQ(state(10, team, stat, DateUtil::localMillis(2026, 6, 2, hour, minute)), 0);
    }

    PackageCenter server;
    server.type = PackageCenter::SERVER_PUSH;
    server.id = 2;
    // Id 2 was marked as awarded above, yet this one is open: a pushed package is not checked
    // against the table packages' awards.
    EXPECT_EQ(PackageCenter::isCanReceive(server, team, stat, now), 1);
}

}  // namespace
}  // namespace dugout
