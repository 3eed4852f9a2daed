// Matches as the veteran plays them against the sandbox: a career stage played out to its card flip or
// its advice; a stage won from the main face back to the stage list on the next stage, and a league's last
// stage to its reward player and the next league; the competition hub with its locked modes and
// the friendly matches behind it; a career stage played with a borrowed player, then the offer to befriend
// his club; the results of a union match and of a ladder match and the way back from the ladder; and the
// tower's climb by itself. Each match is sped up and skipped through the skip dialog, as a player in a hurry
// does.
#include <gtest/gtest.h>

#include <cmath>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/KuaFuRanksManger.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeManager.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeView.h"
#include "game/modules/view/friendly/FriendlyChallengeList.h"
#include "game/modules/view/friendly/FriendlyMatchItem.h"
#include "game/modules/view/friendly/FriendlyMatchList.h"
#include "game/modules/view/friendly/FriendlyMatchView.h"
#include "game/modules/view/friendly/MyMatchInfoItem.h"
#include "game/modules/view/getPlayer/GetPlayerView.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/pk/fighting/PKBtnFace.h"
#include "game/modules/view/pk/fighting/PKBtnShootCD.h"
#include "game/modules/view/pk/fighting/PKScene.h"
#include "game/modules/view/pk/fighting/PKView.h"
#include "game/modules/view/pk/fighting/PkInfoFace.h"
#include "game/modules/view/pk/jump/JumpAlertView.h"
#include "game/modules/view/pk/prologue/PKInfoView.h"
#include "game/modules/view/pkfriend/PKAddFriendView.h"
#include "game/modules/view/pkfriend/PKFriendView.h"
#include "game/modules/view/pkover/PKoverview.h"
#include "game/modules/view/pkover/fanpai/FanpaiView.h"
#include "game/modules/view/pkwipeout/PkFailHandlerView.h"
#include "game/modules/view/superfight/SuperFightView.h"
#include "game/modules/view/wordCircuit/CircuitItem.h"
#include "game/modules/view/wordCircuit/CircuitMapItem.h"
#include "game/modules/view/wordCircuit/CircuitView.h"
#include "game/modules/view/wordCircuit/DareView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/uiComponent/pageList/PageList.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

class MatchJourney : public Journey {
protected:
    int fpAtStart_ = 0;  // the club's coins as the last match of winStageFromTheFace started
    // The challenge dialog of a career stage of the veteran's fourth league, reached through the map.
    void openStage(int stageId) {
        gm().viewManager->openView(UIType::NEW_WORD_CIRCUIT);
        ASSERT_TRUE(opened(UIType::NEW_WORD_CIRCUIT));
        advance(0.8);
        tap("map_circuit4");
        ASSERT_TRUE(opened(UIType::CIRCUIT));
        const std::string card = "circuit_stage" + std::to_string(stageId);
        ASSERT_TRUE(advanceUntil([&] { return find(card) != nullptr; }, 10));
        advance(0.5);
        tap(card);
        ASSERT_TRUE(opened(UIType::DAREVIEW));
        advance(0.5);
    }
    // The connection drops: the message, and its button back to the login screen, which opens clean.
    void dropAndBackToLogin() {
        sandbox().dropConnections();
        ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 10))
            << "the message of the lost connection";
        EXPECT_FALSE(gm().pkManager->pkCenter->startPK) << "the match stopped with the session";
        advance(0.4);
        tapOn(Alert::instance()->okButton());
        ASSERT_TRUE(advanceUntil([&] { return find("login.enter") != nullptr; }, 10)) << "the login screen";
        // Nothing of the match comes back over it: no banner, no flash, no result, no wait overlay.
        advance(6);
        for (int id : {UIType::PK, UIType::PK_RESULT, UIType::ASSIST_ADDFRIEND_VIEW, UIType::PK_FANPAI}) {
            EXPECT_FALSE(gm().viewManager->isOpenView(id)) << id;
        }
        EXPECT_FALSE(gm().pkManager->pkCenter->overClew());
        EXPECT_FALSE(gm().pkManager->pkMain);
        EXPECT_TRUE(find("login.enter")) << whatHappened();
    }
    // From the prologue to the result: the live match opens, is sped up, and once the skip button shows it
    // is skipped and the skip confirmed. Returns when the befriend offer or the result screen is open.
    void playThroughBySkipping() {
        ASSERT_TRUE(opened(UIType::PK_INFO)) << "the prologue";
        auto live = opened<PKView>(UIType::PK, 20);
        ASSERT_TRUE(live) << "the live match";
        advance(0.5);
        picture("match-live");
        // Speed and zoom chosen in one match hold for the next; a player in a hurry sets them once.
        auto& center = *gm().pkManager->pkCenter;
        if (playedFast_) {
            EXPECT_EQ(center.pk_step_time, 10) << "the speed of the last match";
            EXPECT_EQ(center.sceneScale, 1) << "the zoom of the last match";
        }
        if (center.pk_step_time == 40 && find("pk_speed")) tap("pk_speed");
        if (center.sceneScale != 1 && find("pk_zoom")) {
            tap("pk_zoom");
            advance(0.5);
            EXPECT_EQ(center.sceneScale, 1);
            EXPECT_NEAR(live->scene->scaleX(), 1, 1e-6) << "the pitch close up";
            picture("match-zoomed");
        }
        playedFast_ = center.pk_step_time == 10 && center.sceneScale == 1;
        // An in-match hint holds the match until the player does what it points at.
        auto& guide = *gm().guideManager;
        const bool skippable = advanceUntil(
            [&] {
                if (guide.isPkGuideing(GuideManager::PK_GUIDE_SHOOT) && find("pk_shoot")) tap("pk_shoot");
                if (guide.isPkGuideing(GuideManager::PK_GUIDE_DEFEND) && find("pk_press")) tap("pk_press");
                if (guide.isPkGuideing(GuideManager::PK_GUIDE_ADDSPEED) && find("pk_speed")) tap("pk_speed");
                return find("pk_skip") != nullptr;
            },
            90);
        if (!skippable) picture("match-noskip");
        ASSERT_TRUE(skippable) << "the skip button";
        tap("pk_skip");
        auto jump = opened<JumpAlertView>(UIType::JUMP_PK_VIEW);
        ASSERT_TRUE(jump);
        // The skip takes the coupons its dialog quoted, as the club's update after the result says.
        const int quoted = jump->needFK, coupons = gm().playerManager->team->fk;
        tap("jump_confirm");
        const bool ended = advanceUntil(
            [&] {
                return gm().viewManager->isOpenView(UIType::PK_RESULT) ||
                       gm().viewManager->isOpenView(UIType::ASSIST_ADDFRIEND_VIEW);
            },
            90);
        if (!ended) picture("match-noresult");
        ASSERT_TRUE(ended) << "the result after the flash and the full-time banner";
        EXPECT_TRUE(sandbox().sent("PKService.quickFinished"));
        EXPECT_TRUE(advanceUntil([&] { return gm().playerManager->team->fk == coupons - quoted; }, 3))
            << "quoted " << quoted << ", had " << coupons << ", now " << gm().playerManager->team->fk;
    }
    std::shared_ptr<PKoverview> winStageFromTheFace(int league, int stage);
    // Leaves a result as the player does: a win by its finish button, a loss by the advice's way back.
    void leaveResult(PKoverview& result) {
        if (result.won()) {
            ASSERT_TRUE(advanceUntil([&] { return result.finshBtn() && result.finshBtn()->enabled(); }, 5));
            tapOn(*result.finshBtn());
            return;
        }
        tapOn(*result.loseBtn());
        auto advice = opened<PkFailHandlerView>(UIType::PK_FAIL_HANDLER_VIEW);
        ASSERT_TRUE(advice);
        advice->onButton(-1);
    }
    void flipAndGoOn(PKoverview& result);
    bool playedFast_ = false;
};

