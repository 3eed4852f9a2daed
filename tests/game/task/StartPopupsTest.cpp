// The pop-ups after entering the game, one at a time in their order, each going on to the next when it is
// dismissed; and the share offer of a new top card.
#include <gtest/gtest.h>

#include "VeteranClub.h"
#include "VeteranWorld.h"
#include "game/core/Core.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/manager/FlyManager.h"
#include "game/manager/StartViewManger.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/view/alertWithTallo/ShareNbCard.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/weekPack/WeekPackView.h"
#include "game/uiComponent/ButtonL.h"
#include "task/TaskFixture.h"

namespace dugout {
namespace {

class StartPopupScreens : public test::TaskScreensFixture {
protected:
    void SetUp() override {
        TaskScreensFixture::SetUp();
        // Other tests put texts of their own in the table.
        ASSERT_EQ(LanguageCofObj::init(test::packedFile("buildAssets/language.dp")), "");
        loadAtlas("newCard");
        loadAtlas("generalShareBg");
        loadAtlas("circuitView");
        gm().startViewManger = std::make_shared<StartViewManger>();
        gm().guideManager = std::make_shared<GuideManager>();
        WeekPackView::openFlag = true;
        team().isOldPlayer = 0;
        // Created long ago: no day pack of the first week is due.
        team().createTime = Core::getServerTime() - 30LL * 24 * 3600 * 1000;
    }
    void TearDown() override {
        gm().startViewManger.reset();
        gm().guideManager.reset();
        ShareNbCard::share = nullptr;
        TaskScreensFixture::TearDown();
    }
    DataModules::Team& team() { return *gm().playerManager->team; }
    StartViewManger& popups() { return *gm().startViewManger; }
    // The pop-ups of the chain that are open now.
    std::vector<int> shown() {
        std::vector<int> ids;
        for (int id :
             {UIType::APPOINTMENT_AWARD_VIEW, UIType::WEEK_PACK_CENTER, UIType::ASSIST_VIEW, UIType::SHARE_NB_CARD}) {
            if (isOpen(id)) ids.push_back(id);
        }
        return ids;
    }
    void closeAll() {
        for (int id : shown()) gm().viewManager->closeView(id);
        run(0.1);
    }
    // A card of the first catalogue footballer of that quality.
    std::shared_ptr<DataModules::TeamPlayer> card(int quality, int cap) {
        for (const auto& [id, p] : PlayerCofObj::dataHash) {
            if (p->quality != quality || p->type != Player::TYPE_General) continue;
            auto c = DataModules::TeamPlayer::getTeamPlayerByPlayerId(id);
            c->cap = cap;
            return c;
        }
        ADD_FAILURE() << "no footballer of quality " << quality;
        return nullptr;
    }
};

TEST_F(StartPopupScreens, EachRunShowsTheFirstPopUpThatApplies) {
    struct Case {
        const char* what;
        int grade, oldPlayer;
        bool dayPack, gains, guiding, newCard;
        int expected;  // 0: none
    } cases[] = {
        {"signed up before launch: the award first, whatever else waits", 12, 1, true, true, false, true,
         UIType::APPOINTMENT_AWARD_VIEW},
        {"a day pack at grade 6", 6, 0, true, true, false, false, UIType::WEEK_PACK_CENTER},
        {"a day pack below grade 6 is not offered", 5, 0, true, false, false, false, 0},
        {"gains while away need grade 7", 6, 0, false, true, false, false, 0},
        {"gains while away at grade 7", 7, 0, false, true, false, true, UIType::ASSIST_VIEW},
        {"the tutorial skips the summary, not the card", 7, 0, false, true, true, true, UIType::SHARE_NB_CARD},
        {"a new top card at any grade", 3, 0, false, false, false, true, UIType::SHARE_NB_CARD},
        {"nothing waits", 12, 0, false, false, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        team().grade = c.grade;
        team().isOldPlayer = c.oldPlayer;
        team().createTime = c.dayPack ? Core::getServerTime() : Core::getServerTime() - 30LL * 24 * 3600 * 1000;
        gm().playerManager->teamStat->upgradeAward = Value::object();
        auto& tip = gm().playerManager->gameTip;
        tip.assistFp = c.gains ? 120 : 0;
        tip.loseFp = tip.athleticsIntegral = 0;
        gm().guideManager->isStartGuide = c.guiding;
        popups().theNewBestCard = c.newCard ? card(5, 90000) : nullptr;
        popups().open();
        run(0.3);
        EXPECT_EQ(shown(), c.expected ? std::vector<int>{c.expected} : std::vector<int>{});
        if (c.expected == UIType::SHARE_NB_CARD) {
            EXPECT_FALSE(popups().theNewBestCard) << "offered once";
        }
        closeAll();
    }
}

TEST_F(StartPopupScreens, DismissingEachPopUpBringsTheNextInTurnUntilNoneIsLeft) {
    team().grade = 12;
    gm().playerManager->gameTip.loseFp = 300;
    // The card offered is the veteran's strongest, as the sandbox sends it.
    const Value login = test::veteran::answer("TeamService.teamLogin",
                                              R"({"teamId": ")" + std::to_string(test::veteran::kTeamId) + R"("})");
    std::shared_ptr<DataModules::TeamPlayer> best;
    for (const auto& c : login["info"]["playerList"].elements()) {
        auto card = DataModules::TeamPlayer::getData(c);
        if (!best || card->cap > best->cap) best = card;
    }
    ASSERT_TRUE(best);
    popups().theNewBestCard = best;
    popups().open();
    auto summary = ready<BaseView>(UIType::ASSIST_VIEW);
    ASSERT_TRUE(summary);
    tapOn(*named(*summary, "assist_ok"));
    auto share = ready<ShareNbCard>(UIType::SHARE_NB_CARD);
    ASSERT_TRUE(share);
    EXPECT_FALSE(isOpen(UIType::ASSIST_VIEW));
    EXPECT_EQ(share->titleText()->text(),
              LanguageBag::getWords(50002111, {Value(LanguageBag::getQualityStr(best->quality()))}));
    EXPECT_EQ(share->teamPlayer(), best);
    EXPECT_TRUE(shows(share->teamPlayer()->player()->name));
    // No platform to share through: the share button is not there.
    EXPECT_FALSE(share->shareButton()->visible());
    tapOn(*named(*share, "shareNbCard.close"));
    run(0.2);
    EXPECT_EQ(shown(), std::vector<int>{}) << "the chain has ended";
    EXPECT_EQ(gm().playerManager->gameTip.loseFp, 0);
}

TEST_F(StartPopupScreens, OnlyTheStrongestNewTopCardIsOfferedAndALogoutForgetsIt) {
    auto& s = popups();
    s.noteNewCard(card(4, 99000));
    EXPECT_FALSE(s.theNewBestCard) << "quality 4 is never offered";
    auto strong = card(5, 80000), weak = card(5, 60000);
    s.noteNewCard(strong);
    s.noteNewCard(weak);
    EXPECT_EQ(s.theNewBestCard, strong);
    s.noteNewCard(card(6, 85000));
    EXPECT_EQ(s.theNewBestCard->cap, 85000);

    // An offer open already is not opened again, and keeps its card.
    ShareNbCard::show(strong);
    auto share = ready<ShareNbCard>(UIType::SHARE_NB_CARD);
    ASSERT_TRUE(share);
    ShareNbCard::show(weak);
    EXPECT_EQ(share->teamPlayer(), strong);
    // With a platform that shares, the button shares and the offer stays.
    int shares = 0;
    ShareNbCard::share = [&] { ++shares; };
    gm().viewManager->closeView(UIType::SHARE_NB_CARD);
    ShareNbCard::show(strong);
    share = ready<ShareNbCard>(UIType::SHARE_NB_CARD);
    ASSERT_TRUE(share && share->shareButton()->visible());
    tapOn(*share->shareButton());
    EXPECT_EQ(shares, 1);
    EXPECT_TRUE(isOpen(UIType::SHARE_NB_CARD));

    WeekPackView::openFlag = false;
    s.destroy();
    EXPECT_FALSE(s.theNewBestCard) << "the next club does not inherit this one's card";
    EXPECT_TRUE(WeekPackView::openFlag) << "nor miss its week pack";
}

// The day pack's reward pops up over the screen when its claim is granted, and the chain goes on at once;
// the away summary must wait until that pop-up has been tapped away, not open beneath it.
TEST_F(StartPopupScreens, TheNextPopUpWaitsUntilTheLastOnesGainsHaveBeenTappedAway) {
    auto& fly = *gm().flyManager;
    fly.init();
    team().grade = 12;
    gm().playerManager->gameTip.assistFp = 1200;
    fly.flyType = 2;
    fly.expNum = 50;
    EventDrive::doEvent(FlyManager::UPDATE_TEAM);
    ASSERT_TRUE(fly.isUp());
    const auto listeners = EventDrive::handlerCount(FlyManager::FLY_FINSH);
    popups().open();
    run(0.3);
    EXPECT_EQ(shown(), std::vector<int>{}) << "nothing opens under the gains";
    popups().open();  // a second run while waiting still brings one summary
    fly.tap();
    run(0.3);
    EXPECT_FALSE(fly.isUp());
    EXPECT_EQ(shown(), std::vector<int>{UIType::ASSIST_VIEW});
    EXPECT_EQ(EventDrive::handlerCount(FlyManager::FLY_FINSH), listeners)
        << "the chain stops listening once on its way";
    closeAll();

    // A logout while it waits: the next club's chain does not start from the old layer.
    fly.flyType = 2;
    fly.expNum = 50;
    EventDrive::doEvent(FlyManager::UPDATE_TEAM);
    popups().open();
    popups().destroy();
    fly.tap();
    run(0.3);
    EXPECT_EQ(shown(), std::vector<int>{});
}

}  // namespace
}  // namespace dugout
