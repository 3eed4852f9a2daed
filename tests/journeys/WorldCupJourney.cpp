// The world cup as the veteran plays it against the sandbox: from the activity centre to the team choice
// and back, a team's title prizes, the required players' prompt and the bought entry after the day's free
// one, the draw flying the team's flag into the calendar, the cheer, a group match played to its
// scoreboard, a knockout to its tree, the stage prize of a run out of time, the title prize collected with
// the team choice coming back and its difficulty prompt shown once, a level knockout played out from the
// spot, and a connection lost during the draw.
#include <gtest/gtest.h>

#include "Journey.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/WCTeamCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/WorldCupManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/Activity/ActivityView.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/pkover/PKoverview.h"
#include "game/modules/view/pkwipeout/PkFailHandlerView.h"
#include "game/modules/view/worldCup/WCAward.h"
#include "game/modules/view/worldCup/WCCalendarPanel.h"
#include "game/modules/view/worldCup/WCInfoPanel.h"
#include "game/modules/view/worldCup/WCPlayAnimation.h"
#include "game/modules/view/worldCup/WCSroceboardPanel.h"
#include "game/modules/view/worldCup/WCStartPK.h"
#include "game/modules/view/worldCup/WCTeamPanel.h"
#include "game/modules/view/worldCup/WCTreePanel.h"
#include "game/modules/view/worldCup/WorldCupView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/utils/LocalStorage.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "soccerengine/main/SoccerGame.h"
#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/main/SoccerTeam.h"