// Journey 1: a career stage played out at speed: the prologue, the live match with a timed shot and a
// press, every goal reported, the result asked for at the final whistle, and the way on: the card flip
// after a win, the advice after a loss.
TEST_F(MatchJourney, ACareerStageIsPlayedOutReportedAndLedOnByItsResult) {
    enterGame("veteran");
    answerStartPopups();
    openStage(60);
    tap("dare_start");
    ASSERT_TRUE(opened(UIType::PK_INFO)) << "the prologue";
    EXPECT_TRUE(sandbox().sent("PKService.startCircuit"));
    EXPECT_TRUE(sandbox().sent("PKService.pkMain"));
    auto live = opened<PKView>(UIType::PK, 20);
    ASSERT_TRUE(live);
    tap("pk_speed");
    // The player presses whenever he may and times every shot he is offered.
    auto& guide = *gm().guideManager;
    int shots = 0, presses = 0;
    const bool over = advanceUntil(
        [&] {
            if (gm().viewManager->isOpenView(UIType::PK_RESULT)) return true;
            auto& face = *live->pkBtnFace;
            if (face.shotTouchable() && find("pk_shoot")) {
                advance(0.3);
                tap("pk_shoot");
                ++shots;
            } else if (face.pressEnabled() && find("pk_press")) {
                tap("pk_press");
                ++presses;
            } else if (guide.isPkGuideing(GuideManager::PK_GUIDE_ADDSPEED) && find("pk_speed")) {
                tap("pk_speed");
            }
            return false;
        },
        240);
    ASSERT_TRUE(over) << "the match reaches its result";
    EXPECT_GT(shots + presses, 0) << "the player took part";
    EXPECT_TRUE(sandbox().sent("PKService.finishPK"));
    EXPECT_FALSE(sandbox().sent("PKService.quickFinished"));
    ASSERT_TRUE(gm().pkManager->pkResult);
    const auto& r = *gm().pkManager->pkResult;
    EXPECT_EQ(static_cast<int>(sandbox().received("PKService.goal").size()), r.homeTeam.score + r.awayTeam.score)
        << "every goal was reported";
    auto result = opened<PKoverview>(UIType::PK_RESULT);
    ASSERT_TRUE(result);
    advance(4.5);
    picture("match-110-career");
    if (result->won()) {
        EXPECT_EQ(result->starsLanded(), PKResult::getStar(r.homeTeam.score - r.awayTeam.score));
        ASSERT_TRUE(result->finshBtn()->enabled());
        tapOn(*result->finshBtn());
        auto flip = opened<FanpaiView>(UIType::PK_FANPAI);
        ASSERT_TRUE(flip) << "the won stage's card flip";
        advance(3);
        ASSERT_FALSE(flip->cards().empty());
        tapOn(*flip->cards().front());
        ASSERT_TRUE(advanceUntil([&] { return flip->cards().front()->state == 3; }, 10)) << "the drawn gift";
        EXPECT_TRUE(sandbox().sent("PKService.halfPass"));
        advance(1);
        picture("match-111");
        ASSERT_TRUE(flip->buttonsShown());
        tapOn(*flip->continueButton());
        ASSERT_TRUE(opened(UIType::CIRCUIT)) << "back to the stages";
    } else {
        // A loss or a draw: the advice, whose first tip leads to its screen.
        tapOn(*result->loseBtn());
        auto advice = opened<PkFailHandlerView>(UIType::PK_FAIL_HANDLER_VIEW);
        ASSERT_TRUE(advice);
        advance(0.5);
        picture("match-1040");
        advice->onButton(1);
        advance(1);
        EXPECT_FALSE(gm().viewManager->isOpenView(UIType::PK_RESULT));
    }
}

