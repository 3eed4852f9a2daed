// The tutorial in the running client, on a club at grade 1: a feature's announcement over the main face,
// the masked step that leads on to the task list and the claim there that ends the lesson, whose
// experience the server turns into a level-up and the next feature's announcement; progress kept across a
// restart, the in-match hints once each, and a locked feature that only explains itself.
#include <gtest/gtest.h>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/effect/TeamUpEffect.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/guide/GuideCofData.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/guide/OpenFunCofData.h"
#include "game/modules/view/guide/OpenFunView.h"
#include "game/modules/view/guide/layer/GuideLayer.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/utils/LocalStorage.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

class GuideJourney : public Journey {
protected:
    // A club made new by the player, whose first match has been played, so that its one main task, the
    // first stage, waits to be claimed; entered again as a player does.
    void enterAtGradeOne() {
        enterGame(kAccount, kClub);
        if (HasFatalFailure()) return;
        Value state = json::parse(sandbox().state()).value;
        const std::string club = std::to_string(state["accounts"][kAccount]["teams"][std::size_t{0}].asInt64());
        NetManager::closeServer();
        ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN); }, 10));
        sandbox().editState(R"({"clubs": {")" + club + R"(": {"missions": [)" + R"({"id": 990001, "teamId": )" + club +
                            R"(, "missionDefineId": 1001, "missionCategory": 1, "status": 2, "progress": 1}]}}})");
        logIn(kAccount, kClub);
        answerStartPopups();
    }
    static constexpr const char* kAccount = "rookie";
    static constexpr const char* kClub = "新人球队";
    GuideManager& guide() { return *gm().guideManager; }
    int grade() { return gm().playerManager->team->grade; }
    // The gains flying in and the level-up, which cover the screen until tapped.
    bool tapAwayWhatCovers() {
        bool levelUp = false;
        if (gm().word)
            for (const auto& child : gm().word->children())
                levelUp = levelUp || dynamic_cast<TeamUpEffect*>(child.get());
        if (!levelUp && !(gm().flyManager && gm().flyManager->isUp())) return false;
        tapAt(568, 320);
        return true;
    }
    int stepShown() {
        auto& layer = guide().guideLayer;
        return layer && layer->parent() && layer->step() ? layer->step()->id : 0;
    }
    bool announcing(int feature) {
        return advanceUntil(
            [&] {
                auto& view = guide().openFunView;
                return view && view->listening() && view->feature() && view->feature()->id == feature;
            },
            20);
    }
    // A touch where the step points.
    void followStep() {
        auto& step = *guide().guideLayer->step();
        if (step.guideArea)
            tapAt(step.guideArea->x + step.guideArea->width / 2.0, step.guideArea->y + step.guideArea->height / 2.0);
        else if (step.arrow)
            tapAt(step.arrow->x, step.arrow->y);
    }
};

// What a session announced is not carried over to the next: back on the login screen and in again (as
// another player may come in on the same device), a club at grade 1 is told of the task list again.
TEST_F(GuideJourney, TheNextLoginIsAnnouncedItsOwnFeatures) {
    enterAtGradeOne();
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    ASSERT_TRUE(announcing(UIType::TASK)) << whatHappened();
    tapAt(568, 500);
    tapAt(568, 500);
    ASSERT_TRUE(advanceUntil([&] { return !guide().openFunView->openState; }, 3));
    advance(1);
    // The connection lost, the message box leads back to the login screen.
    ASSERT_GT(sandbox().dropConnections(kAccount), 0);
    ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 10));
    advance(0.5);
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN); }, 10)) << whatHappened();
    logIn(kAccount, kClub);
    answerStartPopups();
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    EXPECT_TRUE(announcing(UIType::TASK)) << whatHappened();
}

TEST_F(GuideJourney, ScreensOfTheTutorialAnnounceTheTaskListAndLeadThePlayerThere) {
    enterAtGradeOne();
    ASSERT_TRUE(opened(UIType::MAIN_FACE));

    // At grade 1 the main face announces the task list, one tap a text.
    ASSERT_TRUE(announcing(UIType::TASK)) << whatHappened();
    EXPECT_TRUE(shows("任务"));
    picture("openFun-117");
    tapAt(568, 500);
    tapAt(568, 500);
    ASSERT_TRUE(advanceUntil([&] { return !guide().openFunView->openState; }, 3));

    // Then the masked step points at the task list; the mask takes a tap outside its hole, and the tap
    // where it points opens the list, where the next step waits.
    ASSERT_TRUE(advanceUntil([&] { return stepShown() == 1; }, 5)) << whatHappened();
    advance(0.5);
    picture("guide-100");
    tapAt(200, 500);
    advance(0.3);
    EXPECT_EQ(gm().viewManager->curOpenViewId, UIType::MAIN_FACE);
    followStep();
    ASSERT_TRUE(opened(UIType::TASK)) << "the step's tap opens the task list";
    ASSERT_TRUE(advanceUntil([&] { return stepShown() == 2; }, 5));
    picture("guide-117");
    // The step points at the finished first task: its claim ends the lesson, and the server's reward takes
    // the club up a level, which announces what the new grade opens.
    const std::string club = gm().playerManager->team->teamName;
    followStep();
    ASSERT_TRUE(advanceUntil(
        [&] {
            tapAwayWhatCovers();
            return grade() == 2;
        },
        20))
        << whatHappened();
    EXPECT_FALSE(sandbox().received("MissionService.getMissionReward").empty()) << "the claim reached the server";
    EXPECT_EQ(LocalStorage::complete_guide(club), std::vector<int>{1});
    EXPECT_TRUE(advanceUntil(
        [&] {
            tapAwayWhatCovers();
            return guide().openFunView && guide().openFunView->listening() && guide().openFunView->feature() &&
                   guide().openFunView->feature()->id == UIType::SUPER_FIGHT_VIEW;
        },
        30))
        << whatHappened();
    picture("openFun-161");
    tapAt(568, 500);
    tapAt(568, 500);
    EXPECT_TRUE(advanceUntil([&] { return !guide().openFunView->openState; }, 3)) << "a tap a text closes it";

    // The in-match hints show once each.
    auto& links = PKLinks::get();
    EXPECT_TRUE(links.startDefendGuide());
    links.overPkGuide();
    EXPECT_FALSE(links.startDefendGuide());

    // The game closed and opened again: the same club keeps what was done.
    restart();
    enterGame(kAccount, kClub);
    answerStartPopups();
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    EXPECT_EQ(LocalStorage::complete_guide(club), (std::vector<int>{1, 2001}));
    EXPECT_FALSE(PKLinks::get().startDefendGuide());
    EXPECT_EQ(grade(), 2) << "the grade is the server's";
    advance(2);
    EXPECT_NE(stepShown(), 1) << "the task lesson is done";
    EXPECT_NE(stepShown(), 2);

    // A feature still locked only explains itself.
    EXPECT_EQ(gm().viewManager->openView(UIType::FRIENDLY_MATCH), nullptr);
    advance(0.1);
    EXPECT_TRUE(shows("友谊赛"));
    EXPECT_EQ(gm().viewManager->curOpenViewId, UIType::MAIN_FACE);
}

}  // namespace
}  // namespace dugout
