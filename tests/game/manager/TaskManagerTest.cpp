/*
 * Covers the mission list: how it is built at login, changed by single mission messages and acted
 * on by taps. receiveLogin fills and sorts missionlist, missionMsg updates, moves or removes one
 * entry, and a tap event either sends a claim or runs a link; both ports are replaced so that
 * these land in sent and links. Union counts read the club from the GameManager singleton, which
 * must have its player manager before they are asked for.
 */
#include "game/manager/TaskManager.h"

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/manager/PlayerManager.h"

namespace dugout {
namespace {

Value mission(int id, int category, int status, int property = 0) {
    return Value::object(
        {{"missionDefineId", id}, {"missionCategory", category}, {"status", status}, {"missionProperty", property}});
}

class TaskManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gm.playerManager = std::make_shared<PlayerManager>();
        tm = std::make_shared<TaskManager>();
        tm->listen();
        tm->ports.send = [this](std::string_view id, Value params, std::function<void()>) {
            sent.push_back(std::string(id) + ":" + std::to_string(params["missionDefineId"].asInt()));
        };
        tm->ports.exec = [this](const std::string& link) { links.push_back(link); };
    }
    void TearDown() override {
        EventDrive::destroy();
        gm.playerManager.reset();
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& t : tm->missionlist) out.push_back(t.missionDefineId);
        return out;
    }

    GameManager& gm = GameManager::getInstance();
    std::shared_ptr<TaskManager> tm;
    std::vector<std::string> sent, links;
};

TEST_F(TaskManagerTest, ListsFinishedFirstThenByCategoryThenIdAsText) {
    EXPECT_EQ(tm->getCurrentNainTask(), nullptr);
    EXPECT_FALSE(tm->getDayFinshNum());
    // Status 2 is finished and comes first, 1 is in progress, while 3 and 0 are not listed. Within
    // status 2, category 2 precedes 3, and as text "100" sorts before "25".
    tm->receiveLogin(Value::array({mission(25, 3, 2), mission(7, 1, 1), mission(100, 3, 2), mission(40, 2, 2),
                                   mission(8, 1, 3), mission(9, 1, 0)}));
    EXPECT_EQ(ids(), (std::vector<int>{40, 100, 25, 7}));
    EXPECT_EQ(tm->getCurrentNainTask()->missionDefineId, 7);
    EXPECT_FALSE(tm->isHasReward());
    EXPECT_TRUE(tm->hasTaskFinsh());

    // Finishing moves mission 7 from last to first, since category 1 leads among the finished
    // ones.
    EXPECT_TRUE(tm->missionMsg(mission(7, 1, 2)));
    EXPECT_EQ(ids(), (std::vector<int>{7, 40, 100, 25}));
    EXPECT_EQ(tm->getMainFinshNum(), 1);
    EXPECT_TRUE(tm->missionMsg(mission(40, 2, 3)));
    EXPECT_FALSE(tm->missionMsg(mission(41, 2, 3)));  // not listed: nothing to announce
    EXPECT_FALSE(tm->missionMsg(mission(42, 2, 0)));
    EXPECT_EQ(ids(), (std::vector<int>{7, 100, 25}));
}

TEST_F(TaskManagerTest, UnionMissionsCountOnlyForAClubInAUnion) {
    tm->receiveLogin(Value::array({mission(1, 3, 1, 141), mission(2, 3, 1, 142), mission(3, 3, 2)}));
    // The pair is finished and total: properties 141 and 142 are left out until unionId is set,
    // which raises the total from 1 to 3.
    EXPECT_EQ(tm->getDayFinshNum(), (std::pair{1, 1}));
    gm.playerManager->team->unionId = 4;
    EXPECT_EQ(tm->getDayFinshNum(), (std::pair{1, 3}));
    EXPECT_EQ(tm->getDayUnionTaskCount(), 2);

    std::map<int, std::shared_ptr<TaskDefine>> defines;
    // Definitions 1 and 2 count; 3 has a union property but another category, and 4 has property
    // 0.
    for (auto [id, category, property] : {std::tuple{1, 3, 141}, {2, 3, 145}, {3, 1, 142}, {4, 3, 0}}) {
        auto d = std::make_shared<TaskDefine>();
        d->id = id;
        d->category = category;
        d->property = property;
        defines[id] = d;
    }
    tm->missionDefineData = &defines;
    EXPECT_EQ(tm->getUnionTaskCount(), 2);
    tm->destroy();
}

TEST_F(TaskManagerTest, ATapClaimsOrGoesAndStillWorksAfterATeardown) {
    std::map<int, std::shared_ptr<TaskDefine>> defines;
    defines[5] = std::make_shared<TaskDefine>();
    defines[5]->navigation = "goto:117";
    defines[6] = std::make_shared<TaskDefine>();
    tm->missionDefineData = &defines;
    auto tap = [](int id, int status) {
        TaskVo t;
        t.missionDefineId = id;
        t.status = status;
        EventDrive::doEvent(TaskManager::HANDLER_TASK_CLIK, t);
    };
    // Status 1 follows the link, 2 claims the reward, 3 does nothing.
    tap(5, 1);
    tap(6, 1);  // no link: nothing
    tap(5, 3);
    tap(5, 2);
    EXPECT_EQ(links, std::vector<std::string>{"goto:117"});
    EXPECT_EQ(sent, std::vector<std::string>{"MissionService.getMissionReward:5"});

    tm->receiveLogin(Value::array({mission(5, 1, 2)}));
    EventDrive::destroy();
    tm->destroy();
    EXPECT_TRUE(tm->missionlist.empty());
    EXPECT_TRUE(tm->missionDefineData->empty());
    // The claim needs no definition: 9 is sent even though the table is now empty.
    tap(9, 2);
    EXPECT_EQ(sent.size(), 2u);
}

}  // namespace
}  // namespace dugout