// The career's road to a match, as the player takes it: the main face, the competition hub, the world
// map, the stage list of `league` and the challenge of `stage`, whose start plays the match, skipped to its
// result. Returns the result screen of a won match.
std::shared_ptr<PKoverview> MatchJourney::winStageFromTheFace(int league, int stage) {
    enterGame("veteran");
    answerStartPopups();
    if (!opened(UIType::MAIN_FACE)) {
        ADD_FAILURE() << "no main face";
        return nullptr;
    }
    advance(1.5);
    tap("competitions");
    if (!opened(UIType::SUPER_FIGHT_VIEW)) return nullptr;
    advance(1.0);
    tap("mode" + std::to_string(UIType::NEW_WORD_CIRCUIT));
    if (!opened(UIType::NEW_WORD_CIRCUIT)) return nullptr;
    advance(0.8);
    picture("career-road-702");
    tap("map_circuit" + std::to_string(league));
    auto list = opened<CircuitView>(UIType::CIRCUIT);
    const std::string card = "circuit_stage" + std::to_string(stage);
    if (!list || !advanceUntil([&] { return find(card) != nullptr && list->centredItem(); }, 10)) {
        ADD_FAILURE() << "no stage list of league " << league;
        return nullptr;
    }
    advance(0.5);
    // The list opens on the frontier, the stage to win.
    EXPECT_EQ(list->centredItem()->data->circuitId, stage);
    tap(card);
    if (!opened(UIType::DAREVIEW)) return nullptr;
    advance(0.5);
    fpAtStart_ = gm().playerManager->team->fp;
    tap("dare_start");
    playThroughBySkipping();
    auto result = opened<PKoverview>(UIType::PK_RESULT);
    if (!result) {
        ADD_FAILURE() << "no result";
        return nullptr;
    }
    const auto& r = *gm().pkManager->pkResult;
    EXPECT_TRUE(result->won()) << r.homeTeam.score << ":" << r.awayTeam.score << " against a far weaker rival";
    return result->won() ? result : nullptr;
}

// After the result of a won stage the player flips a card and goes on from the flip.
void MatchJourney::flipAndGoOn(PKoverview& result) {
    advance(4.5);
    ASSERT_TRUE(advanceUntil([&] { return result.finshBtn() && result.finshBtn()->enabled(); }, 5));
    tapOn(*result.finshBtn());
    auto flip = opened<FanpaiView>(UIType::PK_FANPAI);
    ASSERT_TRUE(flip) << "the won stage's card flip";
    advance(3);
    ASSERT_FALSE(flip->cards().empty());
    tapOn(*flip->cards().front());
    ASSERT_TRUE(advanceUntil([&] { return flip->cards().front()->state == 3; }, 10)) << "the drawn gift";
    advance(1);
    ASSERT_TRUE(flip->buttonsShown());
    tapOn(*flip->continueButton());
}

// Journey 2: a league stage won from the main face leads back to the stage list, on the next stage.
// The skip offer left open plays on to the final whistle behind it: the match ends on its own, the offer
// goes with it, before the flash, and the result stands alone, nothing skipped and nothing paid.
TEST_F(MatchJourney, ASkipOfferLeftOpenToTheFinalWhistleGoesWithTheMatch) {
    enterGame("veteran");
    answerStartPopups();
    openStage(60);
    tap("dare_start");
    ASSERT_TRUE(opened<PKView>(UIType::PK, 30));
    auto& center = *gm().pkManager->pkCenter;
    tap("pk_speed");
    ASSERT_TRUE(advanceUntil([&] { return find("pk_skip") != nullptr; }, 120));
    tap("pk_skip");
    ASSERT_TRUE(opened(UIType::JUMP_PK_VIEW));
    const int coupons = gm().playerManager->team->fk;
    ASSERT_TRUE(advanceUntil([&] { return !center.startPK; }, 120)) << "the final whistle";
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::JUMP_PK_VIEW)) << "the offer outlives its match";
    ASSERT_TRUE(advanceUntil(
        [&] {
            return gm().viewManager->isOpenView(UIType::PK_RESULT) ||
                   gm().viewManager->isOpenView(UIType::ASSIST_ADDFRIEND_VIEW);
        },
        30));
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::JUMP_PK_VIEW));
    EXPECT_FALSE(sandbox().sent("PKService.quickFinished"));
    EXPECT_TRUE(sandbox().sent("PKService.finishPK"));
    EXPECT_EQ(gm().playerManager->team->fk, coupons) << "no coupons for a skip not taken";
}

TEST_F(MatchJourney, AStageWonFromTheFaceLeadsBackToTheListOnTheNextStage) {
    auto result = winStageFromTheFace(4, 60);
    ASSERT_TRUE(result);
    EXPECT_EQ(gm().playerManager->teamStat->circuitSchedule, 61);
    // The counters show what the match paid: the coins where prestige would stand, and the experience with
    // the VIP level's bonus named in the tip where the tip shows.
    ASSERT_TRUE(advanceUntil([&] { return result->reward2->rewardCount() > 0; }, 5));
    advance(1.5);
    const auto& team = *gm().playerManager->team;
    EXPECT_EQ(result->reward2->label(), LanguageBag::getWords(104841));
    EXPECT_EQ(result->reward2->rewardCount(), team.fp - fpAtStart_);
    const auto& drop = *gm().pkManager->pkResult->homeTeam.reward;
    EXPECT_EQ(result->reward1->rewardCount(), drop.exp);
    EXPECT_GT(drop.expAdd, 0) << "VIP 5: 经验加成50%";
    if (auto* tip = result->reward1->vipTip()) {
        EXPECT_EQ(tip->text(), "会员加成 +" + std::to_string(drop.expAdd));
    }
    flipAndGoOn(*result);
    auto list = opened<CircuitView>(UIType::CIRCUIT);
    ASSERT_TRUE(list) << "back to the stages; " << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return list->centredItem() != nullptr; }, 10));
    advance(0.5);
    picture("career-103-next");
    EXPECT_EQ(list->centredItem()->data->circuitId, 61) << "the stage just opened is brought to the centre";
    EXPECT_TRUE(list->centredItem()->isOpen);
    auto* won = dynamic_cast<CircuitItem*>(find("circuit_stage60"));
    ASSERT_TRUE(won);
    EXPECT_TRUE(won->teamdata) << "the stage won has its record";
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::OPEN_NEWCIRCUIT_VIEW)) << "no league opened";
}

