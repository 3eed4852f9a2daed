// The gallery's pictures of the screens that the screen tests do not stage, and of those whose screen tests
// stage a club of their own making or only part of the played one (the main face, the bag, the friendly matches,
// the tasks, the market, the ladder, the mail, the career's and the legends' progress (the hub and a copy's stages),
// the new league, the conquest and the guessing game), so that the gallery shows the club that the pictures at other
// window sizes show: the veteran walks from his main face to each, by the tour's route to it or by the few taps of its
// own way below, and the screen is pictured as <view id>.png once it has come in and filled, so that the gallery shows
// it with a played club's data. A way that does not lead to its screen fails where it went astray. The gallery's
// check of its pictures (GalleryCoverage) fails on a registered screen that neither these nor the screen tests
// picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdio>
#include <string>
#include <vector>

#include "Tour.h"
#include "game/modules/DataModules/PlayerGropData.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/GuideSourceAlert.h"
#include "game/modules/view/chat/ChatView.h"
#include "game/modules/view/lineup/LineupCard.h"
#include "game/modules/view/lineup/combination/LineGrropPanle.h"
#include "game/modules/view/lineup/combination/LineGrropView.h"
#include "game/modules/view/mainface/MainfaceView.h"
#include "game/modules/view/newPlayerInfos/LeftRegion.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfosPanel.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfosView.h"
#include "game/modules/view/newPlayerInfos/PlayerPropertysPanel.h"
#include "game/modules/view/task/TaskItemUI.h"
#include "game/modules/view/task/TaskView.h"
#include "game/modules/view/teamplayer/QQualitySelect.h"
#include "game/modules/view/transfer/PlayerBuy.h"
#include "game/modules/view/transfer/PlayerMarketView.h"
#include "game/modules/view/union/UnionView.h"
#include "game/modules/view/union/unionContribution/UnionContributionPanel.h"
#include "game/uiComponent/list/ListPool.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/display/Touch.h"

