// A club's info card and the logo chooser: what a reply shows for the own club and another, the friend
// button, the quality columns, and the order and choice of logos.
#include <gtest/gtest.h>

#include "VeteranClub.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/FriendManager.h"
#include "game/modules/view/teaminfo/ChangTeamLogoView.h"
#include "game/modules/view/teaminfo/MyTips.h"
#include "game/modules/view/teaminfo/TeamInfoView.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "squad/SquadFixture.h"

namespace dugout {
namespace {

class TeamInfo : public test::SquadKit {
protected:
    void SetUp() override {
        SquadKit::SetUp();
        auto& pm = *GameManager::getInstance().playerManager;
        pm.team->teamId = test::veteran::kTeamId;
        pm.team->teamName = "夜灯竞技";
        pm.ports.send = [this](std::string_view id, Value, std::function<void(const Value&)>) {
            sent.emplace_back(id);
        };
        GameManager::getInstance().friendManager = std::make_shared<FriendManager>();
    }
    void TearDown() override {
        MyTips::hide();
        GameManager::getInstance().friendManager.reset();
        SquadKit::TearDown();
    }
    // The body of the reply, as the connection hands it to the player manager.
    static Value reply(int teamId, int vip, const std::string& extra = "") {
        std::string body = R"({"teamView":{"team":{"teamId":)" + std::to_string(teamId) +
                           R"(,"teamName":"远洋海港","grade":24,"maxCap":51200,"logoId":9002,"vip":)" +
                           std::to_string(vip) + R"(},"teamRank":{"capRank":17},"lineup":{"type":2,"grade":6},
            "maninPlayers":[],"qualityStatics":{"0":2,"1":3,"5":1,"6":4,"7":2,"8":5})" +
                           extra + "}}";
        return json::parse(body).value;
    }
    std::shared_ptr<TeamInfoView> openCard(const Value& r) {
        auto v = std::make_shared<TeamInfoView>();
        v->update(EventPayload(r));
        v->open();
        for (int i = 0; i < 200 && !v->isInit; ++i) app->step(1.0 / 30);
        EXPECT_TRUE(v->isInit);
        return v;
    }
    std::vector<std::string> sent;
};

TEST_F(TeamInfo, AnotherClubsCardCountsEveryCardAndOffersFriendship) {
    auto card = openCard(reply(12, 0));
    EXPECT_EQ(card->playerCount(), 17);  // the rarest cards count, though no column shows them
    EXPECT_EQ(card->qualityColumns(), (std::vector<int>{2, 5, 0, 0, 0, 5}));
    EXPECT_EQ(card->coachName()->text(), LanguageBag::getWords(105900));
    EXPECT_EQ(card->vipText()->text(), LanguageBag::getWords(105901));
    EXPECT_FALSE(card->logoButton()->visible());
    EXPECT_FALSE(card->rechargeButton()->visible());
    ASSERT_TRUE(card->friendButton()->visible());
    EXPECT_EQ(card->friendButton()->text(), LanguageBag::getWords(105904));
    card->btnTouchHandler(TeamInfoView::BTN_FRIEND);
    EXPECT_FALSE(card->friendButton()->enabled());  // stays disabled while the card is open

    // A second reply redraws at once: the button acts on the club shown.
    card->update(EventPayload(reply(13, 3, R"(,"coach":{"coachId":2,"name":"老帅","grade":4})")));
    EXPECT_EQ(card->team()->teamId, 13);
    EXPECT_TRUE(card->friendButton()->enabled());
    EXPECT_NE(card->coachName()->text(), LanguageBag::getWords(105900));  // the coach's own name
    EXPECT_EQ(card->vipText()->text(), LanguageBag::getWords(50001019) + "3");
    card->close();
}

TEST_F(TeamInfo, TheOwnCardFollowsTheClubAndNeverLeadsBackToItself) {
    auto card = openCard(reply(test::veteran::kTeamId, 2));
    EXPECT_TRUE(card->logoButton()->visible());
    EXPECT_TRUE(card->rechargeButton()->visible());
    EXPECT_FALSE(card->friendButton()->visible());
    EXPECT_EQ(card->team()->teamName, "夜灯竞技");  // the live record
    GameManager::getInstance().playerManager->team->teamName = "新名字";
    EventDrive::doEvent(PlayerManager::UPDATE_TEAM);
    EXPECT_EQ(card->team()->teamName, "新名字");
    card->close();
}

TEST_F(TeamInfo, UnlockedLogosComeFirstAndOnlyTheyCanBeChosen) {
    std::vector<std::shared_ptr<TeamLogoCofObj>> rows;
    for (auto& [id, row] : TeamLogoCofObj::dataHash) rows.push_back(row);
    ASSERT_GE(rows.size(), 3u);
    int first = rows[0]->id, second = rows[1]->id, third = rows[2]->id;
    auto order = ChangTeamLogoView::orderedRows({third, first});
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0]->id, first);
    EXPECT_EQ(order[1]->id, third);
    EXPECT_EQ(order[2]->id, second);

    auto& pm = *GameManager::getInstance().playerManager;
    pm.teamStat->logoIds = json::parse("[" + std::to_string(first) + "," + std::to_string(third) + "]").value;
    pm.team->logoId = rows[0]->logoId;
    auto chooser = std::make_shared<ChangTeamLogoView>();
    chooser->open();
    for (int i = 0; i < 200 && !chooser->isInit; ++i) app->step(1.0 / 30);
    ASSERT_TRUE(chooser->isInit);
    run(0.4);  // the panel grows, then the club's own logo is chosen
    EXPECT_EQ(chooser->curSelectLogoId, rows[0]->logoId);
    auto& locked = *chooser->logos().at(rows[1]->logoId);
    chooser->choose(locked);
    EXPECT_EQ(chooser->curSelectLogoId, rows[0]->logoId);
    EXPECT_FALSE(locked.selected());
    chooser->choose(*chooser->logos().at(rows[2]->logoId));
    EXPECT_EQ(chooser->curSelectLogoId, rows[2]->logoId);
    chooser->onButton(0);
    EXPECT_EQ(sent, std::vector<std::string>{"TeamService.viewTeam"});

    // A long press on a locked logo tells its story.
    Point at = locked.localToGlobal({70, 70});
    app->injectTouch(TouchPhase::Began, at.x, at.y);
    run(0.7);
    EXPECT_NE(MyTips::current(), nullptr);
    app->injectTouch(TouchPhase::Ended, at.x, at.y);
    app->step(1.0 / 30);
    chooser->close();
}

}  // namespace
}  // namespace dugout