// Journey 2, the league's end: winning league 1's last stage offers its clearing card on the result, and
// the way on from the flip is the world map, where the next league is announced.
TEST_F(MatchJourney, WinningALeaguesLastStageOffersItsRewardPlayerAndOpensTheNextLeague) {
    // The veteran stands before the last stage of league 1, its clearing card not yet taken.
    sandbox().editState(R"({"clubs": {")" + veteranClub() +
                        R"(": {"stat": {"circuitSchedule": 20, "circuitRewardStatus": 0},
                                "circuitInfos": [{"type": 1, "star": 38}]}}})");
    auto result = winStageFromTheFace(1, 20);
    ASSERT_TRUE(result);
    auto reward = opened<GetPlayerView>(UIType::GETPLAYER_VIEW);
    ASSERT_TRUE(reward) << "the clearing card";
    advance(0.5);
    picture("career-618");
    const auto& last = gm().circuitManager->circuitData.at(20);
    ASSERT_FALSE(last->rewardPlayers.empty());
    ASSERT_TRUE(reward->teamPlayer);
    EXPECT_EQ(reward->teamPlayer->playerId, last->rewardPlayers[0]);
    EXPECT_EQ(reward->type, CircuitManager::REWARD_CLEARING);
    EXPECT_FALSE(sandbox().sent("CircuitService.getCircuitReward")) << "claimed before the tap";
    tapName("getPlayer.claim");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("CircuitService.getCircuitReward"); }, 5));
    const auto claim = sandbox().received("CircuitService.getCircuitReward").front();
    EXPECT_EQ(claim.rps.at("type"), "1");
    EXPECT_EQ(claim.rps.at("circuitId"), "20");
    ASSERT_TRUE(advanceUntil([&] { return (gm().playerManager->teamStat->circuitRewardStatus & 1) != 0; }, 5));
    advance(1);
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::GETPLAYER_VIEW)) << "the card is offered once";

    flipAndGoOn(*result);
    ASSERT_TRUE(opened(UIType::NEW_WORD_CIRCUIT)) << "the world map after a new league";
    auto announce = opened(UIType::OPEN_NEWCIRCUIT_VIEW);
    ASSERT_TRUE(announce) << "the new league's pop-up";
    // A touch during its entry does not close it; once it has landed one does.
    tapAt(200, 200);
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::OPEN_NEWCIRCUIT_VIEW));
    advance(0.6);
    picture("career-619");
    tapAt(200, 200);
    ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::OPEN_NEWCIRCUIT_VIEW); }, 3));
    // League 2 is open on the map, and neither the pop-up nor the card comes back.
    advance(1);
    auto* second = dynamic_cast<CircuitMapItem*>(find("map_circuit2"));
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->isLocked());
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::GETPLAYER_VIEW));
    EXPECT_EQ(sandbox().received("CircuitService.getCircuitReward").size(), 1u);
    picture("career-702-newLeague");
}

// Journey 3: a stage won with three stars is swept: its clip, then its result, and back to the stages; a
// league whose every star is held gives its card flip from the map: one draw free, one for coupons after a
// question, and no third.
TEST_F(MatchJourney, ASweepShowsItsResultAndAFullStarRewardAllowsItsFlipsAndRefusesOneMore) {
    // Leagues 1 and 2 hold all their stars (three for each of their 20 and 18 stages).
    sandbox().editState(R"({"clubs": {")" + veteranClub() +
                        R"(": {"stat": {"circuitRewardStatus": 3},
               "circuitInfos": [{"type": 1, "star": 60}, {"type": 2, "star": 54}, {"type": 3, "star": 24}]}}})");
    enterGame("veteran");
    answerStartPopups();
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    advance(1.5);
    tap("competitions");
    ASSERT_TRUE(opened(UIType::SUPER_FIGHT_VIEW));
    advance(1.0);
    tap("mode702");
    ASSERT_TRUE(opened(UIType::NEW_WORD_CIRCUIT));
    advance(0.8);
    tap("map_circuit4");
    ASSERT_TRUE(opened(UIType::CIRCUIT));
    // Stage 59 is behind the frontier and won with three stars.
    ASSERT_TRUE(advanceUntil([&] { return find("circuit_stage59") != nullptr; }, 10));
    // It is the league's first: the row is swiped back to it.
    swipeAcross(300, false);
    tap("circuit_stage59");
    ASSERT_TRUE(opened(UIType::DAREVIEW));
    advance(0.5);
    tap("dare_sweep");
    ASSERT_TRUE(opened(UIType::PK_WIPE_OUT)) << "the sweep's clip";
    EXPECT_TRUE(sandbox().sent("PKService.sdCircuit"));
    EXPECT_FALSE(sandbox().sent("PKService.pkMain")) << "nothing is played";
    advance(0.3);
    picture("match-119");
    auto result = opened<PKoverview>(UIType::PK_RESULT);
    ASSERT_TRUE(result) << "the swept stage's result";
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::PK_WIPE_OUT));
    advance(4.5);
    picture("match-110-sweep");
    EXPECT_TRUE(result->won());
    EXPECT_TRUE(shows("3 - 0"));
    EXPECT_EQ(result->starsLanded(), 3);
    ASSERT_TRUE(result->finshBtn()->enabled());
    tapOn(*result->finshBtn());
    ASSERT_TRUE(opened(UIType::CIRCUIT)) << "back to the league's stages";
    advance(0.8);

    // The full-star reward of league 1, from its chest on the map.
    tap("career_back");
    ASSERT_TRUE(opened(UIType::NEW_WORD_CIRCUIT));
    advance(0.8);
    tap("map_circuit1");
    auto flip = opened<FanpaiView>(UIType::PK_FANPAI);
    ASSERT_TRUE(flip) << "the full stars' card flip";
    EXPECT_EQ(FanpaiView::type, 20) << "the league's last stage";
    advance(3);
    ASSERT_EQ(flip->cards().size(), 5u);
    tapOn(*flip->cards()[0]);
    ASSERT_TRUE(advanceUntil([&] { return flip->cards()[0]->state == 3; }, 10)) << "the free draw";
    EXPECT_FALSE(Alert::instance() && Alert::instance()->openStaus()) << "the first draw asks nothing";
    advance(1);
    tapOn(*flip->cards()[1]);
    ASSERT_TRUE(Alert::instance() && Alert::instance()->openStaus()) << "the second draw asks first";
    EXPECT_TRUE(shows(LanguageBag::getWords(50000022)));
    advance(0.4);
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return flip->cards()[1]->state == 3; }, 10)) << "the paid draw";
    EXPECT_EQ(sandbox().received("CircuitService.getFullStarAward").size(), 2u);
    advance(1);
    tapOn(*flip->cards()[2]);
    EXPECT_TRUE(advanceUntil([&] { return shows(LanguageBag::getWords(104820)); }, 2)) << "no third draw";
    advance(1);
    EXPECT_EQ(sandbox().received("CircuitService.getFullStarAward").size(), 2u);
    EXPECT_EQ(flip->cards()[2]->state, 1);
    picture("match-111-fullstar");
    ASSERT_TRUE(flip->buttonsShown());
    tapOn(*flip->continueButton());
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
}

