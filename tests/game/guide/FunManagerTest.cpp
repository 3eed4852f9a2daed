/*
 * Checks the gate that decides whether a feature's screen may open, from the unlock table to the
 * text a refused player sees. The fixture seats fresh managers in the GameManager singleton and
 * rebuilds the static tables. Each test then sets the club's state and asks by view id. Refusals
 * land in a vector through the toast callback, so their text and number can be compared.
 */
#include "game/modules/view/guide/FunManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/BaseView.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/guide/GuideCofObj.h"
#include "game/utils/DateUtil.h"

namespace dugout {
namespace {

class FunManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LanguageCofObj::dataHash = {{"50000169", "球队{0}级开放"}, {"50000076", "竞技场"}, {"107601", "无球会"},
                                    {"107602", "未到时间"},        {"107603", "无教练"},   {"50000381", "礼包中心"}};
        LanguageBag::FUN_INFO.reset();
        FunManager::openLevel.clear();
        gm.playerManager = std::make_shared<PlayerManager>();
        gm.funManager = std::make_shared<FunManager>();
        // The callback holds this fixture's pointer, so TearDown drops the manager before the
        // fixture dies.
        gm.funManager->toast = [this](const std::string& text) { toasts.push_back(text); };
        GuideCofObj::init();
    }
    void TearDown() override {
        gm.funManager.reset();
        gm.playerManager.reset();
        FunManager::openLevel.clear();
        // The clock is static: left frozen by setServerHour, it would reach later tests.
        Core::setLocalClock(nullptr);
    }
    void setServerHour(int hour) {
        // A local clock standing at 0 keeps the server time set next from moving on during a
        // check.
        Core::setLocalClock([] { return std::int64_t{0}; });
        Core::updateServerTime(DateUtil::localMillis(2026, 6, 1, hour, 30));
    }

    GameManager& gm = GameManager::getInstance();
    std::vector<std::string> toasts;
};

TEST_F(FunManagerTest, TheUnlockTableGatesByGradeAndListsEachGradeInOrder) {
    EXPECT_EQ(FunManager::getOpenLevel(129), 14);
    EXPECT_EQ(FunManager::getOpenLevel(158), 18);
    // A view without an unlock grade gives 0, which every club's grade meets.
    EXPECT_EQ(FunManager::getOpenLevel(100), 0);
    EXPECT_EQ(GuideCofObj::funOpenLevel[3], (std::vector<int>{159, 604}));
    EXPECT_EQ(GuideCofObj::funOpenLevel[7], (std::vector<int>{603, 610}));
    // A grade that unlocks nothing has no key at all, rather than an empty list.
    EXPECT_FALSE(GuideCofObj::funOpenLevel.contains(4));
    EXPECT_EQ(GuideCofObj::lastOpenLevel, 18);
    EXPECT_FALSE(GuideCofObj::funOpenData[117]->funPostion);
    EXPECT_EQ(GuideCofObj::funOpenData[604]->frontGuid, 4);
}

TEST_F(FunManagerTest, ReasonsFollowGradeUnionHoursAndCoach) {
    struct Case {
        int grade, unionId, hour;
        bool coach;
        int viewId;
        const char* reason;  // null: may open
    };
    // Grades and hours are tried on both sides of each limit. View 129 is refused at 5 and opens
    // at exactly 14; view 144 is refused at 6:30 and 20:30 but opens at 7:30 and 19:30.
    const Case cases[] = {
        {5, 0, 12, false, 129, "球队14级开放"}, {14, 0, 12, false, 129, nullptr},    {30, 0, 12, false, 144, "无球会"},
        {30, 3, 6, false, 144, "未到时间"},     {30, 3, 20, false, 144, "未到时间"}, {30, 3, 7, false, 144, nullptr},
        {30, 3, 19, false, 144, nullptr},       {30, 0, 12, false, 115, "无教练"},   {30, 0, 12, true, 115, nullptr},
        {1, 0, 12, false, 100, nullptr},
    };
    // The managers live on from case to case, so each pass sets every input afresh, clearing the
    // coach too.
    for (const auto& c : cases) {
        gm.playerManager->team->grade = c.grade;
        gm.playerManager->team->unionId = c.unionId;
        gm.playerManager->curCoach = c.coach ? std::make_shared<coach::Coach>() : nullptr;
        setServerHour(c.hour);
        auto reason = gm.funManager->getNotOpenReason(c.viewId);
        if (c.reason) {
            EXPECT_EQ(reason.value_or("(none)"), c.reason) << "view " << c.viewId << " grade " << c.grade;
        } else {
            // The streamed message is evaluated only when the check fails, so an empty reason is
            // never dereferenced.
            EXPECT_FALSE(reason) << "view " << c.viewId << " grade " << c.grade << ": " << *reason;
        }
    }
}

TEST_F(FunManagerTest, ARefusalToastsTheReasonAndTheFeatureName) {
    gm.playerManager->team->grade = 5;
    EXPECT_FALSE(gm.funManager->isCanOpenView(129));
    EXPECT_FALSE(gm.funManager->isCanOpenView(1705));
    gm.playerManager->team->grade = 14;
    EXPECT_TRUE(gm.funManager->isCanOpenView(129));
    // The reason and the feature's name are joined without a separator, while 1705 brings a whole
    // sentence of its own. The permitted call at grade 14 adds no third toast.
    EXPECT_EQ(toasts, (std::vector<std::string>{"球队14级开放竞技场", "6级可以领取礼包！"}));
}

// A locked feature toasts its grade even when its screen is not here; an open one without a screen leads
// to the main face.
TEST_F(FunManagerTest, ALockedFeatureWithoutItsScreenToastsRatherThanOpeningTheMainFace) {
    auto views = std::make_shared<ViewManager>();
    views->registerView(UIType::MAIN_FACE, [] { return std::make_shared<BaseView>(UIType::MAIN_FACE); });
    gm.viewManager = views;
    // The card breaking (158) stands for a feature whose screen the client lacks: its screen is taken out.
    views->registerView(158, nullptr);
    LanguageCofObj::dataHash["50000072"] = "球员突破";
    gm.playerManager->team->grade = 5;
    EXPECT_EQ(views->openView(158), nullptr);
    EXPECT_EQ(toasts, (std::vector<std::string>{"球队18级开放球员突破"}));
    EXPECT_FALSE(views->isOpenView(UIType::MAIN_FACE));
    gm.playerManager->team->grade = 18;
    auto opened = views->openView(158);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->viewId, UIType::MAIN_FACE);
    // TearDown leaves the view manager alone, so this test removes the one it seated.
    views->destroy();
    gm.viewManager.reset();
}

}  // namespace
}  // namespace dugout