namespace dugout {
namespace {

constexpr int kBrazil = 355, kSpain = 350;  // Spain asks for two players the veteran has not fielded

class WorldCupJourney : public Journey {
protected:
    void editClub(const std::string& patch) {
        sandbox().editState(R"({"clubs": {")" + veteranClub() + "\": " + patch + "}}");
    }
    void enter() {
        enterGame("veteran");
        answerStartPopups();
        ASSERT_TRUE(opened(UIType::MAIN_FACE));
        advance(1.5);
    }
    // From the main face through the activity centre's world-cup page.
    std::shared_ptr<WorldCupView> openWorldCup() {
        tap("activities");
        auto centre = opened<ActivityView>(UIType::ACTIVITY_CENTER);
        EXPECT_TRUE(centre) << whatHappened();
        if (!centre) return nullptr;
        advance(0.6);
        for (std::size_t i = 0; i < centre->shownPages().size(); ++i)
            if (centre->shownPages()[i].entry->viewId == UIType::ACTIVITY_WORLDCUP) {
                tap("activityIcon" + std::to_string(i + 1));
                advance(0.6);
            }
        tap("activityPage4");
        auto cup = opened<WorldCupView>(UIType::ACTIVITY_WORLDCUP);
        EXPECT_TRUE(cup) << whatHappened();
        if (cup) {
            EXPECT_TRUE(advanceUntil([&] { return sandbox().sent("WorldCupService.open"); }, 15));
        }
        advance(0.8);
        return cup;
    }
    WCTeamItem* teamItem(WorldCupView& cup, int teamId) {
        if (!cup.teamPanel()) return nullptr;
        for (const auto& item : cup.teamPanel()->items())
            if (item->teamId() == teamId && item->parent()) return item.get();
        return nullptr;
    }
    // Scrolls the team row until the item is on show, then taps its button.
    void startWith(WorldCupView& cup, int teamId) {
        auto* item = teamItem(cup, teamId);
        ASSERT_TRUE(item) << teamId;
        for (int i = 0; i < 8 && item->bounds(&app().stage()).x + 120 > 1040; ++i) {
            swipeAcross(330, true);
            advance(0.8);
        }
        for (int i = 0; i < 8 && item->bounds(&app().stage()).x < 88; ++i) {
            swipeAcross(330, false);
            advance(0.8);
        }
        ASSERT_TRUE(item->button());
        tapOn(*item->button());
        advance(0.5);
    }
    bool stageLocked() { return app().stage().touchLocked(); }
    // Waits for a run on show: the calendar filled from the run's reply and its draw, if any, played.
    bool runShown(WorldCupView& cup) {
        return advanceUntil(
            [&] {
                return cup.calendarPanel() && cup.calendarPanel()->parent() && cup.calendarPanel()->shownItems() > 0 &&
                       gm().worldCupManager->curData.has("id") && !cup.drawing() && !stageLocked();
            },
            20);
    }
    // From the prologue to the result, skipping the live match, and back out of the result.
    void playBySkipping() {
        ASSERT_TRUE(opened(UIType::PK_INFO, 20)) << "the prologue " << whatHappened();
        ASSERT_TRUE(opened(UIType::PK, 20)) << "the live match";
        ASSERT_TRUE(advanceUntil([&] { return find("pk_skip") != nullptr; }, 90)) << "the skip button";
        tap("pk_skip");
        ASSERT_TRUE(opened(UIType::JUMP_PK_VIEW));
        tap("jump_confirm");
        auto result = opened<PKoverview>(UIType::PK_RESULT, 90);
        ASSERT_TRUE(result) << "the result";
        if (result->won()) {
            ASSERT_TRUE(advanceUntil([&] { return result->finshBtn() && result->finshBtn()->enabled(); }, 15));
            tapOn(*result->finshBtn());
        } else {
            ASSERT_TRUE(advanceUntil([&] { return result->loseBtn() && result->loseBtn()->visible(); }, 15));
            tapOn(*result->loseBtn());
            auto advice = opened<PkFailHandlerView>(UIType::PK_FAIL_HANDLER_VIEW);
            ASSERT_TRUE(advice);
            advice->onButton(-1);
        }
    }
    // A free entry with Brazil, up to the end of the draw.
    void enterWithBrazil(WorldCupView& cup) {
        startWith(cup, kBrazil);
        ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("WorldCupService.pkInfo"); }, 5)) << whatHappened();
        ASSERT_TRUE(runShown(cup)) << "the draw ends";
        advance(0.5);
    }
    // An entry with Brazil seeded past its group stage (three played, the last sixteen due, the bracket drawn),
    // then the cup opened again on its calendar.
    void openAtTheLastSixteen(std::shared_ptr<WorldCupView>& cup) {
        editClub(R"({"stat": {"worldCupPkNum": 0, "worldCupPkFkNum": 0}, "worldCup": {"titles": {}, "run": null}})");
        enter();
        cup = openWorldCup();
        ASSERT_TRUE(cup);
        ASSERT_TRUE(advanceUntil([&] { return cup->teamPanel() && cup->teamPanel()->parent(); }, 15));
        enterWithBrazil(*cup);
        const std::string club = veteranClub();
        std::string tree = "[";
        for (int rank = 1; rank <= 16; ++rank) {
            const std::string team = rank == 1 ? club : rank == 2 ? "351" : std::to_string(340 + rank);
            tree += std::string(rank > 1 ? "," : "") + R"({"rank": )" + std::to_string(rank) + R"(, "pkTeamId": )" +
                    team + R"(, "teamId": )" + (rank == 1 ? club : "0") + R"(, "score": 0, "played": false})";
        }
        tree += "]";
        editClub(R"({"worldCup": {"run": {"cj": 4, "gw": 1, "tree": )" + tree + R"(, "info": [
            {"id": 1, "npc": 341, "state": 0, "score": "2:0"}, {"id": 3, "npc": 346, "state": 4, "score": "1:1"},
            {"id": 5, "npc": 348, "state": 0, "score": "3:1"}, {"id": 49, "npc": 351, "state": 3, "score": ""}]}}})");
        gm().viewManager->openView(UIType::MAIN_FACE);
        ASSERT_TRUE(opened(UIType::MAIN_FACE));
        advance(1);
        cup = openWorldCup();
        ASSERT_TRUE(cup);
        ASSERT_TRUE(advanceUntil([&] { return cup->calendarPanel() && cup->calendarPanel()->parent(); }, 15));
        advance(0.5);
    }
    int coupons() { return gm().playerManager->team->fk; }
};

