// The lineup as the veteran plays it against the sandbox: the editor's drags, swaps, refusals and the
// automatic fill saved on the way back to the main face, which shows the new strength; a formation upgraded
// and put in use in the chooser and the morale boosted; and a combination paged and filtered on its own
// screen, then completed from the editor's drawer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerGropCofObj.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/DataModules/PlayerGropData.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/lineup/CurLineUpPlayer.h"
#include "game/modules/view/lineup/LineUpView.h"
#include "game/modules/view/lineup/SubstituteList.h"
#include "game/modules/view/lineup/combination/LineGrropPanle.h"
#include "game/modules/view/lineup/combination/LineGrropView.h"
#include "game/modules/view/lineup/combination/PlayerGrop.h"
#include "game/modules/view/teamplayer/PlayerListSprint.h"
#include "game/modules/view/teamplayer/QQualitySelect.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/data/Json.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

// Plays the lineup screens by injected touches and checks both sides: the client's own data, read
// through gm(), and the requests the sandbox server received. The fixture turns named objects on
// the stage into points and points into drags; a pull is a drag that starts with a lift out of the
// drawer. Each test first enters the main face, whose buttons lead to the other screens. Where a
// test needs new cards, it changes the server's state, pushes the same change to the client and
// waits until the client holds it, since the steps after that look the cards up by id.
class LineupJourney : public Journey {
protected:
    // Returns a plain reference, so it is good only while the view manager keeps the view. Ask for
    // a view after the check that its screen has opened.
    template <class View>
    View& view(int id) {
        auto* v = dynamic_cast<View*>(gm().viewManager->getView(id).get());
        EXPECT_NE(v, nullptr) << id;
        return *v;
    }
    Point middle(const DisplayObject& o) {
        // Measured against the stage and not the parent, because the touches are injected at stage
        // points.
        Rectangle r = o.bounds(&app().stage());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A name that is not on show fails the test but still gives a point, so the gesture runs to
    // its end instead of stopping halfway.
    Point middle(std::string_view name) {
        DisplayObject* o = named(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? middle(*o) : Point{};
    }
    // One frame passes after each phase, so that the client meets press, move and release one by
    // one and not in the same frame.
    void touchAt(TouchPhase phase, Point p) {
        app().injectTouch(phase, p.x, p.y);
        advance(kFrame);
    }
    // A finger that moves in a few steps, as a drag across the pitch.
    void drag(Point from, Point to, bool press = true) {
        // With `press` false the finger is already down, as pull leaves it, so a second press must
        // not be sent.
        if (press) settle();
        if (press) touchAt(TouchPhase::Began, from);
        // Six even steps, the last exactly on `to`: from x 100 to x 400 the finger is seen at 150,
        // 200, 250, 300, 350 and 400, and the release then comes where it already rests.
        for (int i = 1; i <= 6; ++i)
            touchAt(TouchPhase::Moved, {from.x + (to.x - from.x) * i / 6, from.y + (to.y - from.y) * i / 6});
        touchAt(TouchPhase::Ended, to);
        advance(0.4);
    }
    // A card pulled up out of the drawer, then carried to `to`.
    void pull(Point from, Point to) {
        settle();
        // The first 60 units go straight up, since the drawer's list turns its pages on a sideways
        // swipe. From y 600 the finger passes 570 and 540, and the drag goes on from 540 without a
        // new press.
        touchAt(TouchPhase::Began, from);
        touchAt(TouchPhase::Moved, {from.x, from.y - 30});
        touchAt(TouchPhase::Moved, {from.x, from.y - 60});
        drag({from.x, from.y - 60}, to, false);
    }
    void enterTheMainFace() {
        enterGame("veteran", "新人球队", 150);
        answerStartPopups();
        ASSERT_TRUE(advanceUntil([&] { return named("lineup") != nullptr; }, 15));
        advance(2);  // the face's panels slide in
    }
    LineUpView& openEditor() {
        tapName("lineup");
        // EXPECT and not ASSERT, because gtest's fatal checks need a function that returns void.
        EXPECT_TRUE(opened(UIType::LINEUP));
        advance(0.5);
        return view<LineUpView>(UIType::LINEUP);
    }
    // Slot to card id for the formation in use at the moment of the call: once another formation
    // is put in use, it gives another map. It is the client's live map, so a caller that wants to
    // compare later has to copy it.
    std::map<int, int>& slotMap() { return gm().lineupManager->lineupPostions[gm().playerManager->team->currLineup]; }
    // Opens the drawer on the bench and turns its pages until the card is on show; its middle.
    Point benchCard(LineUpView& editor, int cardId) {
        auto& drawer = editor.drawer();
        if (!drawer.isOpen()) tapName("drawer.bench");
        advance(0.4);
        const auto& bench = drawer.benchData();
        auto it = std::find_if(bench.begin(), bench.end(), [&](const auto& c) { return c->id == cardId; });
        EXPECT_NE(it, bench.end()) << "card " << cardId << " is not on the bench";
        // Pages count from 1. If a page held 5 cards, the card at index 7 would be on page 7 / 5 +
        // 1 = 2.
        const int page = static_cast<int>(it - bench.begin()) / SubstituteList::kPerPage + 1;
        // Turns forward only, and at most 12 times, so a list that no longer turns ends in the
        // failure below and not in an endless loop.
        for (int i = 0; i < 12 && drawer.benchList().currentPage() < page; ++i) swipeAcross(midY(drawer.benchList()));
        // A place on the page may hold no card, hence the check before its id is read.
        for (const auto& c : drawer.benchList().showItems())
            if (c->teamPlayer() && c->teamPlayer()->id == cardId) return middle(*c);
        ADD_FAILURE() << "card " << cardId << " is not on the drawer's page";
        return {};
    }
};

TEST_F(LineupJourney, EditsInTheEditorAreJudgedSavedOnTheWayBackAndTheMainFaceShowsTheNewStrength) {
    enterTheMainFace();
    auto& team = *gm().playerManager->team;
    LineUpView& editor = openEditor();
    picture("journey-604");
    const int entered = editor.capBar().curCap;
    ASSERT_GT(entered, 0);

    // A swap within the formation, then the automatic fill.
    const int inTwo = slotMap()[2], inThree = slotMap()[3];
    drag(middle("slot.2"), middle("slot.3"));
    EXPECT_EQ(slotMap()[2], inThree);
    EXPECT_EQ(slotMap()[3], inTwo);
    tapName("formation.autofill");
    advance(0.5);
    // All eleven places must be filled here, as the salaries compared below are read from the card
    // in each of them.
    for (int slot = 1; slot <= 11; ++slot) EXPECT_TRUE(editor.pitch().item(slot).player) << slot;

    // The server gives the club a second card of a starter's footballer, a little weaker, and a cap that the
    // eleven now on the pitch just meet.
    struct Starter {
        int slot;
        std::shared_ptr<DataModules::TeamPlayer> card;
    };
    std::vector<Starter> starters;
    for (const auto& [slot, cardId] : slotMap())
        starters.push_back({slot, gm().playerManager->getTeamPlayerById(cardId)});
    // Stable, so that cards of equal salary keep their order from the map and the same three
    // starters are chosen on each run.
    std::stable_sort(starters.begin(), starters.end(),
                     [](const Starter& a, const Starter& b) { return a.card->salary > b.card->salary; });
    // The second card copies `chosen`, and the cap will equal the eleven's total, which settles
    // the three pulls. With salaries 50, 40 and 10 in a total of 300, it makes 330 in the cheapest
    // one's place, over the cap; 290 in the dearest one's, so only the rule on one footballer can
    // refuse it; and 300 in its own, which just fits.
    const Starter dearest = starters.front(), chosen = starters[1], cheapest = starters.back();
    ASSERT_LT(cheapest.card->salary, chosen.card->salary) << "the eleven all earn the same";
    const int salary = gm().lineupManager->getCurrentSalary();
    const std::string club = veteranClub();
    Value state = json::parse(sandbox().state()).value;
    Value players = state["clubs"][club]["players"];
    Value twin;
    // The twin starts as a copy of the server's own record, so it is the same footballer and only
    // the fields set below differ.
    for (const auto& c : players.elements())
        if (c["id"].asInt() == chosen.card->id) twin = c;
    ASSERT_TRUE(twin.isObject());
    constexpr int kTwinId = 990001;
    twin.set("id", kTwinId);
    twin.set("cap", chosen.card->cap - 800);
    // Weaker in every attribute, so that the strength, counted from them, falls.
    for (const char* key : {"shoot", "breakThrough", "attack", "pass", "velocity", "organize", "interception",
                            "slideTackle", "defense", "save", "hitOut", "goalkeep"})
        if (twin.has(key)) twin.set(key, twin[key].asInt() * 7 / 10);
    // Off the pitch, whose slots run from 1 to 11, so that the card is found on the bench.
    twin.set("currPosition", 0);
    players.push(twin);
    Value teamRecord = state["clubs"][club]["team"];
    teamRecord.set("totalSalaryCap", salary);
    sandbox().editState(R"({"clubs": {")" + club + R"(": {"players": )" + json::write(players) +
                        R"(, "team": {"totalSalaryCap": )" + std::to_string(salary) + "}}}}");
    // Set after the state has been written out, so only the push to the client carries it.
    twin.set("updateType", 1);
    sandbox().push("PushService.updateInfo", R"({"teamPlayers": [)" + json::write(twin) + "]}", "veteran");
    sandbox().push("TeamService.userTeamUpdated", json::write(teamRecord), "veteran");
    // Card and cap come in two separate pushes; the pulls below need both.
    ASSERT_TRUE(advanceUntil(
        [&] { return gm().playerManager->getTeamPlayerById(kTwinId) && team.totalSalaryCap == salary; }, 10));
    ASSERT_TRUE(gm().viewManager->isOpenView(UIType::LINEUP));
    // A copy, not a reference: the refusals are checked by comparing the live map with it.
    const auto kept = slotMap();

    // Over the cap: a dearer card for the cheapest starter is refused in red and slides back.
    pull(benchCard(editor, kTwinId), middle("slot." + std::to_string(cheapest.slot)));
    // This pull breaks both rules, the cap and the one on a footballer's second card; the cap's
    // message is the one expected.
    EXPECT_TRUE(shows(LanguageBag::getWords(TextId{50000363})));
    EXPECT_EQ(slotMap(), kept);
    // Time for the refused card to slide back before the next pull looks for it in the drawer.
    advance(1.5);
    // A second card of a footballer on the pitch may only take his own place.
    pull(benchCard(editor, kTwinId), middle("slot." + std::to_string(dearest.slot)));
    EXPECT_TRUE(shows(LanguageBag::getWords(TextId{102910})));
    EXPECT_EQ(slotMap(), kept);
    advance(1.5);
    // In his own place he is taken: the salary stays, the strength follows the weaker card.
    const int before = editor.capBar().curCap;
    pull(benchCard(editor, kTwinId), middle("slot." + std::to_string(chosen.slot)));
    EXPECT_EQ(slotMap()[chosen.slot], kTwinId);
    EXPECT_EQ(editor.capBar().salaryText().text(), std::to_string(salary));
    ASSERT_TRUE(advanceUntil([&] { return editor.capBar().curCap < before; }, 5)) << "the strength did not follow";
    const int edited = editor.capBar().curCap;
    EXPECT_NE(edited, entered);
    picture("journey-604-edited");

    // Back saves the formation in use and the main face shows its strength.
    sandbox().clearReceived();
    tapName("lineup.back");
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    const auto saves = sandbox().received("LineupService.saveLineupAllPlayerPosition");
    // The requests were cleared just before the way back, so the one save counted is the one that
    // leaving the editor made.
    ASSERT_EQ(saves.size(), 1u);
    // A save without the parameter gives an empty text, which fails the check below with a
    // readable message instead of throwing.
    const std::string parts = saves[0].rps.count("playerPosition") ? saves[0].rps.at("playerPosition") : "";
    EXPECT_NE(parts.find("\"" + std::to_string(kTwinId) + "\":" + std::to_string(chosen.slot)), std::string::npos)
        << parts;
    ASSERT_TRUE(advanceUntil(
        [&] {
            // Looked up anew on each try, so a field not yet there only means another round.
            auto* cap = dynamic_cast<TextField*>(named("teamCap"));
            return cap && cap->text() == std::to_string(edited);
        },
        10))
        << "the main face does not show " << edited;
    picture("journey-100-after-lineup");
}

TEST_F(LineupJourney, AFormationIsUpgradedAndPutInUseAndTheMoraleIsBoosted) {
    enterTheMainFace();
    auto& team = *gm().playerManager->team;
    openEditor();
    tapName("formation.chooser");
    ASSERT_TRUE(opened(UIType::CHANG_LINEUP));
    advance(0.5);
    picture("journey-114");
    // Never the formation in use, so that putting it in use is a real change: 3 when 2 is in use,
    // otherwise 2.
    const int other = team.currLineup == 2 ? 3 : 2;
    const int grade = gm().lineupManager->getLineGrade(other);
    const int points = team.tacticalIntegral;
    tapName("chang." + std::to_string(other) + ".upgrade");
    ASSERT_TRUE(advanceUntil([&] { return gm().lineupManager->getLineGrade(other) == grade + 1; }, 10));
    EXPECT_TRUE(advanceUntil([&] { return team.tacticalIntegral < points; }, 5));
    auto* level = dynamic_cast<TextField*>(named("chang." + std::to_string(other) + ".level"));
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level->text().find(std::to_string(grade + 1)), std::string::npos) << level->text();

    tapName("chang." + std::to_string(other) + ".use");
    ASSERT_TRUE(advanceUntil([&] { return team.currLineup == other; }, 10));
    EXPECT_EQ(sandbox().received("LineupService.updateCurrentLineup").size(), 1u);
    picture("journey-114-switched");

    // The boost, over the coaches' screen, whose list holds its own record of the coach in use.
    ASSERT_TRUE(gm().playerManager->curCoach);
    const int rate = gm().playerManager->curCoach->boostRate;
    gm().viewManager->openView(UIType::COACH);
    // The list must be filled before the boost; only then can its record of the coach be seen to
    // follow the one in use.
    ASSERT_TRUE(advanceUntil([&] { return !gm().playerManager->coachList.empty(); }, 10)) << whatHappened();
    gm().viewManager->openView(UIType::AddMorale, false);
    ASSERT_TRUE(opened(UIType::AddMorale));
    advance(0.5);
    const int coins = team.fp;
    tapName("morale.fp");
    ASSERT_TRUE(advanceUntil([&] { return gm().playerManager->curCoach->boostRate > rate; }, 10));
    auto* shown = dynamic_cast<TextField*>(named("morale.rate"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(advanceUntil(
        [&] { return shown->text() == "+" + std::to_string(gm().playerManager->curCoach->boostRate) + "%"; }, 5))
        << shown->text();
    EXPECT_TRUE(advanceUntil([&] { return team.fp == coins - 200; }, 5)) << "the quoted 200 coins";
    // Counted because the loop skips empty entries and other coaches: without the count, a list
    // lacking this coach would pass with nothing compared.
    int listed = 0;
    for (const auto& c : gm().playerManager->coachList) {
        if (!c || c->coachId != gm().playerManager->curCoach->coachId) continue;
        ++listed;
        EXPECT_EQ(c->boostRate, gm().playerManager->curCoach->boostRate) << "the coaches' list reads the boost";
        EXPECT_EQ(c->maxFpBoost, gm().playerManager->curCoach->maxFpBoost);
    }
    EXPECT_EQ(listed, 1);
    picture("journey-115");
}

TEST_F(LineupJourney, CombinationsArePagedAndFilteredAndOneCompletedFromTheDrawerIsMarked) {
    enterTheMainFace();
    // The club is given both members of a two-member combination it lacks, strong ones, and earns enough
    // to field them.
    const std::string club = veteranClub();
    Value state = json::parse(sandbox().state()).value;
    Value players = state["clubs"][club]["players"];
    std::shared_ptr<PlayerGropData> pair;
    for (const auto& g : PlayerGropCofObj::dataList()) {
        if (g->players.size() != 2 || g->type != 1) continue;
        // Neither member may be owned yet, so that the cards given below are what completes the
        // combination.
        if (std::none_of(g->players.begin(), g->players.end(),
                         [&](int p) { return gm().playerManager->getTeamPlayerByPlayerId(p) != nullptr; })) {
            pair = g;
            break;
        }
    }
    ASSERT_TRUE(pair);
    Value model = players[std::size_t{0}];
    Value added = Value::array();
    int id = 990100;
    for (int member : pair->players) {
        Value c = model;
        // Raised before use, so the members get 990101 and 990102 in the combination's order, the
        // ids looked for on the pitch at the end.
        c.set("id", ++id);
        c.set("playerId", member);
        c.set("cap", 30000);
        // Far above the model card: an attribute of 60 becomes 60 * 3 + 50 = 230.
        for (const char* key : {"shoot", "breakThrough", "attack", "pass", "velocity", "organize", "interception",
                                "slideTackle", "defense", "save", "hitOut", "goalkeep"})
            if (c.has(key)) c.set(key, c[key].asInt() * 3 + 50);
        c.set("currPosition", 0);
        players.push(c);
        c.set("updateType", 1);
        added.push(c);
    }
    Value teamRecord = state["clubs"][club]["team"];
    teamRecord.set("totalSalaryCap", 100000);
    sandbox().editState(R"({"clubs": {")" + club + R"(": {"players": )" + json::write(players) +
                        R"(, "team": {"totalSalaryCap": 100000}}}})");
    sandbox().push("PushService.updateInfo", R"({"teamPlayers": )" + json::write(added) + "}", "veteran");
    sandbox().push("TeamService.userTeamUpdated", json::write(teamRecord), "veteran");
    ASSERT_TRUE(advanceUntil(
        [&] {
            return gm().playerManager->getTeamPlayerById(990102) && gm().playerManager->team->totalSalaryCap == 100000;
        },
        10));

    tapName("combinations");
    ASSERT_TRUE(opened(UIType::LINEUP_GRROP));
    advance(0.5);
    auto& panel = *view<LineGrropView>(UIType::LINEUP_GRROP).panel();
    picture("journey-625");
    // On to page 2 first, so that page 1 after the filter shows that filtering goes back to the
    // start.
    swipeAcross(midY(panel.pager()));
    EXPECT_EQ(panel.pager().currentPage(), 2);
    tapOn(panel.colorSelect->header());
    advance(0.3);
    tapOn(panel.colorSelect->rowLabel(1));  // combinations of several members
    advance(0.3);
    EXPECT_EQ(panel.colorSelect->headerText(), "组合");
    for (const auto& g : panel.shown()) EXPECT_GT(g->players.size(), 1u);
    EXPECT_EQ(panel.pager().currentPage(), 1);
    picture("journey-625-filtered");

    tapName("grrop.lineup");
    ASSERT_TRUE(opened(UIType::LINEUP));
    advance(0.5);
    auto& editor = view<LineUpView>(UIType::LINEUP);
    const int strength = editor.capBar().curCap;
    tapName("drawer.bench");
    advance(0.3);
    tapName("drawer.grop");
    advance(0.3);
    ASSERT_EQ(editor.drawer().curShow(), 2);
    // The pair's page, then each member pulled onto a back's place.
    auto* pager = editor.drawer().playerGrop().pager();
    ASSERT_NE(pager, nullptr);
    const auto& all = PlayerGropCofObj::dataList();
    // One combination a page, in the table's order: the one at index 14 is on page 15. The search
    // compares pointers, which works because `pair` was taken from this same list.
    const int page = static_cast<int>(std::find(all.begin(), all.end(), pair) - all.begin()) + 1;
    for (int i = 0; i < 40 && pager->currentPage() < page; ++i) swipeAcross(midY(*pager));
    ASSERT_EQ(pager->currentPage(), page);
    picture("journey-604-drawer-combination");
    const std::string name = "grop." + std::to_string(pair->id) + ".";
    pull(middle(name + "0"), middle("slot.2"));
    tapName("drawer.grop");
    advance(0.4);
    picture("journey-604-one-member");
    pull(middle(name + "1"), middle("slot.3"));
    EXPECT_EQ(slotMap()[2], 990101);
    EXPECT_EQ(slotMap()[3], 990102);
    EXPECT_GE(editor.pitch().markCount(), 3);  // the pair's two rings and the beam between them
    // The two cards are strong enough to raise the strength by themselves; it is the marks on the
    // pitch that tell of the combination.
    ASSERT_TRUE(advanceUntil([&] { return editor.capBar().curCap > strength; }, 5));
    picture("journey-604-combination-complete");
}

}  // namespace
}  // namespace dugout
