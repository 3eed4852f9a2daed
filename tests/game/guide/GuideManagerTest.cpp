#include "game/modules/view/guide/GuideManager.h"

#include <gtest/gtest.h>

#include "game/core/BaseView.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/guide/GuideCofObj.h"
#include "game/modules/view/guide/OpenFunView.h"
#include "game/modules/view/guide/layer/GuideLayer.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/utils/LocalStorage.h"

namespace dugout {
namespace {

class GuideManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalStorage::clearShared();
        LanguageCofObj::dataHash = {{"100100", "点击这里"},     {"50000365", "任务已开放"}, {"50000364", "任务"},
                                    {"50000369", "市场已开放"}, {"50000066", "球员市场"},   {"50000067", "阵容"},
                                    {"50000371", "阵容已开放"}, {"50000070", "好友"},       {"50000071", "友谊赛"}};
        LanguageBag::FUN_INFO.reset();
        GuideManager::COMPLETE_GUIDE.clear();
        GuideManager::COMPLETE_OPENFUN.clear();
        gm.playerManager = std::make_shared<PlayerManager>();
        gm.viewManager = std::make_shared<ViewManager>();
        gm.guideManager = std::make_shared<GuideManager>();
        gm.guideManager->install();
        // Every feature screen counts as built unless a test says otherwise.
        ScreenHooks::screenExists = [this](int id) { return !missing.contains(id); };
        team().teamName = "绿茵少年";
    }
    void TearDown() override {
        gm.guideManager.reset();
        gm.viewManager.reset();
        gm.playerManager.reset();
        FunManager::openLevel.clear();
        Core::viewOffx = 0;
        LocalStorage::clearShared();
        LanguageCofObj::dataHash.clear();
        LanguageBag::FUN_INFO.reset();
    }
    DataModules::Team& team() { return *gm.playerManager->team; }
    GuideManager& guide() { return *gm.guideManager; }
    void start(int grade) {
        team().grade = grade;
        guide().startGuide();
    }
    // The step that opening the screen shows, or 0 for none.
    int stepOn(int viewId) {
        gm.viewManager->curOpenViewId = viewId;
        guide().updateGuide(viewId);
        return shown();
    }
    // Marks every feature as announced, as the face does before its lessons.
    void announceAll() {
        GuideManager::COMPLETE_OPENFUN.clear();
        for (const auto& [id, feature] : GuideCofObj::funOpenData) GuideManager::COMPLETE_OPENFUN.push_back(id);
    }
    // The step the overlay shows, or 0 for none.
    int shown() { return guide().guideLayer && guide().guideLayer->step() ? guide().guideLayer->step()->id : 0; }

    GameManager& gm = GameManager::getInstance();
    std::set<int> missing;
};

TEST_F(GuideManagerTest, TheScriptHoldsEveryStepAndPlacesRightAnchoredRowsForTheScreen) {
    // Right-anchored rows follow the match's buttons: in by what a squarer window cuts off each side; in a
    // wider window they keep their place, as nothing is drawn in the bars beside the stage.
    for (const auto& [offset, shift] : {std::pair{-88, -88}, std::pair{40, 0}}) {
        Core::viewOffx = offset;
        GuideCofObj::init();
        const auto& s2002 = *GuideCofObj::dataHash[2002];
        EXPECT_EQ(s2002.arrow->x, 690 + shift) << offset;
        EXPECT_EQ(s2002.guideArea->x, 834 + shift) << offset;
        EXPECT_EQ(GuideCofObj::dataHash[2003]->arrow->x, 1010 + shift) << offset;
    }
    EXPECT_EQ(GuideCofObj::dataHash.size(), 92u);
    for (int absent : {15, 63, 84, 99, 105}) EXPECT_FALSE(GuideCofObj::dataHash.contains(absent)) << absent;
    EXPECT_EQ(GuideCofObj::dataHash[8]->guideArea->x, 726);  // the assist list keeps its place
    EXPECT_EQ(GuideCofObj::dataHash[1]->arrow->x, 740);      // not anchored: unchanged
    EXPECT_EQ(GuideCofObj::dataHash[1]->arrow->captions[0], "点击这里");
    EXPECT_EQ(GuideCofObj::dataHash[67]->arrow->captions[1], "订制装备");
    EXPECT_TRUE(GuideCofObj::dataHash[60]->anyGrade());
    EXPECT_EQ(GuideCofObj::dataHash[18]->moveArrow, (std::pair{262, 165}));
    EXPECT_FALSE(GuideCofObj::dataHash[14]->arrow);
    // Building again after a re-login changes nothing.
    GuideCofObj::init();
    EXPECT_EQ(GuideCofObj::dataHash.size(), 92u);
    EXPECT_EQ(GuideCofObj::lastOpenLevel, 18);
}