// Journeys 1 and 2: the way in and out, the prizes of a team, the prompts of an entry, the draw.
TEST_F(WorldCupJourney, TheTeamChoiceLeadsThroughThePromptsToADrawnRun) {
    editClub(
        R"({"stat": {"worldCupPkNum": 0, "worldCupPkFkNum": 0}, "worldCup": {"titles": {"355": 2}, "run": null}})");
    enter();
    auto cup = openWorldCup();
    ASSERT_TRUE(cup);
    ASSERT_TRUE(advanceUntil([&] { return cup->teamPanel() && cup->teamPanel()->parent(); }, 5)) << whatHappened();
    picture("1026");
    EXPECT_TRUE(shows(LanguageBag::getWords(50000253)));
    // Titles over every team: two with Brazil, which unlock 382 in the hidden team's place.
    EXPECT_EQ(cup->totalWin, 2);
    EXPECT_FALSE(teamItem(*cup, -1));
    EXPECT_TRUE(teamItem(*cup, 382)) << "a first title unlocks 382";
    ASSERT_TRUE(teamItem(*cup, kBrazil));
    EXPECT_EQ(teamItem(*cup, kBrazil)->titles(), 2);
    EXPECT_EQ(teamItem(*cup, kBrazil)->backgroundName(), "wc_team_bg_2");
    // A first sight of two titles prompts for the difficulty opened.
    ASSERT_TRUE(advanceUntil([&] { return cup->overlayShown(); }, 2)) << "the difficulty prompt";
    EXPECT_EQ(LocalStorage::getWorldCupNameInfo(kBrazil), 2);
    EXPECT_TRUE(shows(WorldCupManager::getLevelName(2)));
    picture("1026-difficulty");
    tap("wc_prompt_ok");
    advance(0.3);
    EXPECT_FALSE(cup->overlayShown());

    // The info corner: Brazil's four prizes, the first two stamped.
    auto* brazil = teamItem(*cup, kBrazil);
    const Rectangle r = brazil->bounds(&app().stage());
    tapAt(r.x + r.width - 20, r.y + 20);
    ASSERT_TRUE(advanceUntil([&] { return cup->overlayShown(); }, 5)) << whatHappened();
    EXPECT_TRUE(sandbox().sent("WorldCupService.xiangxi"));
    EXPECT_EQ(sandbox().received("WorldCupService.xiangxi").back().rps["teamId"], "355");
    EXPECT_TRUE(find("wc_info_got1") && find("wc_info_got2"));
    EXPECT_FALSE(find("wc_info_got3"));
    picture("1026-info");
    tapAt(568, 600);
    advance(0.3);
    EXPECT_FALSE(cup->overlayShown()) << "a tap closes it";

    // Spain asks for players the veteran has not fielded: the prompt leads to the market.
    startWith(*cup, kSpain);
    ASSERT_TRUE(cup->overlayShown()) << whatHappened();
    EXPECT_TRUE(find("wc_prompt_takeout") && find("wc_prompt_formation") && find("wc_prompt_buy"));
    picture("1026-required");
    EXPECT_FALSE(sandbox().sent("WorldCupService.add"));
    tap("wc_prompt_takeout");
    ASSERT_TRUE(opened(UIType::TRANSFER_VIEW)) << whatHappened();

    // Back to the cup: the free entry with Brazil, and the draw.
    gm().viewManager->openView(UIType::MAIN_FACE);
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    advance(1);
    cup = openWorldCup();
    ASSERT_TRUE(cup);
    ASSERT_TRUE(advanceUntil([&] { return cup->teamPanel() && cup->teamPanel()->parent(); }, 15));
    startWith(*cup, kBrazil);
    ASSERT_TRUE(advanceUntil([&] { return cup->drawing(); }, 8)) << whatHappened();
    const auto adds = sandbox().received("WorldCupService.add");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].rps.at("type"), "2");
    EXPECT_EQ(adds[0].rps.at("teamId"), "355");
    EXPECT_TRUE(stageLocked()) << "the stage takes no touches while the draw plays";
    advance(1.5);
    picture("1026-draw");
    ASSERT_TRUE(advanceUntil([&] { return !cup->drawing(); }, 12));
    EXPECT_FALSE(stageLocked());
    EXPECT_EQ(cup->calendarPanel()->alpha(), 1);
    // The calendar: the first fixture due, two placeholders and the open item; 12 hours less the time gone.
    EXPECT_EQ(cup->calendarPanel()->shownItems(), 4);
    ASSERT_TRUE(cup->calendarPanel()->countdown());
    EXPECT_EQ(cup->calendarPanel()->countdown()->text().substr(0, 3), "11:");
    EXPECT_TRUE(find("wc_fixture_play"));
    EXPECT_EQ(gm().playerManager->teamStat->leftWorldPkNum(), 0) << "the attempt came by push";
    picture("1026-calendar");

    // The back button returns to the activity centre.
    tap("wc_back");
    EXPECT_TRUE(opened(UIType::ACTIVITY_CENTER));
}

