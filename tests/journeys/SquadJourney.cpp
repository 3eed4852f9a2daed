// The squad as the veteran plays it against the sandbox: a card of the squad list opened on its detail
// pages, swiped, flipped and its shooting skill raised, and a drawn card shown on its own page; the list
// filtered, cards sold and decomposed, places bought and a fragment stack composed, the list and its count
// following the server's pushes, and a squad of 300 cards paged as fast as a short list; the club's card
// opened from the top bar's logo, its logo changed, and another club's card befriending or dropping it.
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <string>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/PlayerChip.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/com/EquipGrid.h"
#include "game/modules/view/equipChange/EquipChangeView.h"
#include "game/modules/view/friendly/FriendlyMatchItem.h"
#include "game/modules/view/newPlayerInfos/CenterRegion.h"
#include "game/modules/view/newPlayerInfos/LeftRegion.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfosPanel.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfosView.h"
#include "game/modules/view/newPlayerInfos/PlayerSkillView.h"
#include "game/modules/view/newPlayerInfos/SinglePlayerInfosView.h"
#include "game/modules/view/teaminfo/ChangTeamLogoView.h"
#include "game/modules/view/teaminfo/TeamInfoView.h"
#include "game/modules/view/teamplayer/ChipPanle.h"
#include "game/modules/view/teamplayer/PlayerListSprint.h"
#include "game/modules/view/teamplayer/QualitySelect.h"
#include "game/modules/view/teamplayer/TeamplayerListView.h"
#include "game/modules/view/transfer/PlayerMarketView.h"
#include "game/modules/view/transfer/TranferEffect.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/data/Json.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

// Milliseconds of this thread's own work. The client runs on it, drawing included; the sandbox's threads
// and the other processes of a loaded machine do not move it, as they move the wall clock.
double threadMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

using Card = std::shared_ptr<DataModules::TeamPlayer>;