namespace dugout {
namespace {

constexpr int kGalleryShards = 8;

class ScreensOfThePlayedClub : public TourPlayer, public ::testing::WithParamInterface<int> {
protected:
    // The screens pictured here and the way to each: empty steps take the tour's route.
    std::vector<Route> galleryRoutes() {
        using Steps = std::vector<Step>;
        const auto then = [](Steps first, const Steps& more) {
            first.insert(first.end(), more.begin(), more.end());
            return first;
        };
        const auto atNoon = [this] { noon(); };
        const auto page = [&](int button, int screen) {
            return Steps{press("activities"), waitFor(UIType::ACTIVITY_CENTER), activityPage(button), waitFor(screen)};
        };
        // The notices a login brings run across the top bar for a while: a picture after a login waits them out.
        const Step noticesRunOut = {"the notices run out", [this] {
                                        return advanceUntil([&] { return find("noticeBanner") == nullptr; }, 60);
                                    }};
        const Steps unionHome = {press("union"), waitFor(UIType::UNION_INFO), pause(1.5)};
        const Steps cultivate = {press("btn160"), waitFor(UIType::TEAMPLAYER_CULTIVATE), pause(1.2)};
        // The growth hub's strip brings its last tile in with a swipe along it.
        const Step swipeTheStrip = {"swipe the growth hub's strip", [this] {
                                        swipeAcross(300);
                                        advance(1);
                                        return true;
                                    }};
        // A line another club says on the world channel, as the server passes it on.
        const auto said = [this](int rival, const std::string& club, const std::string& words) {
            return pushed("ChatService.chat", [this, rival, club, words] {
                return R"({"channel": 5, "userTeamId": )" + std::to_string(rivalClub(rival)) +
                       R"(, "userTeamName": ")" + club + R"(", "content": ")" + words + "\"}";
            });
        };
        std::vector<Route> own = {
            {UIType::COACH, "the coaches", {press("coach"), waitFor(UIType::COACH)}, {}},
            // The club's own union, as its button opens it: its tasks and its buttons as the server gives them.
            {UIType::UNION_INFO, "the union", unionHome, {}},
            {UIType::UNION_RECHARGE, "the union's recharge event",
             then(unionHome, {press("union.recharge"), waitFor(UIType::UNION_RECHARGE)}),
             [this] { editVeteran(R"({"team": {"unionChargePoint": 400}})"); }},
            {UIType::UNION_MATCH,
             "the union match",
             then(unionHome, {press("union.unionMatch"), waitFor(UIType::UNION_MATCH)}),
             {}},
            {UIType::CUSTOMERSERVICEMAIN_VIEW,
             "the customer service",
             {press("settings"), waitFor(UIType::SET_VIEW), pause(0.5), press("service"),
              waitFor(UIType::CUSTOMERSERVICEMAIN_VIEW)},
             {}},
            {UIType::TEAMPLAYER_CULTIVATE, "the growth hub", cultivate, {}},
            {UIType::PLAYERS_TRAINING_VIEW,
             "the training",
             then(cultivate, {press("cultivate.feature0"), waitFor(UIType::PLAYERS_TRAINING_VIEW), pause(1)}),
             {}},
            {UIType::SUPER_FIGHT_VIEW,
             "the competitions",
             {press("competitions"), waitFor(UIType::SUPER_FIGHT_VIEW), pause(1)},
             {}},
            {UIType::TEAM_TRAINING,
             "the training ground",
             // With the bench drawer pulled open, so that the squad it lists is pictured beside the spots.
             then(cultivate, {press("cultivate.feature2"), waitFor(UIType::TEAM_TRAINING), pause(0.5),
                              press("field.handle"), pause(0.8)}),
             {}},
            {UIType::TRAINING_AND_BREAK_MASK,
             "the break-through's first visit",
             then(cultivate, {press("cultivate.feature1"), waitFor(UIType::TRAINING_AND_BREAK_MASK)}),
             {}},
            {UIType::DIFFERENCE_PLAYER,
             "the replacement",
             then(cultivate, {swipeTheStrip, press("cultivate.feature3"), waitFor(UIType::DIFFERENCE_PLAYER)}),
             {}},
            {UIType::FOOTBALL_LOTTERY_QUIZ, "the lottery", page(3, UIType::FOOTBALL_LOTTERY_QUIZ), atNoon},
            {UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO, "the lottery's awards",
             then(page(3, UIType::FOOTBALL_LOTTERY_QUIZ),
                  {pause(1), press("lotteryQuiz.awards"), waitFor(UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO)}),
             atNoon},
            {UIType::QUIZ_OUR_GUESS_DATA, "a match quiz's stake",
             then(page(5, UIType::QUIZ_OVERSEAS_EDITION),
                  {pause(1), press("matchQuiz.stake"), waitFor(UIType::QUIZ_OUR_GUESS_DATA)}),
             atNoon},
            {UIType::WORLD_CUP_CONTEST_QUIZ__HIST, "the winners quiz's history",
             then(page(6, UIType::WORLD_CUP_CONTEST_QUIZ),
                  {pause(1), press("winnersQuiz.history"), waitFor(UIType::WORLD_CUP_CONTEST_QUIZ__HIST)}),
             atNoon},
            {UIType::WELFARE_GIFT, "the welfare gifts", page(15, UIType::WELFARE_GIFT), atNoon},
            {UIType::GIFT_CENTER_DATA, "the gift centre", {press("giftCentre"), waitFor(UIType::GIFT_CENTER_DATA)}, {}},
            // The task list, the player market and the career map, as the pictures at other window sizes show them.
            {UIType::TASK, "the tasks", {press("dayTask"), waitFor(UIType::TASK), pause(1)}, {}},
            // A task's detail, over the club's own list, from the first row still under way (a finished row
            // claims instead of opening it), brought to the top of the list when it lies below.
            {UIType::TASK_DETAIL,
             "a task's detail",
             {press("dayTask"), waitFor(UIType::TASK), pause(1),
              pressOn("the first task under way",
                      [this]() -> DisplayObject* {
                          auto tasks = std::dynamic_pointer_cast<TaskView>(gm().viewManager->getView(UIType::TASK));
                          if (!tasks) return nullptr;
                          auto& list = tasks->list();
                          for (int i = 0; i < static_cast<int>(list.getDataList()->size()); ++i) {
                              const auto* shown = std::any_cast<TaskVo>(&(*list.getDataList())[i]);
                              if (!shown || shown->status != TaskVo::STATUS_STARTED) continue;
                              list.gotoItemByIndex(i, 0, false);
                              advance(0.5);
                              auto* row = dynamic_cast<TaskItemUI*>(list.getItemByIndex(i));
                              if (row && row->data() && row->data()->status == TaskVo::STATUS_STARTED) return row;
                          }
                          return nullptr;
                      }),
              waitFor(UIType::TASK_DETAIL), pause(0.5)},
             {}},
            // The free pack waits on the hour the club was made: with the clock set to noon it stays free, as
            // the club finds it on its first visit at any hour, once the client has read it at login.
            {.screen = UIType::TRANSFER_VIEW,
             .name = "the player market",
             .steps = {press("bestPlayer"), waitFor(UIType::NEW_TEAMPLAYER_LIST), pause(0.6), press("squad.market"),
                       waitFor(UIType::TRANSFER_VIEW), noticesRunOut},
             .arrange =
                 [this] { editVeteran(R"({"stat": {"normalCardTime": )" + std::to_string(sandbox().clock()) + "}}"); },
             .readAtLogin = true},
            {UIType::NEW_WORD_CIRCUIT,
             "the career map",
             {press("competitions"), waitFor(UIType::SUPER_FIGHT_VIEW), pause(1), press("mode702"),
              waitFor(UIType::NEW_WORD_CIRCUIT), pause(0.8), press("map_tab1"), pause(0.8)},
             {}},
            {UIType::KUAFU_RANKS_VIEW,
             "the ladder",
             {press("ladder"), waitFor(UIType::KUAFU_RANKS_VIEW), pause(1)},
             {}},
            {UIType::SYSTEM_MESSAGE_VIEW,
             "the mail",
             {press("messages"), waitFor(UIType::SYSTEM_MESSAGE_VIEW), pause(1)},
             {}},
            {UIType::CIRCUIT,
             "a league's stages",
             {press("competitions"), waitFor(UIType::SUPER_FIGHT_VIEW), pause(1), press("mode702"),
              waitFor(UIType::NEW_WORD_CIRCUIT), pause(0.8), press("map_tab1"), pause(0.8), press("map_circuit4"),
              waitFor(UIType::CIRCUIT), pause(1)},
             {}},
            // A footballer's details, from the first card of the squad list, as at the other window sizes.
            {UIType::NEW_PLAYER_INFOS_VIEW,
             "a footballer's details",
             {press("bestPlayer"),
              waitFor(UIType::NEW_TEAMPLAYER_LIST),
              pause(1),
              {"tap the squad's first card",
               [this] {
                   auto list = std::dynamic_pointer_cast<TeamplayerListView>(opened(UIType::NEW_TEAMPLAYER_LIST));
                   if (!list || list->cardList()->showItems().empty()) return false;
                   tapOn(*list->cardList()->showItems()[0]);
                   return true;
               }},
              waitFor(UIType::NEW_PLAYER_INFOS_VIEW),
              pause(1)},
             {}},
            // The combinations, each member marked as the veteran's squad holds him.
            {UIType::LINEUP_GRROP,
             "the combinations",
             {press("combinations"), waitFor(UIType::LINEUP_GRROP), pause(1)},
             {}},
            {UIType::BAG,
             "the bag",
             {press("shop"), waitFor(UIType::STORE), pause(1), press("bag"), waitFor(UIType::BAG)},
             {}},
        };
        const int fromTheTour[] = {
            UIType::PK_FRIEND_VIEW,
            UIType::PRICE_RANK_VIEW,
            UIType::COACH_LEVELUP,
            UIType::COACHADDEXP_VIEW,
            UIType::TEAM_TRAINING_CLEW,
            UIType::ALERT_WITH_BRIO_ICON,
            UIType::SHARE_LEGEND_CHENG_BA,
            UIType::GESS_PIC_SPEC,
            UIType::FOOTBALL_GUESS_INFORMATION,
            UIType::QUIZ_OVERSEAS_EDITION,
            UIType::QUIZ_OUR_LIST_DATA,
            UIType::WORLD_CUP_CONTEST_QUIZ,
            UIType::WORLD_CUP_NATIONAL_SELECT,
            UIType::BRIO_SHARE_CIRCUIT,
            UIType::ACTIVATE_TYPE_Collection,
            UIType::ACTIVATE_TYPE_RECHARGE,
            UIType::PK_BOSS_WIPE_OUT,
            UIType::BREAK_EGG_PACKAGE,
            UIType::CRAZY_TURN_PANEL_VIEW,
            UIType::CONSUME_REWARD,
            UIType::GREEN_LEGEND_ROAD,
            UIType::FRIENDLY_MATCH,
            UIType::LEGEND_VIEW,
            UIType::ECTYPE,
            UIType::OPEN_NEWCIRCUIT_VIEW,
            UIType::SHARE_FIVE_CIRCUIT_CHENG_BA,
            UIType::GESS_PIC,
        };
        const auto tour = routes();
        for (int id : fromTheTour) {
            auto r = std::find_if(tour.begin(), tour.end(), [&](const Route& t) { return t.screen == id; });
            EXPECT_NE(r, tour.end()) << "the tour has a route to " << id;
            if (r != tour.end()) own.push_back(*r);
        }
        // The chat beside the face it opens over, with what his two friends have said on the world channel. It
        // comes last, so that the shards keep the ways they had.
        own.push_back(Route{UIType::SPEAKER_VIEW,
                            "the chat",
                            {press("speakerBtn"),
                             waitFor(UIType::SPEAKER_VIEW),
                             pause(0.5),
                             said(1, "蓝湾猎鹰", "今晚八点友谊赛，谁来？"),
                             said(2, "北岸铁卫", "收一张紫色前锋卡，价格好商量"),
                             said(1, "蓝湾猎鹰", "联盟招人，每天活跃的来"),
                             said(2, "北岸铁卫", "天梯赛谁在前十？求带"),
                             {"the four lines on the panel",
                              [this] {
                                  return advanceUntil(
                                      [&] {
                                          auto* chat = view<ChatView>(UIType::SPEAKER_VIEW);
                                          return chat && chat->rows().size() >= 4 &&
                                                 chat->rows()[0]->contentText()->text() == "天梯赛谁在前十？求带";
                                      },
                                      5);
                              }}},
                            {}});
        return own;
    }
    // The union's contribution panel, as its button opens it: the coin tiers at the rate the server sets.
    void contributionPanel() {
        auto home = opened<UnionView>(UIType::UNION_INFO);
        ASSERT_TRUE(home) << whatHappened();
        ASSERT_TRUE(press("union.contribute").run()) << whatHappened();
        advance(1);
        ASSERT_EQ(home->shownPanel(), UnionView::PANEL_CONTRIBUTION) << whatHappened();
        // The world's setting asks 1000 coins a point, so the tiers of 1000 to 10000 points cost millions.
        std::vector<int> coins;
        for (const auto& b : home->contributionPanel().buttons())
            if (b.kind == UnionContributionPanel::KIND_COIN) coins.push_back(b.conPoint);
        EXPECT_EQ(coins, (std::vector<int>{1000000, 2000000, 5000000, 10000000}));
        picture("606-contribution");
    }
    // The market's copy panel, as its button below the packs opens it: the cards of the veteran's squad that may be
    // copied, each with the copies he holds.
    void copyPanel() {
        DisplayObject* button = named("market.copyPlayer");
        ASSERT_TRUE(button) << whatHappened();
        tapOn(*button);
        auto market = opened<PlayerMarketView>(UIType::TRANSFER_VIEW);
        ASSERT_TRUE(market) << whatHappened();
        ASSERT_TRUE(advanceUntil([&] { return market->curShowId() == PlayerMarketView::COPY_PLAYER_PANEL; }, 5))
            << whatHappened();
        auto* copy = dynamic_cast<PlayerBuy*>(market->panel(PlayerMarketView::COPY_PLAYER_PANEL));
        ASSERT_TRUE(copy);
        advance(1.5);
        for (const auto& item : copy->items()) EXPECT_GT(item->owned(), 0);
        std::printf("gallery: the copy panel offers %zu of the veteran's cards\n", copy->items().size());
        picture("159-copy");
    }
    // The combinations of several members, as the kind filter picks them, on the first whose members the veteran
    // holds, and the where-to-get dialog of its first member, asked by a tap on his card.
    void combinationsFiltered() {
        auto* screen = dynamic_cast<LineGrropView*>(opened(UIType::LINEUP_GRROP).get());
        ASSERT_TRUE(screen) << whatHappened();
        auto& panel = *screen->panel();
        tapOn(panel.colorSelect->header());
        advance(0.3);
        tapOn(panel.colorSelect->rowLabel(1));
        advance(1);
        ASSERT_EQ(panel.colorSelect->headerText(), "组合");
        ASSERT_FALSE(panel.shown().empty());
        for (const auto& g : panel.shown()) EXPECT_GT(g->players.size(), 1u);
        // On to the first of them whose members the veteran holds, page by page.
        const Rectangle window = panel.pager().bounds(&app().stage());
        for (int turned = 0; turned < static_cast<int>(panel.shown().size()) && panel.ownedText().text() == "0";
             ++turned)
            swipeAcross(window.y + window.height / 2);
        ASSERT_NE(panel.ownedText().text(), "0") << "a combination of the veteran's squad";
        picture("625-filtered");
        auto* page = dynamic_cast<LineGrropInfoItem*>(panel.pager().itemOfPage(panel.pager().currentPage()));
        ASSERT_TRUE(page && !page->cards().empty()) << whatHappened();
        tapOn(*page->cards()[0]);
        ASSERT_TRUE(
            advanceUntil([] { return GuidePlayerAlert::instance() && GuidePlayerAlert::instance()->openStaus; }, 5))
            << whatHappened();
        advance(1);
        picture("guidePlayer");
    }
    // The details sheet of the footballer on show, as his 属性 button turns the card to it, and its foot, as a drag
    // up the sheet carries it there.
    void detailsSheet() {
        auto details = std::dynamic_pointer_cast<NewPlayerInfosView>(opened(UIType::NEW_PLAYER_INFOS_VIEW));
        ASSERT_TRUE(details) << whatHappened();
        auto* page = static_cast<NewPlayerInfosPanel*>(details->pager()->itemOfPage(details->pager()->currentPage()));
        ASSERT_TRUE(page);
        tapOn(page->propertyButton());
        advance(1);
        ASSERT_EQ(page->left().type(), LeftRegion::TYPE_PROPERTY_LEFT_REGION);
        auto* sheet = page->left().sheet();
        ASSERT_TRUE(sheet);
        picture("1023-details");
        const Rectangle r = sheet->bounds(&app().stage());
        const double x = r.x + r.width / 2, from = r.y + r.height * 0.7;
        app().injectTouch(TouchPhase::Began, x, from);
        advance(kFrame);
        for (int step = 1; step <= 6; ++step) {
            app().injectTouch(TouchPhase::Moved, x, from - 40 * step);
            advance(kFrame);
        }
        app().injectTouch(TouchPhase::Ended, x, from - 240);
        advance(0.8);
        EXPECT_EQ(sheet->content().y(), -PlayerPropertysPanel::REST_RANGE) << "the sheet rests at its foot";
        picture("1023-details-bottom");
    }
};

TEST_P(ScreensOfThePlayedClub, EachIsReachedByTapsAndPicturedOnceFilled) {
    pace = 3;
    noon();
    // The face's free pack waits on the hour the club was made, as a played club finds it at any later hour.
    if (GetParam() == 0) editVeteran(R"({"stat": {"normalCardTime": )" + std::to_string(sandbox().clock()) + "}}");
    enterVeteran();
    int pictured = 0;
    // The face itself, as the veteran finds it on entering once the login's notices have run out.
    if (GetParam() == 0) {
        ASSERT_TRUE(advanceUntil([&] { return find("noticeBanner") == nullptr; }, 60)) << whatHappened();
        advance(2);
        ASSERT_TRUE(opened(UIType::MAIN_FACE)) << whatHappened();
        picture(std::to_string(UIType::MAIN_FACE));
        ++pictured;
        // His online gift, counting down, tells the coins it will bring when he taps it.
        auto face = opened<MainfaceView>(UIType::MAIN_FACE);
        ASSERT_TRUE(face && face->timeGiftButton()) << whatHappened();
        tapOn(*face->timeGiftButton());
        ASSERT_TRUE(advanceUntil([] { return Alert::instance() && Alert::instance()->openStaus(); }, 5))
            << whatHappened();
        EXPECT_EQ(Alert::instance()->message().text().rfind("本次可领取", 0), 0u)
            << Alert::instance()->message().text();
        advance(0.5);
        picture("100-gift");
        tapOn(Alert::instance()->okButton());
        advance(0.5);
    }
    const auto table = galleryRoutes();
    // The purse as the face shows it on entering.
    const auto purse = [this] {
        const Value team = json::parse(sandbox().state()).value["clubs"][theVeteransClub()]["team"];
        return std::pair{team["fp"].asInt64(), team["fk"].asInt64()};
    };
    const auto entered = purse();
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < table.size(); i += kGalleryShards) {
        const bool reached = walk(table[i]);
        if (reached) {
            // The slide-in, the replies and the fades have run, and the notices of a login made on the way.
            advance(2);
            advanceUntil([&] { return find("noticeBanner") == nullptr; }, 60);
            picture(std::to_string(table[i].screen));
            ++pictured;
            if (table[i].screen == UIType::NEW_PLAYER_INFOS_VIEW) detailsSheet();
            if (table[i].screen == UIType::LINEUP_GRROP) combinationsFiltered();
            if (table[i].screen == UIType::TRANSFER_VIEW) copyPanel();
            if (table[i].screen == UIType::UNION_INFO) contributionPanel();
        }
        // Each screen shows the purse the face shows: what a way was paid or spent on its way (a won stage, a
        // bought refill) is put back, and the next way begins from a fresh login. A way gone astray does too.
        if (reached && purse() == entered) continue;
        backToOwnEdition();
        editVeteran(R"({"team": {"fp": )" + std::to_string(entered.first) + R"(, "fk": )" +
                    std::to_string(entered.second) + "}}");
        reopen();
        enterVeteran();
    }
    std::printf("gallery: %d screens pictured in shard %d of %d\n", pictured, GetParam(), kGalleryShards);
}

INSTANTIATE_TEST_SUITE_P(Shards, ScreensOfThePlayedClub, ::testing::Range(0, kGalleryShards));

}  // namespace
}  // namespace dugout