// Journey 2's bought entry and journey 3: the cheer, a group match and its scoreboard.
TEST_F(WorldCupJourney, ABoughtEntryIsCheeredAndPlaysAGroupMatchToItsScoreboard) {
    editClub(R"({"stat": {"worldCupPkNum": 1, "worldCupPkFkNum": 0}, "team": {"fk": 2000},
                 "worldCup": {"titles": {}, "run": null}})");
    enter();
    auto cup = openWorldCup();
    ASSERT_TRUE(cup);
    ASSERT_TRUE(advanceUntil([&] { return cup->teamPanel() && cup->teamPanel()->parent(); }, 15));
    // No title yet: the hidden team ends the row, and its button says what unlocks it.
    ASSERT_TRUE(teamItem(*cup, -1));
    EXPECT_FALSE(teamItem(*cup, 382));
    startWith(*cup, -1);
    EXPECT_TRUE(shows(LanguageBag::getWords(50000087)));
    // No free attempt: the used-up prompt, then the price.
    startWith(*cup, kBrazil);
    ASSERT_TRUE(cup->overlayShown()) << whatHappened();
    EXPECT_TRUE(shows("5/5") || shows("/5"));
    picture("1026-usedup");
    tap("wc_prompt_buy");
    ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 15));
    EXPECT_TRUE(shows(LanguageBag::getWords(50000340, {Value(50)})));
    advance(0.4);
    const int before = coupons();
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("WorldCupService.add"); }, 5)) << whatHappened();
    EXPECT_EQ(sandbox().received("WorldCupService.add")[0].rps.at("type"), "1");
    ASSERT_TRUE(runShown(*cup)) << whatHappened();
    EXPECT_FALSE(cup->overlayShown()) << "the run closes the prompt";
    EXPECT_FALSE(cup->calendarPanel()->countdown()) << "a bought run has no countdown";
    EXPECT_TRUE(advanceUntil([&] { return coupons() == before - 50; }, 3));

    // The cheer: 50 coupons for a fifth more strength.
    tap("wc_cheer");
    ASSERT_TRUE(cup->overlayShown());
    EXPECT_TRUE(shows(LanguageBag::getWords(50000097) + "20%"));
    advance(0.4);
    picture("1026-cheer");
    tap("wc_prompt_cheer_go");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("WorldCupService.guwu"); }, 15));
    EXPECT_FALSE(find("wc_cheer")) << "the cheer button goes";
    ASSERT_TRUE(advanceUntil([&] { return coupons() == before - 100; }, 3));
    // The coupons come by push before the reply, which marks the run cheered.
    EXPECT_TRUE(advanceUntil([&] { return gm().worldCupManager->curData["gw"].asInt() == 1; }, 5));
    settle();

    // The match start: the stake, the strength with the cheer's bonus, the line-ups.
    tap("wc_fixture_play");
    ASSERT_TRUE(advanceUntil([&] { return cup->startPanel() && cup->startPanel()->parent(); }, 5)) << whatHappened();
    EXPECT_TRUE(sandbox().sent("WorldCupService.zhunPk"));
    auto* start = cup->startPanel();
    EXPECT_NE(start->rewardTxt()->text().find(WorldCupManager::getRanks(1).value()), std::string::npos);
    EXPECT_NE(start->fightNum()->text().find("  +"), std::string::npos) << start->fightNum()->text();
    EXPECT_FALSE(start->npcFigure()->text().empty());
    picture("1026-start");
    tap("wc_start_go");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PKService.startMyWorldCup"); }, 5)) << whatHappened();
    playBySkipping();
    cup = opened<WorldCupView>(UIType::ACTIVITY_WORLDCUP, 20);
    ASSERT_TRUE(cup) << "back to the cup " << whatHappened();
    // Back from a group match the scoreboard opens by itself, rows moving from their old places.
    ASSERT_TRUE(advanceUntil([&] { return cup->scoreboard() && cup->scoreboard()->parent(); }, 8)) << whatHappened();
    EXPECT_TRUE(sandbox().sent("WorldCupService.scoreGroup"));
    auto* board = cup->scoreboard();
    ASSERT_GT(board->playerGroup(), 0);
    const auto rows = board->groupRows(board->playerGroup());
    ASSERT_EQ(rows.size(), 4u);
    advance(1.2);
    picture("1026-scoreboard");
    advance(4);
    int own = 0;
    for (const auto& r : board->groupRows(board->playerGroup())) own += r->own() ? 1 : 0;
    EXPECT_EQ(own, 1);
    int played = 0;
    for (const auto& r : board->groupRows(board->playerGroup())) played += r->data()["changci"].asInt();
    EXPECT_EQ(played, 4) << "the round's two matches";
    tap("wc_scoreboard_close");
    advance(0.3);
    EXPECT_EQ(cup->calendarPanel()->shownItems(), 4) << "one played, the next due, one to come, the open one";
}