class SquadJourney : public Journey {
protected:
    Value club() {
        Value state = json::parse(sandbox().state()).value;
        return state["clubs"][veteranClub()];
    }
    template <class View>
    View& view(int id) {
        auto* v = dynamic_cast<View*>(gm().viewManager->getView(id).get());
        EXPECT_NE(v, nullptr) << id;
        return *v;
    }
    void tapOn(const DisplayObject& o) {
        settle();
        Rectangle r = o.bounds(&app().stage());
        tapAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    void touchAt(TouchPhase phase, double x, double y) {
        app().injectTouch(phase, x, y);
        advance(kFrame);
    }
    // Confirms the message box on show.
    void confirm() {
        ASSERT_TRUE(advanceUntil([] { return Alert::instance() && Alert::instance()->openStaus(); }, 5));
        advance(0.4);
        tapOn(Alert::instance()->okButton());
        advance(0.3);
    }
    void enterTheMainFace(double slide = 2) {
        enterGame("veteran", "新人球队", 150);
        answerStartPopups();
        ASSERT_TRUE(advanceUntil([&] { return named("bestPlayer") != nullptr; }, 15));
        advance(slide);  // the face's panels slide in
    }
    TeamplayerListView& openSquad() {
        tapName("bestPlayer");
        EXPECT_TRUE(opened(UIType::NEW_TEAMPLAYER_LIST));
        advance(0.6);
        return view<TeamplayerListView>(UIType::NEW_TEAMPLAYER_LIST);
    }
    // The card of the list's page on show that holds `id`, or null.
    NewPlayerCardPanel* shownCard(TeamplayerListView& list, int id) {
        for (const auto& c : list.cardList()->showItems())
            if (c->teamPlayer() && c->teamPlayer()->id == id) return c.get();
        return nullptr;
    }
    int ownedCards() {
        int n = 0;
        for (const auto& c : gm().playerManager->teamPlayerList)
            if (!c->player() || c->player()->type != Player::TYPE_EXP) ++n;
        return n;
    }
    std::string count(TeamplayerListView& list) { return list.countLine().text(); }
    // The first visible object of type T on the stage that `take` accepts.
    template <class T, class Pred>
    T* firstOf(Pred take) {
        std::vector<DisplayObject*> stack{&app().stage()};
        while (!stack.empty()) {
            auto* o = stack.back();
            stack.pop_back();
            if (!o->visible()) continue;
            if (auto* t = dynamic_cast<T*>(o); t && take(*t)) return t;
            if (auto* box = dynamic_cast<DisplayObjectContainer*>(o))
                for (const auto& child : box->children()) stack.push_back(child.get());
        }
        return nullptr;
    }
};

TEST_F(SquadJourney, ACardOpensItsPagesWhichSwipeFlipAndRaiseTheShootingSkillAndADrawnCardShowsAlone) {
    // Books enough for the skill, which the first attempts may fail.
    Value props = club()["props"];
    props.push(Value::object({{"id", 190}, {"propId", 190}, {"teamId", 0}, {"count", 200}}));
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"props": )" + json::write(props) + "}}}");
    enterTheMainFace();
    auto& list = openSquad();
    picture("journey-703");
    ASSERT_FALSE(list.cardList()->showItems().empty());
    const Card first = list.cardList()->showItems()[0]->teamPlayer();
    ASSERT_TRUE(first);
    tapOn(*list.cardList()->showItems()[0]);
    ASSERT_TRUE(opened(UIType::NEW_PLAYER_INFOS_VIEW));
    advance(1.2);  // the pages drop in
    auto& details = view<NewPlayerInfosView>(UIType::NEW_PLAYER_INFOS_VIEW);
    auto page = [&] {
        return dynamic_cast<NewPlayerInfosPanel*>(details.pager()->itemOfPage(details.pager()->currentPage()));
    };
    ASSERT_TRUE(page());
    EXPECT_EQ(page()->teamPlayer(), first);
    picture("journey-1023");

    // A swipe shows the next card; the properties button flips only that page.
    const int opening = details.pager()->currentPage();
    swipeAcross(300);
    EXPECT_EQ(details.pager()->currentPage(), opening + 1);
    ASSERT_TRUE(page());
    EXPECT_NE(page()->teamPlayer(), first);
    tapOn(page()->propertyButton());
    advance(0.5);
    EXPECT_EQ(page()->left().type(), LeftRegion::TYPE_PROPERTY_LEFT_REGION);
    picture("journey-1023-details");

    // On the page of a field player whose skill can rise, the skill bar opens the dialog.
    for (int i = 0; i < 30 && page() &&
                    (page()->teamPlayer()->player()->position == Player::POSITION_GK ||
                     page()->teamPlayer()->shootSkill >= page()->teamPlayer()->maxShootSkill);
         ++i)
        swipeAcross(300);
    ASSERT_TRUE(page());
    const Card shooter = page()->teamPlayer();
    ASSERT_NE(shooter->player()->position, Player::POSITION_GK);
    const int level = shooter->shootSkill;
    tapOn(page()->center().skillBar().button());
    ASSERT_TRUE(opened(UIType::PLAYER_SKILL_VIEW));
    advance(0.5);
    picture("journey-1024");
    auto& skill = view<PlayerSkillView>(UIType::PLAYER_SKILL_VIEW);
    for (int attempt = 0; attempt < 10 && shooter->shootSkill == level; ++attempt) {
        const auto tries = sandbox().received("TeamPlayerService.upgradeSkill").size();
        ASSERT_TRUE(skill.upgradeButton().enabled());
        tapOn(skill.upgradeButton());
        ASSERT_TRUE(
            advanceUntil([&] { return sandbox().received("TeamPlayerService.upgradeSkill").size() > tries; }, 5));
        advance(1.5);
    }
    EXPECT_EQ(shooter->shootSkill, level + 1);
    EXPECT_NE(skill.levelLine().text().find(std::to_string(level + 1)), std::string::npos) << skill.levelLine().text();
    gm().viewManager->closeView(UIType::PLAYER_SKILL_VIEW);
    advance(0.5);

    // The player copy leads to the market's player copies, whose back button returns to the pages.
    tapName("details.button3");
    ASSERT_TRUE(opened(UIType::TRANSFER_VIEW));
    advance(1);
    EXPECT_EQ(view<PlayerMarketView>(UIType::TRANSFER_VIEW).curShowId(), PlayerMarketView::COPY_PLAYER_PANEL);
    tapName("market.back");
    ASSERT_TRUE(opened(UIType::NEW_PLAYER_INFOS_VIEW));
    advance(1);

    // The squad list's market button opens the draws, where a drawn card opens alone over the reveal.
    tapName("details.button2");
    ASSERT_TRUE(opened(UIType::NEW_TEAMPLAYER_LIST));
    advance(1);
    tapName("squad.market");
    ASSERT_TRUE(opened(UIType::TRANSFER_VIEW));
    advance(1);
    ASSERT_EQ(view<PlayerMarketView>(UIType::TRANSFER_VIEW).curShowId(), PlayerMarketView::DRAW_PANEL);
    tapName("bag10");  // ten at once: the reveal ends on a list whose cards open
    advance(0.5);
    if (Alert::instance() && Alert::instance()->openStaus()) confirm();
    ASSERT_TRUE(opened(UIType::TRANFER_EFFECT, 20));
    auto& reveal = view<TranferEffect>(UIType::TRANFER_EFFECT);
    for (int i = 0; i < 60 && !reveal.buttonsShown(); ++i) {
        if (auto* speed = named("reveal.speed")) tapOn(*speed);
        advance(0.5);
    }
    ASSERT_TRUE(reveal.buttonsShown()) << "the reveal did not end";
    picture("journey-180");
    NewPlayerCardPanel* drawn = nullptr;
    ASSERT_TRUE(advanceUntil(
        [&] {
            std::vector<DisplayObject*> stack{&reveal.resultList()};
            while (!stack.empty() && !drawn) {
                auto* o = stack.back();
                stack.pop_back();
                if (auto* c = dynamic_cast<NewPlayerCardPanel*>(o); c && c->teamPlayer()) drawn = c;
                if (auto* box = dynamic_cast<DisplayObjectContainer*>(o))
                    for (const auto& child : box->children()) stack.push_back(child.get());
            }
            return drawn != nullptr;
        },
        5));
    const Card got = drawn->teamPlayer();
    tapOn(*drawn);
    ASSERT_TRUE(opened(UIType::SINGLE_NEW_PLAYER_INFOS_VIEW));
    advance(0.5);
    auto& single = view<SinglePlayerInfosView>(UIType::SINGLE_NEW_PLAYER_INFOS_VIEW);
    ASSERT_TRUE(single.page());
    EXPECT_EQ(single.page()->teamPlayer(), got);
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::TRANFER_EFFECT));  // left open beneath
    picture("journey-1025");
}