TEST_F(GuideManagerTest, EachScreenShowsItsFirstFittingStepAsGroupsComplete) {
    struct Case {
        int grade;
        std::vector<int> done;
        int viewId;
        int step;  // 0: the overlay clears
    };
    const Case cases[] = {
        {1, {}, 117, 2},   {2, {}, 111, 10},     {2, {1, 2, 3}, 117, 12}, {3, {}, 100, 13},
        {3, {4}, 100, 16}, {3, {4, 5}, 100, 20}, {4, {}, 103, 24},        {4, {}, 107, 25},
        {4, {}, 117, 22},  {4, {}, 111, 26},     {4, {7}, 111, 30},       {30, {}, 114, 60},
        {9, {14}, 114, 0}, {19, {}, 100, 0},     {7, {}, 108, 0},         {2, {}, 5002, 0},
    };
    for (const auto& c : cases) {
        LocalStorage::setComplete_guide(team().teamName, c.done);
        start(c.grade);
        announceAll();
        EXPECT_EQ(stepOn(c.viewId), c.step) << "grade " << c.grade << " view " << c.viewId;
    }
}

TEST_F(GuideManagerTest, TheMainFacesLessonWaitsUntilTheStartUpPopUpsAreGone) {
    gm.viewManager->registerView(UIType::APPOINTMENT_AWARD_VIEW,
                                 [] { return std::make_shared<BaseView>(UIType::APPOINTMENT_AWARD_VIEW); });
    start(3);
    announceAll();
    gm.viewManager->openView(UIType::APPOINTMENT_AWARD_VIEW, false);
    EXPECT_EQ(stepOn(100), 0);
    gm.viewManager->closeView(UIType::APPOINTMENT_AWARD_VIEW);
    EXPECT_EQ(stepOn(100), 13);
}

TEST_F(GuideManagerTest, ALessonWaitsUnderAScreenOpenedOverItsOwnAndComesBackWhenThatCloses) {
    for (int id : {UIType::MAIN_FACE, UIType::RENAME_VIEW})
        gm.viewManager->registerView(id, [id] { return std::make_shared<BaseView>(id); });
    // A grade whose face announces nothing.
    start(2);
    gm.viewManager->openView(UIType::MAIN_FACE, false);
    EXPECT_EQ(stepOn(100), 3);
    // The rename screen, ready over the face, has no lesson of its own: the overlay goes.
    gm.viewManager->openView(UIType::RENAME_VIEW, false);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(stepOn(100), 0) << "the face's lesson, asked for again, would hold the rename screen's buttons";
    gm.viewManager->closeView(UIType::RENAME_VIEW);
    EXPECT_EQ(shown(), 3) << "back once nothing stands over the face";
}

TEST_F(GuideManagerTest, ProgressIsKeptPerTeamNameAndTheFriendlyLessonComesBack) {
    start(7);
    guide().setCurrentStep(10);
    guide().setCurrentStep(12);
    guide().setCurrentStep(10);
    EXPECT_EQ(LocalStorage::complete_guide("绿茵少年"), (std::vector<int>{10, 12}));
    start(7);
    announceAll();
    EXPECT_EQ(GuideManager::COMPLETE_GUIDE, (std::vector<int>{10}));
    EXPECT_EQ(stepOn(100), 42);
    // After a rename the next completion stores the whole list under the new name.
    team().teamName = "新名字";
    guide().setCurrentStep(13);
    EXPECT_EQ(LocalStorage::complete_guide("新名字"), (std::vector<int>{10, 13}));
    team().teamName = "别的球队";
    start(7);
    EXPECT_TRUE(GuideManager::COMPLETE_GUIDE.empty());
}

TEST_F(GuideManagerTest, ChainsMoveOnWithinTheirScreenAndWaitForTheirGrade) {
    start(2);
    EXPECT_EQ(stepOn(156), 8);
    guide().nextGuide(2);
    EXPECT_EQ(guide().curGuideId, 9);
    guide().nextGuide(2);  // step 10 lies on the card flip
    EXPECT_EQ(guide().guideLayer->step(), nullptr);
    EXPECT_EQ(guide().curGuideId, 9);

    start(3);
    EXPECT_EQ(stepOn(117), 21);
    guide().nextGuide(6);  // step 22 is a grade-4 step: 21 stays
    EXPECT_EQ(guide().guideLayer->step()->id, 21);
    // A chain whose screen is no longer the current one ends.
    gm.viewManager->curOpenViewId = 177;
    guide().nextGuide(6);
    EXPECT_EQ(guide().guideLayer->step(), nullptr);
}

