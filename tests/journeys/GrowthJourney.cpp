// Growing the veteran's squad against the sandbox: a capped card broken through with its duplicates from
// the cultivation hub and from its detail pages, and a card of the session forgotten at the next login.
#include <gtest/gtest.h>

#include <string>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/teamplayerbreak/PlayerUpgradeEffect.h"
#include "game/modules/view/teamplayerbreak/TeamPlayerBreakView.h"
#include "game/uiComponent/ButtonL.h"
#include "platform/data/Json.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

class GrowthJourney : public Journey {
protected:
    Value club() {
        Value state = json::parse(sandbox().state()).value;
        return state["clubs"][veteranClub()];
    }
    bool opened(int id, double seconds = 15) {
        return advanceUntil(
            [&] {
                auto v = gm().viewManager->getView(id);
                return v && v->openState && v->isInit;
            },
            seconds);
    }
    template <class View>
    View& view(int id) {
        auto* v = dynamic_cast<View*>(gm().viewManager->getView(id).get());
        EXPECT_NE(v, nullptr) << id;
        return *v;
    }
    static bool inLineup(const Value& c, long long id) {
        for (const auto& l : c["lineups"].elements())
            if (l["playerPosition"].has(std::to_string(id))) return true;
        return false;
    }
    // Gives the veteran two bench duplicates of a capped card that stands in no lineup; its id.
    long long seedDuplicates() {
        Value c = club();
        Value players = c["players"];
        Value main;
        for (const auto& p : players.elements()) {
            if (p["grade"].asInt() >= p["maxLevel"].asInt() && p["breakCount"].asInt() == 0 &&
                !inLineup(c, p["id"].asInt())) {
                main = p;
                break;
            }
        }
        EXPECT_TRUE(main.isObject()) << "no capped bench card";
        // The strongest card of the squad, so that it heads the list.
        Value squad = Value::array();
        for (Value p : players.elements()) {
            if (p["id"].asNumber() == main["id"].asNumber()) p.set("cap", Value(900000.0));
            squad.push(p);
        }
        players = squad;
        for (int i = 0; i < 2; ++i) {
            Value dup = main;
            dup.set("id", Value(double(990001 + i)));
            dup.set("grade", Value(double(1 + i)));
            dup.set("currPosition", Value(0.0));
            dup.set("cap", Value(double(700000 + 1000 * i)));
            players.push(dup);
        }
        sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"players": )" + json::write(players) + "}}}");
        return static_cast<long long>(main["id"].asNumber());
    }
    void enterTheMainFace() {
        enterGame("veteran", "新人球队", 150);
        answerStartPopups();
        ASSERT_TRUE(advanceUntil([&] { return named("bestPlayer") != nullptr; }, 15));
        advance(2);
    }
    TeamPlayerBreakView& openBreakFromTheHub() {
        tapName("btn160");
        EXPECT_TRUE(opened(UIType::TEAMPLAYER_CULTIVATE));
        advance(1.2);  // the tiles slide in
        tapName("cultivate.feature1");
        EXPECT_TRUE(opened(UIType::TEAMPLAYER_BREAK));
        auto& screen = view<TeamPlayerBreakView>(UIType::TEAMPLAYER_BREAK);
        EXPECT_TRUE(advanceUntil([&] { return screen.listFilled(); }, 10));
        advance(2.5);  // the cards fade in
        return screen;
    }
    DisplayObject* listCard(long long id) { return named("card" + std::to_string(id)); }
};