TEST_F(SquadJourney, AnEmptyEquipmentSlotOnACardsPageOpensTheWearScreenWhoseBackButtonReturnsToThePage) {
    enterTheMainFace();
    auto& list = openSquad();
    // A card that may wear equipment and has a slot left empty.
    NewPlayerCardPanel* pick = nullptr;
    for (const auto& c : list.cardList()->showItems()) {
        const Card& card = c->teamPlayer();
        if (card && card->player() && card->player()->type != Player::TYPE_EXP &&
            gm().equipManager->getPlayerEquipsById(card->id).size() < 4) {
            pick = c.get();
            break;
        }
    }
    ASSERT_NE(pick, nullptr) << "no card on the list's first page has an empty slot";
    const Card card = pick->teamPlayer();
    const auto worn = static_cast<int>(gm().equipManager->getPlayerEquipsById(card->id).size());
    tapOn(*pick);
    ASSERT_TRUE(opened(UIType::NEW_PLAYER_INFOS_VIEW));
    advance(1.2);  // the pages drop in
    auto& details = view<NewPlayerInfosView>(UIType::NEW_PLAYER_INFOS_VIEW);
    auto* page = dynamic_cast<NewPlayerInfosPanel*>(details.pager()->itemOfPage(details.pager()->currentPage()));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->teamPlayer(), card);
    EquipGrid& slot = page->center().equipment().grid(worn);
    ASSERT_FALSE(slot.itemData());
    tapOn(slot);
    ASSERT_TRUE(opened(UIType::EQUIP_CHANGE_VIEW)) << whatHappened();
    advance(1);
    EXPECT_EQ(EquipChangeView::_teamPlayer, card->id);
    picture("journey-1023-slot");

    // The wear screen's back button leads to the pages again, on the same card.
    tap("equipChange.back");
    ASSERT_TRUE(opened(UIType::NEW_PLAYER_INFOS_VIEW)) << whatHappened();
    advance(1.2);
    auto& again = view<NewPlayerInfosView>(UIType::NEW_PLAYER_INFOS_VIEW);
    auto* back = dynamic_cast<NewPlayerInfosPanel*>(again.pager()->itemOfPage(again.pager()->currentPage()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->teamPlayer()->id, card->id);
}

