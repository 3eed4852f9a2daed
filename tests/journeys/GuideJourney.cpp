// The tutorial in the running client, on a club at grade 1: a feature's announcement over the main face,
// the masked step that leads on to the task list, progress kept across a restart, the in-match hints once
// each, a level-up's announcement, and a locked feature that only explains itself.
#include <gtest/gtest.h>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/guide/GuideCofData.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/guide/OpenFunCofData.h"
#include "game/modules/view/guide/OpenFunView.h"
#include "game/modules/view/guide/layer/GuideLayer.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/utils/LocalStorage.h"

namespace dugout {
namespace {

class GuideJourney : public Journey {
protected:
    // The veteran's club made a grade-1 club that has played its first match (and signed up after the
    // launch, with no award waiting), entered as a player does.
    void enterAtGradeOne() {
        sandbox().editState(R"({"clubs": {")" + veteranClub() +
                            R"(": {"team": {"grade": 1, "exp": 0, "maxExp": 100, "isOldPlayer": 0}}}})");
        enterGame("veteran");
        answerStartPopups();
    }
    GuideManager& guide() { return *gm().guideManager; }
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
    bool opened(int id) {
        return advanceUntil(
            [&] {
                auto v = gm().viewManager->getView(id);
                return v && v->openState && v->isInit;
            },
            10);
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
    guide().setCurrentStep(1, true);  // the first task claimed ends the lesson
    EXPECT_EQ(stepShown(), 0);

    // The in-match hints show once each.
    auto& links = PKLinks::get();
    EXPECT_TRUE(links.startDefendGuide());
    links.overPkGuide();
    EXPECT_FALSE(links.startDefendGuide());

    // The game closed and opened again: the same club keeps what was done.
    const std::string club = gm().playerManager->team->teamName;
    restart();
    enterGame("veteran");
    answerStartPopups();
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    EXPECT_EQ(LocalStorage::complete_guide(club), (std::vector<int>{1, 2001}));
    EXPECT_FALSE(PKLinks::get().startDefendGuide());
    advance(2);
    EXPECT_EQ(stepShown(), 0) << "the task lesson is done";

    // A level-up announces what the new grade opens; a feature still locked only explains itself.
    gm().playerManager->team->grade = 2;
    guide().openFun();
    ASSERT_TRUE(announcing(UIType::SUPER_FIGHT_VIEW));
    picture("openFun-161");
    gm().viewManager->openView(UIType::MAIN_FACE);  // any screen switch closes the announcement
    EXPECT_FALSE(guide().openFunView->openState);
    EXPECT_EQ(gm().viewManager->openView(UIType::FRIENDLY_MATCH), nullptr);
    advance(0.1);
    EXPECT_TRUE(shows("友谊赛"));
    EXPECT_EQ(gm().viewManager->curOpenViewId, UIType::MAIN_FACE);
}

}  // namespace
}  // namespace dugout