// A run seeded at its last sixteen: the knockout played to the tree, whose stages fill in 2 s apart.
TEST_F(WorldCupJourney, AKnockoutMatchOpensTheTreeStageByStage) {
    std::shared_ptr<WorldCupView> cup;
    ASSERT_NO_FATAL_FAILURE(openAtTheLastSixteen(cup));
    EXPECT_TRUE(find("wc_tree")) << "past the groups the table button opens the tree";
    tap("wc_fixture_play");
    ASSERT_TRUE(advanceUntil([&] { return cup->startPanel() && cup->startPanel()->parent(); }, 15));
    tap("wc_start_go");
    playBySkipping();
    cup = opened<WorldCupView>(UIType::ACTIVITY_WORLDCUP, 20);
    ASSERT_TRUE(cup);
    ASSERT_TRUE(advanceUntil([&] { return cup->calendarPanel() && cup->calendarPanel()->parent(); }, 15));
    ASSERT_TRUE(advanceUntil([&] { return gm().worldCupManager->curData["info"].size() >= 4; }, 15));
    if (gm().worldCupManager->curData["info"].size() == 4) {
        // Knocked out: back with four fixtures the scoreboard opens, and the stage prize is on the overlay.
        ASSERT_TRUE(advanceUntil([&] { return cup->scoreboard() && cup->scoreboard()->parent(); }, 15));
        EXPECT_TRUE(cup->awardPanel() && cup->awardPanel()->showsStage());
        return;
    }
    // Through: with five fixtures the tree opens by itself.
    ASSERT_TRUE(advanceUntil([&] { return cup->tree() && cup->tree()->parent(); }, 8)) << whatHappened();
    EXPECT_TRUE(sandbox().sent("WorldCupService.treeMap"));
    auto* panel = cup->tree();
    // The own entry shows the chosen team; the quarter-finals show two seconds after the last sixteen.
    EXPECT_EQ(panel->drawn()[0].teamId, kBrazil);
    EXPECT_EQ(panel->drawn()[16].stage, 1);
    EXPECT_GT(panel->drawn()[16].teamId, 0) << "every last-sixteen match was played";
    advance(3);
    picture("1026-tree");
    tapAt(568, 320);
    advance(0.3);
    EXPECT_FALSE(cup->overlayShown());
    // The calendar has moved on to the match to come, the quarter-final, whole in its window.
    auto* row = dynamic_cast<ScrollSprint*>(find("wc_fixtures"));
    ASSERT_NE(row, nullptr);
    const double due = 4 * 240 + row->contentXY();
    EXPECT_GE(due, 0);
    EXPECT_LE(due + 240, row->windowWidth()) << "the due fixture shows whole";
    picture("1026-calendar-knockout");
}

