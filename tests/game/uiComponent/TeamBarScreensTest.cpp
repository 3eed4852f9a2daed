// The team bar on the gallery stage: it counts up gained coins, shows its tip while the experience bar is
// held, and a level-up found when the experience lands plays the overlay.
#include <gtest/gtest.h>

#include "VeteranWorld.h"
#include "game/core/Config.h"
#include "game/effect/TeamUpEffect.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/tips/BaseTips.h"
#include "game/modules/view/tips/TipsManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/BarL.h"
#include "game/uiComponent/TextfieldWithAnimation.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

class TeamBarScreens : public test::UiKit {
protected:
    // A club the player made, as the sandbox makes it: its id, name, crest, and the purse and experience it
    // starts with.
    static TeamRecord newClub() {
        const Value t = test::veteran::newClubLogin()["info"]["team"];
        return {t["teamId"].asInt(), t["teamName"].asString(), t["logoId"].asInt(), t["grade"].asInt(),
                t["fp"].asInt(),     t["fk"].asInt(),          t["exp"].asInt(),    t["maxExp"].asInt()};
    }
    // That club on its way up: grown to level 17, with the purse of a club at that level, a rise still to come.
    static TeamRecord risingClub() {
        TeamRecord t = newClub();
        t.grade = 17;
        t.fp = 128000;
        t.fk = 860;
        t.exp = 300;
        t.maxExp = 1000;
        return t;
    }
    TeamRecord team = risingClub();
    bool levelUp = false;
    int finished = 0;
    std::shared_ptr<TeamUpEffect> overlay;
    std::string savedResourceUrl;
    void SetUp() override {
        UiKit::SetUp();
        savedResourceUrl = Config::resourceUrl;
        Config::resourceUrl = std::string(DUGOUT_PACK_DIR) + "/assets";
        auto bg = UiFactory::creatQuad(game->viewContainer.get(), 0, 0, 1136, 640, 1, 0x14284a);
        TeamInfoFace::services.team = [this] { return std::optional<TeamRecord>(team); };
        TeamInfoFace::services.takeLevelUp = [this] { return std::exchange(levelUp, false); };
        TeamInfoFace::services.playLevelUp = [this](const Callback<>& done) {
            overlay = TeamUpEffect::create({team.grade, 412, 450, false}, done);
            overlay->setPosition(568, 320);
            game->addChild(overlay);
            overlay->playMC();
        };
        TeamInfoFace::services.openFun = Callback<>::bind(game, [this] { ++finished; });
    }
    void TearDown() override {
        TipsManager::destroyAll();
        TeamInfoFace::services = {};
        ImageLAssets::destroy();
        Config::resourceUrl = savedResourceUrl;
        UiKit::TearDown();
    }
};

TEST_F(TeamBarScreens, TheBarCountsUpCoinsShowsItsTipAndPlaysTheLevelUp) {
    auto bar = TeamInfoFace::getInstance();
    game->viewContainer->addChild(bar);
    EXPECT_EQ(bar->fpText().text(), "128000");  // the first refresh shows the number at once
    EXPECT_EQ(bar->idText().text(), "ID " + std::to_string(team.teamId));
    team.fp = 130000;
    team.exp = 20;
    team.grade = 18;
    levelUp = true;
    EventDrive::doEvent("playerManager_update_team");
    EXPECT_TRUE(game->isLocked());
    EXPECT_TRUE(bar->fpText().counting());
    EXPECT_EQ(UiSound::playedCount("getmoney"), 1);
    run(0.5);
    EXPECT_EQ(ImageLAssets::useCount(bar->teamIconImgL()->url()), 1) << "the club's crest has come";
    EXPECT_GT(bar->fpText().shownValue(), 128000);
    EXPECT_LT(bar->fpText().shownValue(), 130000);
    // The overlay starts once the experience has landed; a touch before its rows show does nothing.
    for (int i = 0; i < 90 && !overlay; ++i) app->step(1.0 / 30);
    ASSERT_TRUE(overlay);
    touch(TouchPhase::Began, 100, 300);
    touch(TouchPhase::Ended, 100, 300);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(overlay->isDisposed());
    run(1.8);  // 2,000 coins count in 61 frames; the rows show at 1.55 s
    EXPECT_FALSE(game->isLocked());
    EXPECT_EQ(bar->fpText().text(), "130000");
    EXPECT_TRUE(overlay->rowsShown());
    picture("teamBarLevelUp");
    touch(TouchPhase::Began, 100, 300);
    touch(TouchPhase::Ended, 100, 300);
    EXPECT_EQ(finished, 1);

    // Holding the experience bar shows the tip; lifting the finger closes it.
    touch(TouchPhase::Began, 300, 30);
    EXPECT_EQ(TipsManager::openTips().size(), 1u);
    run(0.3);
    EXPECT_GE(TipsManager::openTips().front()->container->bounds(nullptr).y, 74) << "below the experience bar";
    EXPECT_GE(TipsManager::openTips().front()->container->bounds(nullptr).x, 0);
    picture("teamBarTip");
    touch(TouchPhase::Ended, 300, 30);
    EXPECT_TRUE(TipsManager::openTips().empty());

    // A fall of coins counts down with no flight.
    team.fp = 100;
    EventDrive::doEvent("playerManager_update_team");
    EXPECT_FALSE(game->isLocked());
    EXPECT_EQ(UiSound::playedCount("getmoney"), 1);
}