// Journey 7: the connection drops while a timed shot plays out, and again under the full-time banner; each
// time the login screen opens clean, and the match after logging in again starts at 0:0.
TEST_F(MatchJourney, AConnectionLostDuringAShotOrAtFullTimeLeadsCleanlyToTheLoginAndANewMatch) {
    enterGame("veteran");
    answerStartPopups();
    openStage(60);
    tap("dare_start");
    auto live = opened<PKView>(UIType::PK, 30);
    ASSERT_TRUE(live);
    // A shot timed at the middle of the bar: the duel plays over the paused match.
    auto& face = *live->pkBtnFace;
    auto& center = *gm().pkManager->pkCenter;
    ASSERT_TRUE(advanceUntil([&] { return face.shotTouchable(); }, 120)) << "a shot is offered";
    ASSERT_TRUE(advanceUntil([&] { return std::abs(face.pkShootCD->ballX() - PKBtnShootCD::centerX) < 40; }, 4));
    tap("pk_shoot");
    advance(3.0);
    picture("match-shot-duel");
    EXPECT_TRUE(center.paused()) << "the shot's duel holds the match";
    EXPECT_TRUE(live->infoFace->visible()) << "a shot, not a goal";
    dropAndBackToLogin();

    // Again, at the full-time banner of a skipped match.
    enterGame("veteran");
    answerStartPopups();
    openStage(60);
    tap("dare_start");
    ASSERT_TRUE(opened<PKView>(UIType::PK, 30));
    ASSERT_TRUE(advanceUntil([&] { return find("pk_skip") != nullptr; }, 120));
    tap("pk_skip");
    ASSERT_TRUE(opened(UIType::JUMP_PK_VIEW));
    tap("jump_confirm");
    ASSERT_TRUE(advanceUntil([&] { return center.overClew() != nullptr; }, 30)) << "the full-time banner";
    advance(2.2);
    picture("match-fulltime");
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::PK_RESULT));
    dropAndBackToLogin();

    // The next match starts from nothing.
    enterGame("veteran");
    answerStartPopups();
    openStage(60);
    const auto goalsBefore = sandbox().received("PKService.goal").size();
    tap("dare_start");
    auto next = opened<PKView>(UIType::PK, 30);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->infoFace->scoreText(), "0:0");
    EXPECT_EQ(center.reportedHome() + center.reportedAway(), 0);
    EXPECT_EQ(center.sprites().size(), 23u) << "22 players and the ball, once";
    tap("pk_speed");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().received("PKService.goal").size() > goalsBefore; }, 120))
        << "a goal in the new match";
    const auto first = sandbox().received("PKService.goal")[goalsBefore];
    EXPECT_EQ(std::stoi(first.rps.at("homeScore")) + std::stoi(first.rps.at("awayScore")), 1)
        << "the first goal of the new match is its first";
}

// Journey 4: the hub badges what the club's level has not opened; for a club that has, its friendly-match
// tile leads to the challenges, the log and the protection.
TEST_F(MatchJourney, TheHubBadgesTheModesAYoungClubHasNotOpened) {
    const auto club = veteranClub();
    sandbox().editState(R"({"clubs": {")" + club + R"(": {"team": {"grade": 6}}}})");
    enterGame("veteran");
    answerStartPopups();
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    advance(1.5);
    tap("competitions");
    auto hub = opened<SuperFightView>(UIType::SUPER_FIGHT_VIEW);
    ASSERT_TRUE(hub) << whatHappened();
    advance(1.0);
    picture("match-161-locked");
    // Friendly matches open at level 7, the arena at 14; the tower's tile is never badged.
    ASSERT_NE(hub->lockOf(SuperFightView::FRIENDLY), nullptr);
    ASSERT_NE(hub->lockOf(SuperFightView::ARENA), nullptr);
    EXPECT_EQ(hub->lockOf(SuperFightView::EUROPEAN_CLUB), nullptr);
    const auto reason = gm().funManager->getNotOpenReason(UIType::FRIENDLY_MATCH);
    ASSERT_TRUE(reason);
    tap("mode610");
    EXPECT_TRUE(advanceUntil([&] { return shows(*reason); }, 2)) << "the reason, as a toast";
    advance(1.0);
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::SUPER_FIGHT_VIEW)) << "a locked mode only explains itself";
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::FRIENDLY_MATCH));
}

