/*
 * Exercises the all-star stages: grouping them by type, working out their daily opening windows,
 * and daring a stage within the day's limit and the player's stamina. The manager reaches the
 * outside through ports, which the fixture replaces with recorders and settable values. Base data
 * comes from the static stage and activity tables, so those are filled before initBaseCircuitData
 * reads them. Play counts arrive later, when a test answers the captured request. A successful
 * dare leaves the manager as an event for the challenge dialog.
 */
#include "game/modules/view/gamestar/GameStarManager.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "game/events/EventDrive.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/manager/CircuitManager.h"

namespace dugout {
namespace {

constexpr std::int64_t kHour = 3600 * 1000;

// Today's local time of day in ms since the epoch, as the cron texts give it.
std::int64_t todayAt(int hour, int minute = 0) {
    std::time_t t = std::time(nullptr);
    std::tm day{};
    localtime_r(&t, &day);
    day.tm_hour = hour;
    day.tm_min = minute;
    day.tm_sec = 0;
    // With -1, mktime works out for itself whether daylight saving applies at the chosen hour; the
    // flag copied from the current time could be wrong for it and shift the result by an hour.
    day.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&day)) * 1000;
}

class GameStarManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The request is not answered here: its reply is kept, so a test decides when the answer
        // arrives by calling pending.
        gs->ports.send = [this](std::string_view, Value, GameStarManager::Reply reply) { pending = std::move(reply); };
        gs->ports.openView = [this](int id, bool closeOther) { opened.emplace_back(id, closeOther); };
        gs->ports.toast = [this](const std::string& t) { toasts.push_back(t); };
        gs->ports.judgePower = [this](int need) { return need <= stamina; };
        gs->ports.career = [this] { return career.get(); };
        gs->ports.serverTime = [this] { return now; };
        Circuit::clearData();
        // Two stages of type 4 and one of type 7 make two groups.
        for (auto [id, type] : {std::pair{3001, 4}, {3002, 4}, {3101, 7}}) {
            auto c = std::make_shared<Circuit>();
            c->circuitId = id;
            c->circuitMode = Circuit::GAME_CIRCUIT_GAMESTAR;
            c->circuitType = type;
            c->costPower = 6;
            Circuit::circuitData[id] = c;
        }
        Circuit::circuitData[5] = std::make_shared<Circuit>();  // a league stage stays out
        // The configuration table is shared by the whole process, so its contents are saved here
        // and put back in TearDown.
        savedConfigs = ActivityConfigCofObj::dataHash;
        // Records as the table holds them; the second one's cron text is short, as a broken server's.
        auto config = [](int group, bool on, std::string start, std::string end) {
            auto c = std::make_shared<ActivityConfig>();
            c->openActivity = group;
            c->activating = on;
            c->startTime = std::move(start);
            c->endTime = std::move(end);
            return c;
        };
        ActivityConfigCofObj::dataHash = {config(4, true, "0 0 10 * * ?", "0 0 12 * * ?"),
                                          config(7, false, "0 0 10", "0 0 12 * * ?")};
        LanguageCofObj::dataHash["50010108"] = "今日挑战次数已用完";
    }
    void TearDown() override {
        ActivityConfigCofObj::dataHash = savedConfigs;
        Circuit::clearData();
        // Handlers registered by a test capture its locals by reference and must not outlive it.
        EventDrive::destroy();
    }

    std::shared_ptr<GameStarManager> gs = std::make_shared<GameStarManager>();
    std::shared_ptr<CircuitManager> career = std::make_shared<CircuitManager>();
    std::vector<std::shared_ptr<ActivityConfig>> savedConfigs;
    std::int64_t now = todayAt(9);
    int stamina = 100;
    GameStarManager::Reply pending;
    std::vector<std::pair<int, bool>> opened;
    std::vector<std::string> toasts;
};

TEST_F(GameStarManagerTest, GroupsStagesAndRefusesAMalformedWindow) {
    gs->initBaseCircuitData();
    // Group 7 still has its stages although its window is refused below: grouping does not depend
    // on the activity's times.
    EXPECT_EQ(gs->startAllStarFB.size(), 2u);
    EXPECT_EQ(gs->startAllStarFB[4].size(), 2u);
    ASSERT_EQ(gs->windows.count(4), 1u);
    EXPECT_EQ(gs->windows[4].startDataTime, todayAt(10));
    EXPECT_EQ(gs->windows[4].endDataTime, todayAt(12));
    EXPECT_EQ(gs->windows.count(7), 0u) << "a cron text of three fields is refused";
    EXPECT_FALSE(GameStarManager::cronTimeOn("0 0 10 * *", now).has_value());
}