TEST_F(GuideManagerTest, AStepOrAnnouncementLeadingToAMissingScreenIsPassedOver) {
    missing = {117};
    start(1);
    EXPECT_EQ(stepOn(100), 0) << "step 1 would point at the task list";
    guide().openFun();
    EXPECT_TRUE(GuideManager::COMPLETE_OPENFUN.empty());
    EXPECT_FALSE(guide().openFunView->openState);

    missing = {161};
    start(2);
    EXPECT_EQ(stepOn(100), 0) << "step 3 would point at the competition hub";
    missing = {};
    EXPECT_EQ(stepOn(100), 3);
}

TEST_F(GuideManagerTest, AnnouncementsFollowTheGradeAndTheirFrontGroups) {
    start(7);
    guide().openFun();
    EXPECT_EQ(GuideManager::COMPLETE_OPENFUN, (std::vector<int>{603}));
    EXPECT_TRUE(guide().isOpenFun);
    EXPECT_EQ(guide().openFunView->feature()->id, 603);
    EXPECT_EQ(stepOn(100), 0) << "no step shows over an announcement";
    guide().openFunView->close();  // friendly matches wait for group 10
    EXPECT_FALSE(guide().isOpenFun);
    EXPECT_EQ(GuideManager::COMPLETE_OPENFUN, (std::vector<int>{603}));
    guide().setCurrentStep(10);
    guide().openFun();
    EXPECT_EQ(guide().openFunView->feature()->id, 610);

    // At grade 3 the lineup, whose front group is done, is taken before the market.
    GuideManager::COMPLETE_OPENFUN.clear();
    LocalStorage::setComplete_guide(team().teamName, {4});
    guide().teardown();
    start(3);
    guide().openFun();
    EXPECT_EQ(guide().openFunView->feature()->id, 604);
}

TEST_F(GuideManagerTest, AGradesLessonComesAfterItsLevelUpBannerAndTheNoticeOfWhatItTeaches) {
    // The club reached 7 on a task's reward: closing the task asks the face for its lesson at once.
    std::vector<std::string> order;
    std::function<void()> bannerEnds;
    gm.playerManager->ports.playLevelUp = [&](std::function<void()> onFinish) {
        order.push_back("banner");
        bannerEnds = std::move(onFinish);
    };
    start(7);
    gm.playerManager->upTeamFlag = true;
    EXPECT_EQ(stepOn(100), 0) << "the friends lesson would run before the level-up banner";
    ASSERT_EQ(order, (std::vector<std::string>{"banner"}));
    EXPECT_FALSE(gm.playerManager->upTeamFlag) << "the banner is played once";
    EXPECT_EQ(stepOn(100), 0) << "nor while the banner plays";
    bannerEnds();
    ASSERT_TRUE(guide().openFunView->openState);
    EXPECT_EQ(guide().openFunView->feature()->id, 603);
    EXPECT_EQ(shown(), 0);
    guide().openFunView->close();
    EXPECT_EQ(shown(), 41) << "the friends lesson follows its notice";
    EXPECT_EQ(order.size(), 1u);

    // With the friends lesson done the friendly lesson waits for its own notice.
    guide().setCurrentStep(10);
    EXPECT_EQ(stepOn(100), 0);
    ASSERT_TRUE(guide().openFunView->openState);
    EXPECT_EQ(guide().openFunView->feature()->id, 610);
    guide().openFunView->close();
    EXPECT_EQ(shown(), 42);
}

TEST_F(GuideManagerTest, ATeardownClosesTheAnnouncementWithoutANewPass) {
    start(7);
    guide().openFun();
    ASSERT_TRUE(guide().openFunView->openState);
    guide().setCurrentStep(10);
    guide().teardown();
    EXPECT_FALSE(guide().openFunView->openState);
    EXPECT_EQ(GuideManager::COMPLETE_OPENFUN, (std::vector<int>{603}));
    // A screen opening instead closes it and looks on: friendly matches follow.
    guide().openFun();
    EXPECT_EQ(guide().openFunView->feature()->id, 610);
    guide().destroy();
    EXPECT_EQ(GuideManager::COMPLETE_OPENFUN, (std::vector<int>{603, 610}));
}