TEST_F(SquadJourney, TheListIsFilteredSoldDecomposedEnlargedAndComposedAsThePushesCome) {
    // A fragment stack ready to compose.
    Value chips = club()["chips"];
    ASSERT_FALSE(chips.empty());
    Value ready = chips[std::size_t{0}];
    ready.set("count", 999);
    Value all = Value::array();
    all.push(ready);
    for (std::size_t i = 1; i < chips.size(); ++i) all.push(chips[i]);
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"chips": )" + json::write(all) + "}}}");
    enterTheMainFace();
    auto& list = openSquad();
    auto& team = *gm().playerManager->team;

    // Filtered by quality: every card on show is of the display quality picked.
    tapOn(list.qualitySelect()->header());
    advance(0.3);
    tapOn(list.qualitySelect()->rowLabel(1));
    advance(0.5);
    const int quality = list.qualitySelect()->itemParam(1);
    for (const auto& c : list.currentList()) {
        if (!c) continue;
        EXPECT_EQ(QualitySelect::getDisplayQuality(c->color()), quality);
    }
    picture("journey-703-filtered");
    tapOn(list.qualitySelect()->header());
    advance(0.3);
    tapOn(list.qualitySelect()->rowLabel(0));
    advance(0.5);

    // Sold: two cards off the lineups, picked in sell mode, go with the push and the count follows.
    tapName("squad.sell");
    advance(0.5);
    ASSERT_TRUE(list.sellMode());
    std::vector<int> sold;
    for (const auto& c : list.cardList()->showItems()) {
        if (!c->teamPlayer() || sold.size() == 2) continue;
        const int id = c->teamPlayer()->id;
        tapOn(*c);
        if (list.picks().count(id)) sold.push_back(id);
    }
    ASSERT_EQ(sold.size(), 2u);
    picture("journey-703-sell");
    const int before = ownedCards();
    tapName("squad.ok");
    ASSERT_TRUE(advanceUntil([&] { return ownedCards() == before - 2; }, 10));
    EXPECT_FALSE(list.sellMode());
    for (int id : sold) EXPECT_FALSE(gm().playerManager->getTeamPlayerById(id));
    EXPECT_EQ(count(list), std::to_string(before - 2) + "/" + std::to_string(team.substituteCount));

    // Decomposed: a card of quality 3 or more gives wildcard fragments.
    tapName("squad.decompose");
    advance(0.5);
    ASSERT_TRUE(list.decomposeMode());
    Card broken;
    for (const auto& c : list.cardList()->showItems())
        if (c->teamPlayer() && gm().equipManager->getPlayerEquipsById(c->teamPlayer()->id).empty()) {
            broken = c->teamPlayer();
            tapOn(*c);
            break;
        }
    ASSERT_TRUE(broken);
    const int wildcards = gm().playerManager->getAllMatchChipCount();
    confirm();
    ASSERT_TRUE(advanceUntil([&] { return !gm().playerManager->getTeamPlayerById(broken->id); }, 10));
    EXPECT_GT(gm().playerManager->getAllMatchChipCount(), wildcards);
    ASSERT_TRUE(advanceUntil([&] { return !shownCard(list, broken->id); }, 5));
    tapName("squad.endDecompose");
    advance(0.5);

    // More places: the offer's price, then the count's second figure.
    const int places = team.substituteCount;
    tapName("squad.addPlaces");
    confirm();
    ASSERT_TRUE(advanceUntil([&] { return team.substituteCount == places + 5; }, 10));
    EXPECT_EQ(count(list), std::to_string(ownedCards()) + "/" + std::to_string(places + 5));

    // Composed: the ready stack becomes a card.
    tapName("squad.tab3");
    advance(0.6);
    ChipPanleItem* row = nullptr;
    for (int turn = 0; turn < 20 && !row; ++turn) {
        for (const auto& r : list.chipPanel()->list().rows())
            if (r->ready()) row = r.get();
        if (!row) swipeAcross(midY(list.chipPanel()->list()));
    }
    ASSERT_NE(row, nullptr) << "no stack is ready";
    const int footballer = row->chip()->playerId;
    auto owns = [&] {
        int n = 0;
        for (const auto& c : gm().playerManager->teamPlayerList)
            if (c->playerId == footballer) ++n;
        return n;
    };
    const int had = owns();
    picture("journey-703-fragments");
    tapOn(row->button());
    ASSERT_TRUE(advanceUntil([&] { return owns() == had + 1; }, 10));
    EXPECT_EQ(sandbox().received("TeamPlayerService.synthesizePlayerChip").size(), 1u);
}