TEST_F(GrowthJourney, ACappedCardBreaksThroughWithItsDuplicatesAndThePushResetsTheScreen) {
    const long long mainId = seedDuplicates();
    enterTheMainFace();
    auto& screen = openBreakFromTheHub();
    EXPECT_TRUE(sandbox().sent("TeamPlayerService.queryBreakFp"));
    // The first visit lays the intro overlay over the screen.
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::TRAINING_AND_BREAK_MASK));
    picture("journey-158");
    ASSERT_FALSE(screen.shownList().empty());
    for (const auto& c : screen.shownList()) EXPECT_TRUE(c->canBreak()) << c->id;

    auto* card = listCard(mainId);
    ASSERT_NE(card, nullptr);
    tapOn(*card);
    advance(1.2);  // the card flies to the main slot
    ASSERT_TRUE(screen.mainCard());
    EXPECT_EQ(screen.mainCard()->id, mainId);
    const int cap = screen.mainCard()->maxLevel;
    ASSERT_EQ(screen.shownList().size(), 2u);  // the two duplicates, the strongest first
    EXPECT_EQ(screen.shownList()[0]->id, 990002);
    EXPECT_FALSE(screen.mainPanel().advance().enabled());

    tapOn(*listCard(990001));
    advance(1);
    EXPECT_FALSE(screen.mainPanel().advance().enabled());
    EXPECT_EQ(screen.materialPanel().counter().text(), "01");
    tapOn(*listCard(990002));
    advance(1);
    EXPECT_EQ(screen.materialPanel().counter().text(), "02");
    ASSERT_TRUE(screen.mainPanel().advance().enabled());
    picture("journey-158-chosen");

    tapOn(screen.mainPanel().advance().face());
    ASSERT_TRUE(advanceUntil([&] { return screen.effect() != nullptr; }, 5));
    const auto sentBreak = sandbox().received("TeamPlayerService.breakTeamPlayer");
    ASSERT_EQ(sentBreak.size(), 1u);
    EXPECT_EQ(sentBreak[0].rps.at("id"), std::to_string(mainId));
    EXPECT_EQ(sentBreak[0].rps.at("idStr"), "990001,990002");  // in the order of choosing
    advance(3.2);
    picture("journey-158-effect");
    ASSERT_TRUE(advanceUntil([&] { return screen.effect() == nullptr; }, 8));

    // The push took the duplicates and raised the card; the screen is back to choosing a main card.
    auto broken = gm().playerManager->getTeamPlayerById(static_cast<int>(mainId));
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->breakCount, 1);
    EXPECT_EQ(broken->maxLevel, cap + 5);
    EXPECT_FALSE(gm().playerManager->getTeamPlayerById(990001));
    EXPECT_FALSE(screen.mainCard());
    EXPECT_FALSE(screen.mainPanel().advance().enabled());
    EXPECT_EQ(screen.materialPanel().counter().text(), "00");
    for (const auto& c : screen.shownList()) EXPECT_NE(c->id, mainId);

    // Leaving always leads to the hub.
    tapName("break.close");
    EXPECT_TRUE(opened(UIType::TEAMPLAYER_CULTIVATE));
}

TEST_F(GrowthJourney, TheDetailPagesPlaceTheirCardAndALoginLaterTheScreenHasForgottenIt) {
    const long long mainId = seedDuplicates();
    enterTheMainFace();
    auto card = gm().playerManager->getTeamPlayerById(static_cast<int>(mainId));
    ASSERT_TRUE(card);
    // The detail pages' growth button opens the screen with the card placed.
    TeamPlayerBreakView::openView(card);
    ASSERT_TRUE(opened(UIType::TEAMPLAYER_BREAK));
    auto& screen = view<TeamPlayerBreakView>(UIType::TEAMPLAYER_BREAK);
    ASSERT_TRUE(screen.mainCard());
    EXPECT_EQ(screen.mainCard()->id, mainId);
    ASSERT_TRUE(advanceUntil([&] { return screen.listFilled(); }, 10));
    advance(1.5);
    EXPECT_EQ(screen.shownList().size(), 2u);

    // Out and in again, as a player who changes accounts on one device.
    gm().viewManager->openView(UIType::MAIN_FACE);
    ASSERT_TRUE(advanceUntil([&] { return named("settings") != nullptr; }, 10));
    advance(2);
    tap("settings");
    ASSERT_TRUE(opened(UIType::SET_VIEW));
    tap("set.logout");
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN); }, 10));
    logIn("veteran");
    answerStartPopups();
    ASSERT_TRUE(advanceUntil([&] { return named("bestPlayer") != nullptr; }, 60));
    advance(2);
    EXPECT_EQ(TeamPlayerBreakView::presetCardId, 0);
    auto& again = openBreakFromTheHub();
    EXPECT_FALSE(again.mainCard());
}

}  // namespace
}  // namespace dugout