// A knockout played live to a level full time: the shoot-out is shown on the pitch, its score counted in the
// top bar, and the calendar shows the score of play with the shoot-out's score that the pitch showed.
TEST_F(WorldCupJourney, ALevelKnockoutIsPlayedOutFromTheSpotAndTheCalendarShowsItsScore) {
    std::shared_ptr<WorldCupView> cup;
    ASSERT_NO_FATAL_FAILURE(openAtTheLastSixteen(cup));
    tap("wc_fixture_play");
    ASSERT_TRUE(advanceUntil([&] { return cup->startPanel() && cup->startPanel()->parent(); }, 15));
    tap("wc_start_go");
    ASSERT_TRUE(opened(UIType::PK_INFO, 20)) << "the prologue " << whatHappened();
    ASSERT_TRUE(gm().pkManager->pkMain && gm().pkManager->pkMain->knockout) << "a knockout is created as one";
    ASSERT_TRUE(opened(UIType::PK, 20)) << "the live match";
    auto& center = *gm().pkManager->pkCenter;
    if (center.pk_step_time == 40 && find("pk_speed")) tap("pk_speed");
    // Near full time the score is made level, as the sandbox then hears it; the rest is played as it comes.
    ASSERT_TRUE(advanceUntil([&] { return center.soccePitch && center.soccePitch->getRound() >= 1950; }, 400));
    auto& homeScore = center.soccePitch->getHomeTeam()->getScore().goal;
    auto& awayScore = center.soccePitch->getAwayTeam()->getScore().goal;
    homeScore = awayScore = std::max(homeScore, awayScore);
    ASSERT_TRUE(advanceUntil([&] { return center.shootOut().started || !center.startPK; }, 400)) << whatHappened();
    ASSERT_TRUE(center.shootOut().started)
        << "full time, level: " << center.reportedHome() << ":" << center.reportedAway() << " at round "
        << (center.soccePitch ? center.soccePitch->getRound() : -1);
    EXPECT_EQ(center.shootOut().levelHome, center.shootOut().levelAway);
    // The kicks: a taker on the spot, the clock's place counting the shoot-out.
    auto* bar = dynamic_cast<TextField*>(find("pk_clock"));
    ASSERT_TRUE(advanceUntil([&] { return center.shootOut().home + center.shootOut().away > 0; }, 120));
    advance(1.5);
    picture("pk-shootout");
    ASSERT_TRUE(advanceUntil([&] { return !center.startPK; }, 400)) << "the shoot-out ends";
    const auto shootOut = center.shootOut();
    EXPECT_NE(shootOut.home, shootOut.away);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), "点球 " + std::to_string(shootOut.home) + ":" + std::to_string(shootOut.away));
    auto result = opened<PKoverview>(UIType::PK_RESULT, 90);
    ASSERT_TRUE(result) << "the result";
    EXPECT_EQ(result->won(), shootOut.home > shootOut.away) << "won or lost from the spot";
    if (result->won()) {
        ASSERT_TRUE(advanceUntil([&] { return result->finshBtn() && result->finshBtn()->enabled(); }, 15));
        tapOn(*result->finshBtn());
    } else {
        ASSERT_TRUE(advanceUntil([&] { return result->loseBtn() && result->loseBtn()->visible(); }, 15));
        tapOn(*result->loseBtn());
        auto advice = opened<PkFailHandlerView>(UIType::PK_FAIL_HANDLER_VIEW);
        ASSERT_TRUE(advice);
        advice->onButton(-1);
    }
    cup = opened<WorldCupView>(UIType::ACTIVITY_WORLDCUP, 20);
    ASSERT_TRUE(cup);
    ASSERT_TRUE(advanceUntil(
        [&] {
            const Value& info = gm().worldCupManager->curData["info"];
            return info.size() >= 4 && !info[3]["score"].asString().empty();
        },
        15));
    const std::string expected = std::to_string(shootOut.levelHome) + ":" + std::to_string(shootOut.levelAway) + " (" +
                                 std::to_string(shootOut.home) + ":" + std::to_string(shootOut.away) + ")";
    EXPECT_EQ(gm().worldCupManager->curData["info"][3]["score"].asString(), expected);
    EXPECT_EQ(gm().worldCupManager->curData["info"].size(), shootOut.home > shootOut.away ? 5u : 4u);
}