// A claim that brings exactly a level's experience leaves the experience where it was (0 of the next level):
// the level-up is still celebrated and the tutorial still hears of it.
TEST_F(TeamBarScreens, ALevelRisenToTheSameExperienceStillPlaysTheLevelUp) {
    team = newClub();
    ASSERT_EQ(team.grade, 1);
    ASSERT_EQ(team.exp, 0);
    auto bar = TeamInfoFace::getInstance();
    game->viewContainer->addChild(bar);
    team.grade = 2;
    team.maxExp = 2 * team.maxExp;
    levelUp = true;
    EventDrive::doEvent("playerManager_update_team");
    EXPECT_TRUE(game->isLocked());
    run(2.2);
    ASSERT_TRUE(overlay) << "no level-up for a level reached with no experience over";
    EXPECT_EQ(bar->levelText().text(), LanguageBag::getWords(102355) + "2");
    run(1.8);
    touch(TouchPhase::Began, 100, 300);
    touch(TouchPhase::Ended, 100, 300);
    EXPECT_EQ(finished, 1);
}

TEST_F(TeamBarScreens, AViewThatDisposesTheBarLeavesAFreshOneForTheNext) {
    auto first = std::make_shared<Sprite>();
    game->viewContainer->addChild(first);
    auto bar = TeamInfoFace::getInstance();
    first->addChild(bar);
    auto second = std::make_shared<Sprite>();
    game->viewContainer->addChild(second);
    second->addChild(TeamInfoFace::getInstance());
    EXPECT_EQ(bar->rawParent(), second.get());
    second->removeChildren(0, -1, true);
    auto next = TeamInfoFace::getInstance();
    EXPECT_FALSE(next->isDisposed());
    EXPECT_EQ(next->levelText().text(), LanguageBag::getWords(102355) + "17");
    ASSERT_NE(next->teamIconImgL(), nullptr);
    EXPECT_FALSE(next->teamIconImgL()->isDisposed());
}

// A reward's gains hold the bar's rises back until the fly-in layer lets them go. A bar made meanwhile (its
// view disposed the one before) still shows the club, its level and its purse at once; one that has shown
// the club keeps the coins' rise back, but not who the club is.
TEST_F(TeamBarScreens, ABarMadeWhileGainsAreHeldBackStillShowsTheClub) {
    bool held = true;
    TeamInfoFace::services.flyDeferred = [&held] { return held; };
    auto view = std::make_shared<Sprite>();
    game->viewContainer->addChild(view);
    view->addChild(TeamInfoFace::getInstance());
    view->removeChildren(0, -1, true);
    auto bar = TeamInfoFace::getInstance();
    game->viewContainer->addChild(bar);
    const std::string name = team.teamName;
    EXPECT_EQ(bar->nameText().text(), name);
    EXPECT_EQ(bar->idText().text(), "ID " + std::to_string(team.teamId));
    EXPECT_EQ(bar->levelText().text(), LanguageBag::getWords(102355) + "17");
    EXPECT_EQ(bar->fpText().text(), "128000");
    EXPECT_EQ(bar->fkText().text(), "860");

    team.teamName = name + "二队";
    team.fp = 130000;
    EventDrive::doEvent("playerManager_update_team");
    EXPECT_EQ(bar->nameText().text(), name + "二队");
    EXPECT_EQ(bar->fpText().text(), "128000") << "the rise waits for the fly-in layer";
    held = false;
    EventDrive::doEvent("playerManager_update_team");
    EXPECT_TRUE(bar->fpText().counting());
    run(2.5);
    EXPECT_EQ(bar->fpText().text(), "130000");
}

// A new counter's text is empty and its target already 0: an empty purse must still read 0.
TEST_F(TeamBarScreens, AnEmptyPurseReadsZero) {
    team.fp = 0;
    team.fk = 0;
    auto view = std::make_shared<Sprite>();
    game->viewContainer->addChild(view);
    view->addChild(TeamInfoFace::getInstance());
    view->removeChildren(0, -1, true);  // the next view gets a fresh bar
    auto bar = TeamInfoFace::getInstance();
    game->viewContainer->addChild(bar);
    EXPECT_EQ(bar->fpText().text(), "0");
    EXPECT_EQ(bar->fkText().text(), "0");
    team.fk = 30;
    EventDrive::doEvent("playerManager_update_team");
    EXPECT_EQ(bar->fkText().text(), "30");
}

}  // namespace
}  // namespace dugout