TEST_F(GameStarManagerTest, WindowRollsADayOnAsEachEndPasses) {
    struct Case {
        std::int64_t at;
        bool open;
        std::int64_t wait;  // to the end when open, else to the start
    };
    // 10:00-12:00: at 9:00 an hour to go; at 10:30 open for 1h30; at 12:30 closed for 21h30; and a
    // client left running for three days still settles both ends.
    GameStarManager::Window w{todayAt(10), todayAt(12)};
    for (const Case& c : {Case{todayAt(9), false, kHour}, Case{todayAt(10, 30), true, 90 * kHour / 60},
                          Case{todayAt(12, 30), false, 21 * kHour + 30 * kHour / 60},
                          Case{todayAt(12, 30) + 3 * GameStarManager::DAY_MS, false, 21 * kHour + kHour / 2}}) {
        // The same window is rolled through all the cases, so their times must ascend. Both ends
        // always end up in the future: at 10:30 the start has moved to tomorrow 10:00 while the
        // end is still today 12:00. The window is therefore open exactly when its end comes before
        // its start. At 12:30 the end moves on too, leaving 21.5 hours to the next start.
        EXPECT_EQ(w.roll(c.at), c.open);
        EXPECT_EQ((c.open ? w.endDataTime : w.startDataTime) - c.at, c.wait);
        EXPECT_GT(w.startDataTime, c.at);
        EXPECT_GT(w.endDataTime, c.at);
    }
}

TEST_F(GameStarManagerTest, OpenFlagFollowsTheClock) {
    gs->initBaseCircuitData();
    EXPECT_FALSE(gs->getOpenFlag());
    // Only the clock changes between the checks; the windows are not built again, so getOpenFlag
    // must settle them itself.
    now = todayAt(11);
    EXPECT_TRUE(gs->getOpenFlag());
    now = todayAt(13);
    EXPECT_FALSE(gs->getOpenFlag());
}

TEST_F(GameStarManagerTest, AStageIsDaredUntilTheDaysPlaysAreUsed) {
    DareCircuit got;
    int dares = 0;
    auto owner = std::make_shared<Object>();
    EventDrive::registerEvent(CircuitManager::DARE_CIRCUIT, EventHandler::bind(owner, [&](const EventPayload& p) {
                                  got = payloadAs<DareCircuit>(p);
                                  ++dares;
                              }));
    gs->getStartAllStarFB();
    // The answer gives stage 3001 one play today and stage 3002 three.
    pending(Value::object(
        {{"rsp", Value::object({{"list", Value::array({
                                             Value::object({{"circuitId", 3001}, {"star", 2}, {"allStarTimes", 1}}),
                                             Value::object({{"circuitId", 3002}, {"allStarTimes", 3}}),
                                         })}})}}));
    // One play used is below the limit and stamina 100 covers the cost of 6, so the dare goes out,
    // carrying the 2 stars from the record.
    gs->starpk(Circuit::circuitData[3001]);
    EXPECT_EQ(dares, 1);
    EXPECT_EQ(got.star, 2);
    EXPECT_FALSE(got.teamCircuit.has_value());
    EXPECT_EQ(career->pkfriendBackViewID, GameStarManager::VIEW_GAMESTAR_STAGES);
    // The dialog opens over the current view, which stays open because closeOther is false.
    EXPECT_EQ(opened.back(), std::make_pair(GameStarManager::VIEW_CHALLENGE, false));

    // Past the limit, not only on it, the stage is closed for the day.
    gs->starpk(Circuit::circuitData[3002]);
    EXPECT_EQ(dares, 1);
    EXPECT_EQ(toasts, std::vector<std::string>{"今日挑战次数已用完"});

    // Stamina 5 is below the stage's cost of 6, so judgePower refuses. The null stage after it
    // must be ignored without a crash, and neither raises the count of dares.
    stamina = 5;
    gs->starpk(Circuit::circuitData[3101]);
    gs->starpk(nullptr);
    EXPECT_EQ(dares, 1);
}

}  // namespace
}  // namespace dugout