TEST_F(SquadJourney, ASquadOfThreeHundredCardsPagesAsFastAsAShortList) {
    // The veteran's squad made up to 300 cards with copies of one footballer of a quality of their own.
    Value players = club()["players"];
    ASSERT_FALSE(players.empty());
    Value model = players[std::size_t{0}];
    int id = 995000;
    while (players.size() < 300) {
        Value c = model;
        c.set("id", ++id);
        c.set("currPosition", 0);
        players.push(c);
    }
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"players": )" + json::write(players) +
                        R"(, "team": {"substituteCount": 200}}}})");
    enterTheMainFace();
    auto& list = openSquad();
    ASSERT_GE(list.currentList().size(), 280u);
    // Each turn of the page, timed on the thread's own clock from the swipe until its cards have settled.
    // The long list turns on page after page; a list of few pages turns back from its last.
    auto turns = [&](int n) {
        std::vector<double> ms;
        for (int i = 0; i < n && list.cardList()->maxPage() > 1; ++i) {
            const bool next = list.cardList()->currentPage() < list.cardList()->maxPage();
            const double t0 = threadMillis();
            swipeAcross(midY(*list.cardList()), next);
            ms.push_back(threadMillis() - t0);
        }
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0.0 : ms[ms.size() / 2];
    };
    const int pages = list.cardList()->maxPage();
    const double many = turns(8);
    const int made = list.cardList()->cardsMade();
    EXPECT_LE(made, 2 * TeamplayerListView::PAGE_CARDS);
    // The short list: the quality of a few cards only.
    int row = -1, shortCount = 0;
    for (int r = 1; r < list.qualitySelect()->itemNum(); ++r) {
        int n = 0;
        for (const auto& c : list.currentList())
            if (c && QualitySelect::getDisplayQuality(c->color()) == list.qualitySelect()->itemParam(r)) ++n;
        if (n >= 6 && n < 100 && (row < 0 || std::abs(n - 20) < std::abs(shortCount - 20))) {
            row = r;
            shortCount = n;
        }
    }
    ASSERT_GE(row, 0) << "no quality holds a short list";
    tapOn(list.qualitySelect()->header());
    advance(0.3);
    tapOn(list.qualitySelect()->rowLabel(row));
    advance(0.5);
    const int shortPages = list.cardList()->maxPage();
    const double few = turns(8);
    EXPECT_EQ(list.cardList()->cardsMade(), made);  // no card made for the short list
    RecordProperty("page_turn_ms_300", std::to_string(many));
    RecordProperty("page_turn_ms_short", std::to_string(few));
    std::printf("paging: %d pages of the full squad %.1f ms a turn, %d pages of the short list %.1f ms a turn\n", pages,
                many, shortPages, few);
    // A turn runs the same frames either way; the long list may cost no more than a little over the short.
    EXPECT_LT(many, few * 1.5 + 50);
}