TEST_F(MatchJourney, TheHubOpensFriendlyMatchesWithTheirChallengeLogAndProtection) {
    enterGame("veteran");
    answerStartPopups();
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    advance(1.5);
    tap("competitions");
    auto hub = opened<SuperFightView>(UIType::SUPER_FIGHT_VIEW);
    ASSERT_TRUE(hub);
    advance(1.0);
    EXPECT_EQ(hub->lockOf(SuperFightView::FRIENDLY), nullptr);
    tap("mode610");
    auto friendly = opened<FriendlyMatchView>(UIType::FRIENDLY_MATCH);
    ASSERT_TRUE(friendly);
    ASSERT_TRUE(advanceUntil([&] { return !friendly->matchList->list->shownRows().empty(); }, 10));
    advance(0.6);
    picture("match-610");

    // The log of challenges against the club.
    tapOn(*friendly->tabButton(2));
    ASSERT_TRUE(advanceUntil([&] { return !friendly->challengeList->list->shownRows().empty(); }, 10));
    EXPECT_TRUE(sandbox().sent("FriendService.queryFriendGameLogList"));
    EXPECT_EQ(friendly->logText(),
              LanguageBag::getWords(102603, {static_cast<int>(friendly->challengeList->list->shownRows().size())}));
    advance(0.6);
    picture("match-610-log");
    tapOn(*friendly->tabButton(1));
    ASSERT_TRUE(advanceUntil([&] { return !friendly->matchList->list->shownRows().empty(); }, 10));
    advance(0.6);

    // Protection: the question, then the server's end time on the switch.
    auto& protect = *friendly->matchList->myInfo->switchBtn;
    ASSERT_FALSE(protect.isProtected());
    tapOn(*protect.body());
    ASSERT_TRUE(Alert::instance() && Alert::instance()->openStaus());
    advance(0.4);
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return protect.isProtected(); }, 10));
    EXPECT_TRUE(sandbox().sent("FriendService.startAvoidWar"));

    // A challenge of an offline friend plays a friendly match and comes back here.
    std::shared_ptr<FriendlyMatchItem> target;
    for (const auto& r : friendly->matchList->list->shownRows()) {
        auto row = std::dynamic_pointer_cast<FriendlyMatchItem>(r);
        if (row && row->slot() == FriendlyRow::Slot::Button) target = row;
    }
    ASSERT_TRUE(target) << "a friend to challenge";
    tapOn(*target->button());
    playThroughBySkipping();
    EXPECT_TRUE(sandbox().sent("PKService.startFriendPK"));
    ASSERT_TRUE(gm().pkManager->pkResult);
    EXPECT_EQ(gm().pkManager->pkResult->gameType, PKMain::GAME_TYPE_HYTZS);
    auto result = opened<PKoverview>(UIType::PK_RESULT);
    ASSERT_TRUE(result);
    advance(4);
    picture("match-610-result");
    if (result->won()) {
        ASSERT_TRUE(result->finshBtn()->enabled());
        tapOn(*result->finshBtn());
        // A won friendly match says what it earned before the friendly matches come back.
        ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 5));
        const auto& reward = gm().pkManager->pkResult->homeTeam.reward;
        EXPECT_TRUE(shows(reward && reward->fp > 0 ? LanguageBag::getWords(104500, {Value(reward->fp)})
                                                   : LanguageBag::getWords(104501)));
        advance(0.4);
        tapOn(Alert::instance()->okButton());
    } else {
        // The loss panel's way on is the advice; its back button leads to the friendly matches.
        tapOn(*result->loseBtn());
        auto advice = opened<PkFailHandlerView>(UIType::PK_FAIL_HANDLER_VIEW);
        ASSERT_TRUE(advice);
        advice->onButton(-1);
    }
    ASSERT_TRUE(opened(UIType::FRIENDLY_MATCH)) << "back to the friendly matches";
}