TEST_F(GuideManagerTest, TheScreenOfTheStepClosingClearsTheOverlayAndLeavesAnAnnouncementShowing) {
    start(7);
    announceAll();
    ASSERT_EQ(stepOn(100), 41);
    // An announcement that comes up over the lesson (a new login forgets what was announced).
    GuideManager::COMPLETE_OPENFUN.clear();
    guide().openFun();
    ASSERT_TRUE(guide().openFunView->openState);
    guide().closeView(100);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(guide().openFunView->openState) << "only a screen opening closes the announcement";
    EXPECT_EQ(GuideManager::COMPLETE_OPENFUN, (std::vector<int>{603})) << "no new pass";
}

TEST_F(GuideManagerTest, InMatchHintsShowOncePerTeam) {
    start(1);
    auto& links = PKLinks::get();
    EXPECT_TRUE(links.startDefendGuide());
    EXPECT_TRUE(links.isPkGuideing(GuideManager::PK_GUIDE_DEFEND));
    EXPECT_EQ(guide().guideLayer->step()->id, 2001);
    links.overPkGuide();
    EXPECT_FALSE(links.isPkGuideing(GuideManager::PK_GUIDE_DEFEND));
    EXPECT_EQ(guide().guideLayer->step(), nullptr);
    EXPECT_FALSE(links.startDefendGuide());
    EXPECT_TRUE(links.guideComplete(GuideCofObj::GUIDE_DEFEND));
    EXPECT_FALSE(links.guideComplete(GuideCofObj::GUIDE_JUMP));
    links.startJumpGuide();
    EXPECT_EQ(guide().currentGuidePkType, GuideManager::PK_GUIDE_NONE);
    // A later login of the same team on this device shows none of them again.
    start(1);
    EXPECT_FALSE(links.startDefendGuide());
    EXPECT_FALSE(guide().startJumpGuide());
    EXPECT_TRUE(guide().startShootGuide());
}

TEST_F(GuideManagerTest, AScreenOpeningOverAHintThatHoldsTheMatchLetsTheMatchGoOn) {
    gm.pkManager = std::make_shared<PKManager>();
    gm.pkManager->pkCenter = std::make_shared<PKCenter>(*gm.pkManager);
    auto& match = *gm.pkManager->pkCenter;
    start(1);
    auto& links = PKLinks::get();
    // The skip hint, its text and then its frame round the skip button; the speed-up hint; and, for
    // contrast, the defend hint, whose match waits for the action button that stays on show.
    for (int hint : {GuideCofObj::GUIDE_JUMP, GuideCofObj::GUIDE_JUMP + 1, GuideCofObj::GUIDE_ADDSPEED, 2002}) {
        SCOPED_TRACE(hint);
        match.stopOrPlay(true, true);
        if (hint == 2002) {
            links.startDefendGuide();
            gm.viewManager->curOpenViewId = 108;
            guide().nextGuide(GuideCofObj::GUIDE_DEFEND);
        } else if (hint == GuideCofObj::GUIDE_ADDSPEED) {
            links.startAddspeedGuide();
        } else {
            GuideManager::COMPLETE_GUIDE.clear();
            links.startJumpGuide();
            gm.viewManager->curOpenViewId = 108;
            if (hint != GuideCofObj::GUIDE_JUMP) guide().nextGuide(GuideCofObj::GUIDE_JUMP);
        }
        ASSERT_EQ(guide().guideLayer->step()->id, hint);
        guide().destroy();
        EXPECT_EQ(guide().guideLayer->step(), nullptr);
        EXPECT_EQ(match.paused(), hint == 2002);
        EXPECT_FALSE(links.isPkGuideing(GuideManager::PK_GUIDE_ADDSPEED));
    }
    // Once the hint has gone its own way, a later screen leaves a pause of the match's own alone.
    match.stopOrPlay(true, true);
    guide().destroy();
    EXPECT_TRUE(match.paused());
    gm.pkManager.reset();
}

TEST_F(GuideManagerTest, AboveTheLastGradeTheTutorialEnds) {
    start(26);
    EXPECT_TRUE(guide().isStartGuide);
    EXPECT_EQ(guide().openFunView, nullptr);
    team().grade = 28;
    guide().openFun();
    EXPECT_FALSE(guide().isStartGuide);
    EXPECT_FALSE(guide().startDefendGuide());
}

}  // namespace
}  // namespace dugout