TEST_F(SquadJourney, TheTopBarsLogoOpensTheClubsCardWhoseLogoChangesAndAnotherClubIsBefriendedOrDropped) {
    enterTheMainFace();
    auto& list = openSquad();
    (void)list;
    auto* logo = TeamInfoFace::getInstance()->teamIconImgL();
    ASSERT_NE(logo, nullptr);
    tapOn(*logo);
    ASSERT_TRUE(opened(UIType::TEAM_INFO));
    auto* card = &view<TeamInfoView>(UIType::TEAM_INFO);
    ASSERT_TRUE(advanceUntil([&] { return card->team() != nullptr; }, 10)) << "the card came without the club";
    advance(0.5);
    ASSERT_TRUE(card->isOwnClub());
    EXPECT_FALSE(card->friendButton()->visible());
    picture("journey-133");

    tapOn(*card->logoButton());
    ASSERT_TRUE(opened(UIType::TEAM_LOGO));
    advance(0.6);  // the panel grows, then the current logo is chosen
    auto& chooser = view<ChangTeamLogoView>(UIType::TEAM_LOGO);
    auto& team = *gm().playerManager->team;
    const int was = team.logoId;
    TeamLogoItem* other = nullptr;
    for (const auto& [logoId, item] : chooser.logos())
        if (logoId != was && item->isCanUse()) {
            other = item.get();
            break;
        }
    ASSERT_NE(other, nullptr) << "the club has one logo only";
    const int wanted = other->logoId();
    tapOn(*other);
    EXPECT_EQ(chooser.curSelectLogoId, wanted);
    picture("journey-134");
    tapName("logos.ok");
    ASSERT_TRUE(advanceUntil([&] { return team.logoId == wanted; }, 10));
    ASSERT_TRUE(opened(UIType::TEAM_INFO));
    EXPECT_EQ(sandbox().received("TeamService.changeTeamLogo").size(), 1u);

    // Another club, from a friendly match's row: its card has the friend button alone.
    tapName("teamInfo.back");
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    advance(2);
    tapName("competitions");
    ASSERT_TRUE(advanceUntil([&] { return named("mode610") != nullptr; }, 10));
    advance(1);
    tapName("mode610");
    ASSERT_TRUE(opened(UIType::FRIENDLY_MATCH));
    advance(1.5);
    // An opponent's row: a tap on its middle asks for his club's card.
    FriendlyMatchItem* row = nullptr;
    ASSERT_TRUE(advanceUntil(
        [&] {
            row = firstOf<FriendlyMatchItem>([](FriendlyMatchItem& r) { return r.data()["frdId"].asInt() > 0; });
            return row != nullptr;
        },
        10));
    Rectangle r = row->bounds(&app().stage());
    picture("journey-610");
    sandbox().clearReceived();
    tapAt(r.x + r.width * 0.45, r.y + r.height - 6);  // below its lines of text, on the row itself
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("TeamService.viewTeam"); }, 5)) << "the row asked for nothing";
    ASSERT_TRUE(advanceUntil(
        [&] {
            auto v = std::dynamic_pointer_cast<TeamInfoView>(gm().viewManager->getView(UIType::TEAM_INFO));
            return v && v->isInit && v->team() && !v->isOwnClub();
        },
        10));
    card = &view<TeamInfoView>(UIType::TEAM_INFO);
    advance(0.5);
    ASSERT_TRUE(card->friendButton()->visible());
    EXPECT_FALSE(card->logoButton()->visible());
    const int rival = card->team()->teamId;
    const bool wasFriend = card->friendNoted();
    picture("journey-133-other");
    tapOn(*card->friendButton());
    if (wasFriend) {
        ASSERT_TRUE(advanceUntil([&] { return !gm().friendManager->isFriend(rival); }, 10));
        EXPECT_EQ(sandbox().received("FriendService.deleteFriend").size(), 1u);
        ASSERT_TRUE(advanceUntil([&] { return card->friendButton()->enabled(); }, 5));
        EXPECT_EQ(card->friendButton()->text(), LanguageBag::getWords(TextId{102552}));
    } else {
        ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("FriendService.addFriend"); }, 10));
        EXPECT_FALSE(card->friendButton()->enabled());
    }
}

}  // namespace
}  // namespace dugout