// Journey 5: a career stage with a player lent by a club that is not a friend; after the match the offer
// to befriend that club, then the result.
TEST_F(MatchJourney, AFriendAssistLendsAPlayerAndTheMatchThenOffersTheFriendship) {
    enterGame("veteran");
    answerStartPopups();
    openStage(60);
    tap("dare_friend");
    auto assist = opened<PKFriendView>(UIType::PK_FRIEND_VIEW);
    ASSERT_TRUE(assist);
    ASSERT_TRUE(advanceUntil([&] { return !assist->rows().empty(); }, 10)) << "the offers";
    EXPECT_TRUE(sandbox().sent("FriendService.queryPlayerAssist"));
    ASSERT_TRUE(assist->need().stage);
    EXPECT_EQ(assist->need().stage->circuitId, 60);
    // Each offer wears the board's shirt of its quality, not the main atlas's small tag of that name.
    for (const auto& row : assist->rows()) {
        const auto& base = *gm().playerManager->playerBaseData;
        const auto entry = base.find(row->currentData().plyId);
        ASSERT_TRUE(entry != base.end() && entry->second);
        ASSERT_TRUE(row->badge());
        EXPECT_EQ(row->badge()->texture(), PKPostionItem::shirt(entry->second->quality));
        EXPECT_NE(row->badge()->texture(), nullptr);
    }

    // The empty spot beside the pitch says whom it is for until a card stands on it.
    EXPECT_TRUE(assist->besideHint().visible());
    EXPECT_TRUE(shows("选择右侧\n助战球员"));
    // The club from outside the friend list lends the last offer.
    auto lenderRow = assist->rows().back();
    ASSERT_FALSE(lenderRow->isFriend);
    const PKFriendVo lender = lenderRow->currentData();
    tapOn(*lenderRow);
    advance(1.0);
    picture("match-156");
    ASSERT_TRUE(assist->chosen());
    EXPECT_FALSE(assist->besideHint().visible()) << "the borrowed or the displaced player stands beside the pitch";
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("LineupService.updateLineupPosition"); }, 5));
    const auto lineup = sandbox().received("LineupService.updateLineupPosition").back();
    EXPECT_EQ(lineup.rps.at("frmTmId"), std::to_string(lender.frId));
    EXPECT_EQ(lineup.rps.at("id"), std::to_string(lender.id));
    // The borrowed player plays when one of the eleven of his role is no stronger than he is; else he
    // waits beside the pitch.
    const int place = assist->assistCard()->currPosition;
    tap("pkfriend_start");
    playThroughBySkipping();
    // The borrowed player played for the club.
    bool borrowed = false;
    ASSERT_TRUE(gm().pkManager->pkMain || gm().pkManager->pkResult);
    if (gm().pkManager->pkMain) {
        for (const auto& p : gm().pkManager->pkMain->homeClub.playerList) borrowed = borrowed || p.id == lender.id;
        EXPECT_EQ(borrowed, place >= 1 && place <= 11) << "the lent card plays on place " << place;
    }

    auto offer = opened<PKAddFriendView>(UIType::ASSIST_ADDFRIEND_VIEW);
    ASSERT_TRUE(offer) << "the befriend offer comes before the result";
    EXPECT_EQ(offer->question(), LanguageBag::getWords(104603, {lender.frNm}));
    // The lending club's strength, the figure its friend-list row shows, not the lent card's placing value.
    ASSERT_GT(lender.frCap, 0);
    EXPECT_NE(lender.frCap, lender.cap);
    EXPECT_EQ(offer->strength(), LanguageBag::getWords(104601) + std::to_string(lender.frCap));
    // Beside its name the lending club wears its own crest.
    ASSERT_GT(lender.logoId, 0);
    EXPECT_EQ(offer->picture(), PictureName::crest(lender.logoId));
    advance(0.4);
    picture("match-166");
    tap("addfriend_ok");
    auto result = opened<PKoverview>(UIType::PK_RESULT);
    ASSERT_TRUE(result) << "then the result";
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("FriendService.addFriend"); }, 5));
    EXPECT_FALSE(gm().circuitManager->assistFriend.has_value()) << "offered once";
    EXPECT_EQ(sandbox().received("FriendService.addFriend").back().rps.at("friendId"), std::to_string(lender.frId));
}

// Journey 6: a union match and a ladder match end in their own forms of the result; the ladder's way back
// asks for the ladder anew.
TEST_F(MatchJourney, AUnionMatchAndALadderMatchShowTheirOwnResultsAndTheLadderIsAskedForAgain) {
    enterGame("veteran");
    answerStartPopups();
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    // The union's match screen is not in the client yet: its start request goes as that screen sends it.
    gm().pkManager->startBattleUnionMatch();
    playThroughBySkipping();
    auto result = opened<PKoverview>(UIType::PK_RESULT);
    ASSERT_TRUE(result);
    advance(2);
    picture("match-110-union");
    ASSERT_EQ(gm().pkManager->pkResult->gameType, PKMain::GAME_TYPE_UNION_MATCH);
    ASSERT_TRUE(result->unionBlock());
    EXPECT_EQ(result->reward1->label(), "个人荣誉");
    EXPECT_EQ(result->reward2->label(), "公会荣誉");
    ASSERT_TRUE(result->unionButton(1)) << "the next opponent";
    EXPECT_EQ(static_cast<bool>(result->unionButton(0)), result->won()) << "the training field after a win";
    if (result->won()) {
        EXPECT_EQ(result->reward1->shown(), "+30");
        ASSERT_TRUE(result->finshBtn()->enabled()) << "a union win may end at once";
    } else {
        EXPECT_EQ(result->reward1->shown(), "+10");
    }
    // The next opponent: the counter runs and the next match's prologue opens.
    tapOn(*result->unionButton(1));
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PKService.startBattleUnionMatch"); }, 6));
    ASSERT_TRUE(opened(UIType::PK_INFO, 10)) << "the next union match";
    gm().pkManager->quitPK();
    advance(1);

    // A ladder match, started as the ladder's rows start one: the way back asks for the ladder anew and
    // opens it on the new page. A challenge needs one of the day's ladder challenges.
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"stat": {"battleNetChallengeCount": 3}}}})");
    gm().pkManager->startBattleNetMatch(5207, 0, 705207, "1");
    playThroughBySkipping();
    auto ladder = opened<PKoverview>(UIType::PK_RESULT);
    ASSERT_TRUE(ladder);
    advance(4);
    ASSERT_EQ(gm().pkManager->pkResult->gameType, PKMain::GAME_TYPE_KUAFU_RANK);
    sandbox().clearReceived();
    leaveResult(*ladder);
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PKService.enterBattleNetMatch"); }, 5))
        << "back through the ladder";
    ASSERT_TRUE(opened(UIType::KUAFU_RANKS_VIEW)) << whatHappened();
    ASSERT_TRUE(gm().kuaFuRanksManger->myData.team);
    // A won challenge takes the beaten club's place.
    EXPECT_EQ(gm().kuaFuRanksManger->myData.team->rank, ladder->won() ? 5207 : 5210) << "the ladder page is kept";
    EXPECT_EQ(gm().kuaFuRanksManger->myData.teamList.size(), 5u) << "four rivals and the club";
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::PK_RESULT));
}