// Journey 4: a run out of time shows its stage prize; a cup won shows its title prize, and collecting it
// brings the team choice back with the new title and its prompt, once.
TEST_F(WorldCupJourney, PrizesAreCollectedAndTheTeamChoiceComesBack) {
    editClub(R"({"stat": {"worldCupPkNum": 0, "worldCupPkFkNum": 0}, "worldCup": {"titles": {}, "run": null}})");
    enter();
    auto cup = openWorldCup();
    ASSERT_TRUE(cup);
    ASSERT_TRUE(advanceUntil([&] { return cup->teamPanel() && cup->teamPanel()->parent(); }, 15));
    enterWithBrazil(*cup);
    // Out of time: a free run 12 hours on.
    sandbox().advanceClock(43200000LL - 3000);
    gm().viewManager->openView(UIType::MAIN_FACE);
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    advance(1);
    cup = openWorldCup();
    ASSERT_TRUE(cup);
    ASSERT_TRUE(advanceUntil([&] { return cup->awardPanel() && cup->awardPanel()->showsStage(); }, 15))
        << whatHappened();
    EXPECT_TRUE(shows(LanguageBag::getWords(106850) + "50000"));
    // A run of one fixture plays its draw first; the prize waits for the stage's touches.
    ASSERT_TRUE(advanceUntil([&] { return !cup->drawing() && !stageLocked(); }, 12));
    picture("1026-stage-prize");
    const int coins = gm().playerManager->team->fp;
    auto cardsOf = [&](int playerId) {
        int n = 0;
        for (const auto& card : gm().playerManager->teamPlayerList) n += card->playerId == playerId ? 1 : 0;
        return n;
    };
    const int cards = cardsOf(1001);
    tapAt(568, 600);
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("WorldCupService.getGift"); }, 15));
    ASSERT_TRUE(advanceUntil([&] { return cup->teamPanel() && cup->teamPanel()->parent(); }, 5)) << whatHappened();
    // What the stage panel showed arrives: the coins and the card of its first row.
    EXPECT_TRUE(advanceUntil([&] { return gm().playerManager->team->fp == coins + 50000; }, 3));
    EXPECT_EQ(cardsOf(1001), cards + 1);

    // A cup won: seeded at its last stage, with the title counted once collected.
    sandbox().clearReceived();
    editClub(R"({"worldCup": {"titles": {"355": 1}, "run": {"teamId": 355, "startedAt": )" +
             std::to_string(sandbox().clock()) + R"(, "bought": false, "gw": 0, "cj": 7, "zl": 9000, "over": false,
             "group": 1, "tree": [], "table": [], "groupFixtures": {}, "oldTable": null, "info": [
        {"id": 1, "npc": 341, "state": 0, "score": "2:0"}, {"id": 3, "npc": 346, "state": 0, "score": "1:0"},
        {"id": 5, "npc": 348, "state": 0, "score": "3:1"}, {"id": 49, "npc": 357, "state": 0, "score": "1:0"},
        {"id": 57, "npc": 350, "state": 0, "score": "2:1"}, {"id": 61, "npc": 354, "state": 0, "score": "1:0"},
        {"id": 64, "npc": 352, "state": 0, "score": "2:1"}]}}})");
    gm().viewManager->openView(UIType::MAIN_FACE);
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    advance(1);
    cup = openWorldCup();
    ASSERT_TRUE(cup);
    ASSERT_TRUE(advanceUntil([&] { return cup->awardPanel() && cup->awardPanel()->showsChampion(); }, 15))
        << whatHappened();
    EXPECT_EQ(cup->winNum, 0) << "the new title counts once collected";
    EXPECT_TRUE(shows(LanguageBag::getWords(50000328)));
    // The window says how it closes: its collect button, on the desktop edition too (without the share).
    EXPECT_FALSE(find("wc_award_share"));
    picture("1026-title-prize");
    tap("wc_award_collect");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("WorldCupService.getGift"); }, 15));
    ASSERT_TRUE(advanceUntil([&] { return cup->teamPanel() && cup->teamPanel()->parent(); }, 5)) << whatHappened();
    EXPECT_EQ(cup->totalWin, 1);
    // The first title's logo, which the panel showed, joins the club's crests.
    const auto logos = gm().playerManager->teamStat->logoIdList();
    const int logo = std::stoi(WCTeamCofObj::getTeamByTeamId(kBrazil)->award.at(0));
    EXPECT_NE(std::find(logos.begin(), logos.end(), logo), logos.end()) << logo;
    ASSERT_TRUE(teamItem(*cup, kBrazil));
    EXPECT_EQ(teamItem(*cup, kBrazil)->titles(), 1);
    EXPECT_FALSE(teamItem(*cup, -1)) << "the hidden team is unlocked";
    ASSERT_TRUE(advanceUntil([&] { return cup->overlayShown(); }, 2)) << "the prompt of the first title";
    tapAt(568, 600);
    advance(0.3);
    // Seen once: the next opening does not prompt again.
    gm().viewManager->openView(UIType::MAIN_FACE);
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    advance(1);
    cup = openWorldCup();
    ASSERT_TRUE(cup);
    ASSERT_TRUE(advanceUntil([&] { return cup->teamPanel() && cup->teamPanel()->parent(); }, 15));
    advance(1);
    EXPECT_FALSE(cup->overlayShown());
}

