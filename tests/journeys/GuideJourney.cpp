// The tutorial in the running client: a feature's announcement over the main face, the masked step that
// leads on to the task list, progress kept across a new login, the in-match hints once each, a level-up's
// announcement, and a locked feature that only explains itself; what was done survives a restart. The screens the
// tutorial points into stand in here as plain screens of their view ids.
#include <gtest/gtest.h>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/guide/OpenFunView.h"
#include "game/modules/view/guide/layer/GuideLayer.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/LocalStorage.h"

namespace dugout {
namespace {

// A screen with only a backdrop and its id, standing in for a feature screen.
class StandIn : public BaseView {
public:
    explicit StandIn(int id) : BaseView(id) { setName("standIn" + std::to_string(id)); }

protected:
    void initView() override {
        UiFactory::creatQuad(this, 0, 0, 1136, 640, 1, 0x1b2f52);
        UiFactory::creatTextField(this, 40, 30, 600, 50, "screen " + std::to_string(viewId), 32);
    }
};

class GuideJourney : public Journey {
protected:
    void login(int grade) {
        gm().playerManager->team->grade = grade;
        gm().playerManager->team->teamName = "绿茵雄狮";
        gm().entry.startGuide();
    }
    GuideManager& guide() { return *gm().guideManager; }
    int stepShown() {
        auto& layer = guide().guideLayer;
        return layer && layer->parent() && layer->step() ? layer->step()->id : 0;
    }
};

TEST_F(GuideJourney, ScreensOfTheTutorialAnnounceTheTaskListAndLeadThePlayerThere) {
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10));
    for (int id : {100, 117, 129, 161}) {
        gm().viewManager->registerView(id, [id] { return std::make_shared<StandIn>(id); });
    }
    login(1);

    // At grade 1 the main face announces the task list, one tap a text.
    gm().viewManager->openView(100);
    ASSERT_TRUE(advanceUntil([&] { return guide().openFunView->listening(); }, 5)) << "no announcement";
    EXPECT_EQ(guide().openFunView->feature()->id, 117);
    EXPECT_TRUE(shows("任务"));
    picture("openFun-117");
    tapAt(568, 500);
    tapAt(568, 500);
    ASSERT_TRUE(advanceUntil([&] { return !guide().openFunView->openState; }, 3));

    // Then the masked step points at the task list; the mask takes a tap outside its hole.
    ASSERT_TRUE(advanceUntil([&] { return stepShown() == 1; }, 3));
    picture("guide-100");
    tapAt(200, 500);
    EXPECT_EQ(gm().viewManager->curOpenViewId, 100);
    gm().viewManager->openView(117);
    ASSERT_TRUE(advanceUntil([&] { return stepShown() == 2; }, 5));
    guide().setCurrentStep(1, true);  // a finished task is claimed
    EXPECT_EQ(stepShown(), 0);

    // The in-match hints show once each.
    auto& links = PKLinks::get();
    EXPECT_TRUE(links.startDefendGuide());
    links.overPkGuide();
    EXPECT_FALSE(links.startDefendGuide());

    // The game closed and opened again: the same team keeps what was done.
    restart();
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30));
    for (int id : {100, 117, 129, 161}) {
        gm().viewManager->registerView(id, [id] { return std::make_shared<StandIn>(id); });
    }
    login(1);
    EXPECT_EQ(LocalStorage::complete_guide("绿茵雄狮"), (std::vector<int>{1, 2001}));
    EXPECT_FALSE(PKLinks::get().startDefendGuide());
    gm().viewManager->openView(100);
    advance(1);
    EXPECT_EQ(stepShown(), 0) << "the task lesson is done";

    // A level-up announces what the new grade opens; a feature still locked only explains itself.
    gm().playerManager->team->grade = 2;
    guide().openFun();
    ASSERT_TRUE(advanceUntil([&] { return guide().openFunView->listening(); }, 5));
    EXPECT_EQ(guide().openFunView->feature()->id, 161);
    gm().viewManager->openView(100);  // any screen switch closes the announcement
    EXPECT_FALSE(guide().openFunView->openState);
    EXPECT_EQ(gm().viewManager->openView(129), nullptr);
    advance(0.1);
    EXPECT_TRUE(shows("竞技场"));
    EXPECT_EQ(gm().viewManager->curOpenViewId, 100);
}

}  // namespace
}  // namespace dugout