// Journey 6, the tower: entered from the hub, where a refusal brings the tiles back for another choice; a
// floor challenged with the auto button climbs by itself, the next floor's match starting six seconds after
// a win, until the player stops it; the way back asks for the tower anew.
TEST_F(MatchJourney, TheTowerClimbsByItselfUntilStoppedAndARefusedEntryBringsTheTilesBack) {
    enterGame("veteran");
    answerStartPopups();
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    advance(1.5);
    tap("competitions");
    auto hub = opened<SuperFightView>(UIType::SUPER_FIGHT_VIEW);
    ASSERT_TRUE(hub);
    advance(1.0);
    hub->row()->moveToLast();
    advance(0.6);
    sandbox().fail(test::Sandbox::Fault::Refuse, "EuropeClubService.getTeamEuropeClubStat", 1, 1000001);
    tap("mode" + std::to_string(SuperFightView::EUROPEAN_CLUB));
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("EuropeClubService.getTeamEuropeClubStat"); }, 3));
    advance(1.5);
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::SUPER_FIGHT_VIEW));
    EXPECT_NEAR(hub->tile(SuperFightView::WORLD_CIRCUIT)->x(), SuperFightView::CIRCUIT_X, 1e-6)
        << "the tiles came back";
    EXPECT_NEAR(hub->tile(SuperFightView::LEGEND)->x(), SuperFightView::LEGEND_X, 1e-6);
    EXPECT_TRUE(hub->acceptsTouches());
    picture("match-161-towerRefused");

    // Let in, the tower opens on the state it was given.
    auto& tower = *gm().europeanClubChallengeManager;
    tap("mode" + std::to_string(SuperFightView::EUROPEAN_CLUB));
    ASSERT_TRUE(opened(UIType::EUROPEAN_CLUB_CHALLENGE_VIEW)) << whatHappened();
    EXPECT_EQ(EuropeanClubChallengeView::teamEuropeClubStat["currentLayer"].asInt(), 1);
    EXPECT_EQ(tower.curLayer, 1);

    // The first floor's challenge, and its auto button.
    auto floor = EuropeanClubChallengeManager::getCircuitByLayer(1);
    ASSERT_TRUE(floor);
    ASSERT_EQ(floor->circuitMode, Circuit::GAME_CIRCUIT_EUROPEAN_CLUB);
    advance(0.5);
    const auto stamina = [&] { return gm().playerManager->teamStat->currentPower(Core::getServerTime()); };
    const int before = stamina();
    tap("tower_challenge");
    ASSERT_TRUE(opened(UIType::DAREVIEW));
    // The challenge quotes the floor's stamina, which its start takes.
    EXPECT_TRUE(shows(std::to_string(floor->costPower))) << floor->costPower;
    advance(0.5);
    picture("match-107-tower");
    tap("dare_auto");
    EXPECT_TRUE(tower.isAuto);
    playThroughBySkipping();
    EXPECT_EQ(sandbox().received("PKService.startEuropeMatch").back().rps.at("circuitId"),
              std::to_string(floor->circuitId));
    EXPECT_EQ(stamina(), before - floor->costPower);
    EXPECT_EQ(gm().pkManager->pkCenter->pk_step_time, 10) << "automatic play runs fast";
    auto first = opened<PKoverview>(UIType::PK_RESULT);
    ASSERT_TRUE(first);
    advance(1);
    ASSERT_EQ(gm().pkManager->pkResult->gameType, PKMain::GAME_TYPE_EUROPEAN_CHANGLLEN);
    if (!first->won()) {
        EXPECT_FALSE(tower.isAuto) << "a lost floor ends the climb";
        EXPECT_FALSE(first->cancelBtn());
        leaveResult(*first);
        ASSERT_TRUE(
            advanceUntil([&] { return sandbox().received("EuropeClubService.getTeamEuropeClubStat").size() > 2; }, 5));
        return;
    }
    ASSERT_TRUE(first->cancelBtn());
    EXPECT_TRUE(first->cancelBtn()->visible());
    EXPECT_FALSE(first->finshBtn()->visible());
    EXPECT_EQ(tower.curLayer, 2);
    sandbox().clearReceived();
    advance(3);
    picture("match-110-tower");
    advance(1.4);
    EXPECT_FALSE(sandbox().sent("PKService.startEuropeMatch")) << "the next floor waits six seconds";
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PKService.startEuropeMatch"); }, 3));
    EXPECT_EQ(sandbox().received("PKService.startEuropeMatch").front().rps.at("circuitId"),
              std::to_string(EuropeanClubChallengeManager::getCircuitByLayer(2)->circuitId));

    // The second floor; a win is stopped by the player, and no third floor follows.
    playThroughBySkipping();
    auto second = opened<PKoverview>(UIType::PK_RESULT);
    ASSERT_TRUE(second);
    advance(4);
    if (second->won()) {
        ASSERT_TRUE(second->cancelBtn());
        tapOn(*second->cancelBtn());
        EXPECT_FALSE(tower.isAuto);
        EXPECT_TRUE(second->finshBtn()->visible()) << "the way on is back";
        sandbox().clearReceived();
        advance(7);
        EXPECT_FALSE(sandbox().sent("PKService.startEuropeMatch")) << "the climb was stopped";
    } else {
        EXPECT_FALSE(tower.isAuto);
        sandbox().clearReceived();
    }
    // Refused on the way back, the tower leaves the player at the hub rather than on a finished match.
    sandbox().fail(test::Sandbox::Fault::Refuse, "EuropeClubService.getTeamEuropeClubStat", 1, 1000001);
    leaveResult(*second);
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("EuropeClubService.getTeamEuropeClubStat"); }, 5))
        << "back through the tower";
    ASSERT_TRUE(opened(UIType::SUPER_FIGHT_VIEW)) << whatHappened();
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::PK_RESULT));
    EXPECT_FALSE(gm().pkManager->pkMain) << "the match has ended";
}

}  // namespace
}  // namespace dugout