// Journey 5: the connection drops while the draw plays; the login screen takes touches.
TEST_F(WorldCupJourney, ALostConnectionDuringTheDrawLeavesTheLoginScreenTouchable) {
    editClub(R"({"stat": {"worldCupPkNum": 0, "worldCupPkFkNum": 0}, "worldCup": {"titles": {}, "run": null}})");
    enter();
    auto cup = openWorldCup();
    ASSERT_TRUE(cup);
    ASSERT_TRUE(advanceUntil([&] { return cup->teamPanel() && cup->teamPanel()->parent(); }, 15));
    startWith(*cup, kBrazil);
    ASSERT_TRUE(advanceUntil([&] { return cup->drawing(); }, 8)) << whatHappened();
    ASSERT_TRUE(stageLocked());
    sandbox().dropConnections();
    ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 10))
        << "the message of the lost connection";
    // Its button answers once the stage takes touches again.
    ASSERT_TRUE(advanceUntil([&] { return !stageLocked(); }, 10)) << "the stage stays locked";
    advance(0.4);
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return find("login.enter") != nullptr; }, 10)) << whatHappened();
    EXPECT_FALSE(stageLocked());
    EXPECT_FALSE(gm().worldCupManager->stageLocked());
}

}  // namespace
}  // namespace dugout
