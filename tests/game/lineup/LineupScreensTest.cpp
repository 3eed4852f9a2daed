// The lineup editor, the formation chooser, the morale boost and the combinations, opened on a club of
// catalogue footballers and played by touches. Each writes its picture (604, 114, 115, 625) when
// DUGOUT_SCREENS_DIR is set; the checks hold either way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "DialogRims.h"
#include "LineupFixture.h"
#include "VeteranClub.h"
#include "VeteranWorld.h"
#include "game/gameConfigData/PlayerGropCofObj.h"
#include "game/manager/EquipManager.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/DataModules/PlayerGropData.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/GuideSourceAlert.h"
#include "game/modules/view/com/PlayerPortraitItem.h"
#include "game/modules/view/lineup/AddMoraleView.h"
#include "game/modules/view/lineup/ChangLineUpView.h"
#include "game/modules/view/lineup/CurLineUpPlayer.h"
#include "game/modules/view/lineup/LineUpView.h"
#include "game/modules/view/lineup/LineupCard.h"
#include "game/modules/view/lineup/SubstituteList.h"
#include "game/modules/view/lineup/combination/LineGrropPanle.h"
#include "game/modules/view/lineup/combination/LineGrropView.h"
#include "game/modules/view/lineup/combination/PlayerGrop.h"
#include "game/modules/view/teamplayer/PlayerListSprint.h"
#include "game/modules/view/teamplayer/QQualitySelect.h"
#include "game/modules/view/teamplayer/TypeSelect.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/TextfieldWithAnimation.h"
#include "game/uiComponent/pageSprint/PageSprint.h"

namespace dugout {
namespace {

class LineupScreens : public test::LineupFixture {
protected:
    // A 4-3-3 of catalogue footballers: slots 2 and 3 hold the two members of the first combination, and the
    // midfield two of the three of the second; the bench holds the third, a second card of the forward in
    // slot 9, a baby card and some others.
    void buildSquad() {
        auto keepers = footballers(0, 2);
        auto backs = footballers(1, 6);
        auto mids = footballers(2, 5);
        auto forwards = footballers(3, 5);
        int id = 1000;
        auto add = [&](int playerId, int salary) { return addCard(++id, playerId, salary)->id; };
        std::vector<std::pair<int, int>> slots;
        slots.emplace_back(1, add(keepers[0], 30));
        slots.emplace_back(2, add(1059, 40));
        slots.emplace_back(3, add(1079, 40));
        slots.emplace_back(4, add(backs[0], 30));
        slots.emplace_back(5, add(backs[1], 30));
        slots.emplace_back(6, add(1110, 50));
        slots.emplace_back(7, add(mids[0], 30));
        slots.emplace_back(8, add(mids[1], 30));
        slots.emplace_back(9, forward = add(forwards[0], 60));
        slots.emplace_back(10, add(forwards[1], 40));
        slots.emplace_back(11, add(1122, 40));
        store(1, slots);
        store(2, slots);
        store(3, {});
        add(1124, 35);
        twin = add(forwards[0], 20);
        gm.playerManager->getTeamPlayerById(twin)->cap -= 300;  // a weaker card of the same footballer
        baby = add(1901, 1);
        for (int p : {backs[2], mids[2], forwards[2], keepers[1]}) add(p, 25);
    }
    LineUpView& editor() { return static_cast<LineUpView&>(*view); }
    // The middle of the bench card that shows `cardId` on the drawer's page on show.
    Point benchCard(int cardId) {
        for (const auto& c : editor().drawer().benchList().showItems()) {
            if (!c->teamPlayer() || c->teamPlayer()->id != cardId) continue;
            Rectangle r = c->bounds(&app->stage());
            return {r.x + r.width / 2, r.y + r.height / 2};
        }
        ADD_FAILURE() << "no bench card " << cardId;
        return {};
    }
    std::map<int, int>& slotMap() { return gm.lineupManager->lineupPostions[team().currLineup]; }
    int forward = 0, twin = 0, baby = 0;
};

TEST_F(LineupScreens, TheEditorPlacesDragsAndFillsUnderTheCap) {
    buildSquad();
    show(std::make_shared<LineUpView>());
    auto& pitch = editor().pitch();
    for (int slot = 1; slot <= 11; ++slot) ASSERT_TRUE(pitch.item(slot).player) << slot;
    EXPECT_EQ(pitch.markCount(), 3);  // the two rings of the first combination and the beam between them
    const int before = editor().capBar().curCap;
    EXPECT_GT(before, 0);
    EXPECT_EQ(editor().capBar().salaryText().text(), "420");
    // The closed drawer's tabs stand along the stage's foot below the pitch, not on its rim.
    EXPECT_THAT(dugout::test::panelRimFaults(app->stage(), "lineup.pitch", {"drawer.bench", "drawer.grop"}, false),
                testing::IsEmpty());

    // The bench: no starter, no baby card, strongest first.
    tapOn("drawer.bench");
    auto& drawer = editor().drawer();
    ASSERT_TRUE(drawer.isOpen());
    const auto bench = drawer.benchData();
    EXPECT_EQ(bench.size(), 6u);
    for (const auto& c : bench) {
        EXPECT_NE(c->id, baby);
        EXPECT_FALSE(gm.lineupManager->isAtCurrentLineUp(c->id));
    }
    EXPECT_TRUE(std::is_sorted(bench.begin(), bench.end(), [](auto& a, auto& b) { return a->cap > b->cap; }));
    run(0.3);

    // A second card of the forward in slot 9 may only take his place.
    EXPECT_EQ(drawer.benchList().showItems().size(), bench.size());  // one page of the kit's cards
    pull(benchCard(twin), centreOf("slot.10"));
    EXPECT_TRUE(shows(LanguageBag::getWords(TextId{102910})));
    EXPECT_NE(slotMap()[10], twin);
    run(1.2);
    tapOn("drawer.bench");
    run(0.3);
    pull(benchCard(twin), centreOf("slot.9"));
    EXPECT_EQ(slotMap()[9], twin);
    EXPECT_EQ(editor().capBar().salaryText().text(), "380");

    // A swap within the formation.
    const int inTwo = slotMap()[2], inFour = slotMap()[4];
    drag(centreOf("slot.2"), centreOf("slot.4"));
    EXPECT_EQ(slotMap()[2], inFour);
    EXPECT_EQ(slotMap()[4], inTwo);

    // Over the cap: the slot is locked and the card slides back.
    team().totalSalaryCap = 385;
    tapOn("drawer.bench");
    run(0.3);
    pull(benchCard(editor().drawer().benchData()[0]->id), centreOf("slot.9"));
    EXPECT_TRUE(shows(LanguageBag::getWords(TextId{50000363})));
    EXPECT_EQ(slotMap()[9], twin);
    run(1.2);
    for (int slot = 1; slot <= 11; ++slot) EXPECT_FALSE(pitch.item(slot).lock) << slot;
    team().totalSalaryCap = 100000;

    // The automatic fill brings the stronger forward back into slot 9 and the strength follows.
    const int afterEdits = editor().capBar().curCap;
    tapOn("formation.autofill");
    EXPECT_EQ(slotMap()[9], forward);
    EXPECT_NE(editor().capBar().curCap, afterEdits);

    // Back sends the edits of formation 1 only.
    sent.clear();
    tapOn("lineup.back");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].service, "LineupService.saveLineupAllPlayerPosition");
    const std::string parts = sent[0].params["playerPosition"].asString();
    EXPECT_EQ(parts.substr(parts.size() - 8), ",,{},,{}") << parts;
    std::string members;
    for (const auto& [slot, cardId] : slotMap())
        members += (members.empty() ? "" : ",") + ("\"" + std::to_string(cardId) + "\":" + std::to_string(slot));
    EXPECT_EQ(parts, "{" + members + "},,{},,{}");
}

// The veteran's own squad as the sandbox sends it: two members of 十字军团 start in his attack formation and the
// other two wait on his bench, so the drawer's page for it shows two of four, and pulling the two in completes it.
TEST_F(LineupScreens, ACombinationCompletedFromTheDrawerIsMarkedAndRaisesTheStrength) {
    gm.equipManager = std::make_shared<EquipManager>();
    test::veteran::seatWorld(gm);
    show(std::make_shared<LineUpView>());
    auto& pitch = editor().pitch();
    const int strength = editor().capBar().curCap;
    EXPECT_EQ(strength, team().cap);
    const int marks = pitch.markCount();
    const int ringedBefore = [&] {
        int n = 0;
        for (int slot = 1; slot <= 11; ++slot) n += pitch.item(slot).portrait().overlay().numChildren() > 0 ? 1 : 0;
        return n;
    }();

    // The combination as the club holds it: who of it starts, who waits on the bench.
    const auto& grops = PlayerGropCofObj::dataList();
    const auto at = std::find_if(grops.begin(), grops.end(), [](const auto& g) { return g->name == "十字军团"; });
    ASSERT_NE(at, grops.end());
    const PlayerGropData& grop = **at;
    ASSERT_GT(grop.getAddByLineUp(team().currLineup), 0) << "it counts in the attack formation the veteran plays";
    auto slotOf = [&](int cardId) {
        for (const auto& [slot, id] : slotMap())
            if (slot >= 1 && id == cardId) return slot;
        return 0;
    };
    std::vector<std::size_t> benched;
    for (std::size_t i = 0; i < grop.players.size(); ++i) {
        auto card = gm.playerManager->getTeamPlayerByPlayerId(grop.players[i]);
        ASSERT_TRUE(card) << grop.players[i] << " is the club's";
        if (slotOf(card->id) == 0) benched.push_back(i);
    }
    ASSERT_EQ(benched.size(), 2u) << "two start and two wait";

    team().grade = 5;
    tapOn("drawer.bench");
    tapOn("drawer.grop");
    EXPECT_EQ(editor().drawer().curShow(), 1);  // the combinations open at grade 6
    run(3);                                     // and the locked tab's toast has gone before the club is 30
    team().grade = test::veteran::kGrade;
    auto openPage = [&] {
        tapOn("drawer.grop");
        ASSERT_EQ(editor().drawer().curShow(), 2);
        auto* pager = editor().drawer().playerGrop().pager();
        ASSERT_NE(pager, nullptr);
        pager->setCurrentPage(static_cast<int>(at - grops.begin()) + 1);
        run(0.3);
    };
    ASSERT_NO_FATAL_FAILURE(openPage());
    shoot("604-combinations");

    // Each waiting member takes the place of the weakest starter of his role who is of no combination.
    int beforeLast = strength;
    for (std::size_t k = 0; k < benched.size(); ++k) {
        const auto member = gm.playerManager->getTeamPlayerByPlayerId(grop.players[benched[k]]);
        int target = 0, weakest = 0;
        for (const auto& [slot, id] : slotMap()) {
            auto held = gm.playerManager->getTeamPlayerById(id);
            if (slot < 1 || !held || held->position != member->position) continue;
            if (PlayerGropCofObj::playerBeGrop.contains(held->playerId)) continue;
            if (target == 0 || held->cap < weakest) {
                target = slot;
                weakest = held->cap;
            }
        }
        ASSERT_NE(target, 0) << member->playerId;
        if (k > 0) {
            ASSERT_NO_FATAL_FAILURE(openPage());
        }
        beforeLast = editor().capBar().curCap;
        pull(centreOf("grop." + std::to_string(grop.id) + "." + std::to_string(benched[k])),
             centreOf("slot." + std::to_string(target)));
        EXPECT_EQ(slotMap()[target], member->id);  // the owned card itself, with its salary
    }
    int salary = 0;
    for (const auto& [slot, id] : slotMap()) {
        auto held = gm.playerManager->getTeamPlayerById(id);
        if (slot >= 1 && held) salary += held->salary;
    }
    EXPECT_EQ(editor().capBar().salaryText().text(), std::to_string(salary));
    EXPECT_EQ(pitch.markCount(), marks + 4 + 4);  // four rings and a closed ring of four beams
    EXPECT_GT(editor().capBar().curCap, strength);
    // Each member's ring lies on its face, beneath its position, strength and name, which stay readable.
    int ringed = 0;
    for (int slot = 1; slot <= 11; ++slot) {
        auto& face = pitch.item(slot).portrait();
        if (face.overlay().numChildren() == 0) continue;
        ++ringed;
        for (DisplayObject* word :
             std::initializer_list<DisplayObject*>{&face.nameText(), &face.capText(), &face.positionText()})
            EXPECT_GT(face.childIndex(word), face.childIndex(&face.overlay())) << slot;
    }
    EXPECT_EQ(ringed, ringedBefore + 4);
    // The number counts a step a frame (a second at 60 frames a second) up to the figure that the floating
    // text adds for the pull that completed the combination: the picture is taken when both show that rise.
    auto& cap = editor().capBar();
    for (int frame = 0; frame < 60 && cap.strength().shownValue() != cap.curCap; ++frame) app->step(1.0 / 60);
    EXPECT_EQ(cap.strength().shownValue(), cap.curCap);
    EXPECT_TRUE(shows(LanguageBag::getWords(TextId{102920}) + "+" + std::to_string(cap.curCap - beforeLast)));
    shoot("604-complete");
    gm.equipManager.reset();
}

TEST_F(LineupScreens, TheDrawerHandsOnlyAMemberTheClubOwns) {
    // The club owns 1059 of the pair 1059 + 1079, and a card of another footballer whose card id happens to
    // be 1079, the catalogue id that the missing member's card carries.
    addCard(1, 1059, 10);
    addCard(1079, 1110, 10);
    std::vector<int> handed;
    auto owner = std::make_shared<Object>();
    auto grop = PlayerGrop::create(Callback<const SubstituteList::CardPtr&, const Touch&>::bind(
        owner, [&](const SubstituteList::CardPtr& c, const Touch&) { handed.push_back(c->id); }));
    grop->init();
    auto* page = dynamic_cast<PlayerGropItem*>(grop->pager()->itemOfPage(1));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->cards().size(), 2u);
    const Touch touch{};
    for (const auto& card : page->cards()) grop->drawItem(card->face().teamPlayer(), touch);
    EXPECT_EQ(handed, std::vector<int>{1}) << "the owned member goes as the owned card, the other not at all";
    grop->clear();
}

TEST_F(LineupScreens, FormationsThatHaveNotComeAreAskedForAndDrawnWhenTheyCome) {
    buildSquad();
    const auto stored = gm.lineupManager->lineupList;
    gm.lineupManager->lineupList.clear();
    show(std::make_shared<LineUpView>());
    EXPECT_FALSE(editor().pitch().item(1).player);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].service, "LineupService.getLineups");
    Value lineups = Value::array();
    for (const auto& [type, record] : stored) {
        Value position = Value::object();
        for (const auto& [cardId, slot] : record->position) position.set(cardId, slot);
        lineups.push(Value::object({{"teamId", test::veteran::kTeamId},
                                    {"type", type},
                                    {"grade", type == 1 ? 3 : 1},
                                    {"playerPosition", position}}));
    }
    sent[0].reply(Value::object({{"lineups", lineups}}));
    run(0.2);
    for (int slot = 1; slot <= 11; ++slot) EXPECT_TRUE(editor().pitch().item(slot).player) << slot;
    EXPECT_GT(editor().capBar().curCap, 0);
    EXPECT_TRUE(shows("进攻 Lv.3"));
}

TEST_F(LineupScreens, TheChooserUpgradesAndSwitchesFormations) {
    buildSquad();
    store(2, {}, 24);
    store(3, {}, 25);
    show(std::make_shared<ChangLineUpView>());
    auto& chooser = static_cast<ChangLineUpView&>(*view);
    EXPECT_EQ(chooser.card(1).needZXJFTxt().text(), "50");
    EXPECT_EQ(chooser.card(2).needZXJFTxt().text(), "165900");
    EXPECT_EQ(chooser.card(3).needZXJFTxt().text(), LanguageBag::getWords(TextId{50000505}));
    EXPECT_FALSE(chooser.card(1).useButton().enabled());
    EXPECT_TRUE(chooser.card(2).useButton().enabled());

    tapOn("chang.3.upgrade");
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(shows(LanguageBag::getWords(TextId{21600023})));
    tapOn("chang.2.upgrade");  // 3000 points against 165900
    EXPECT_TRUE(sent.empty());
    tapOn("chang.1.upgrade");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].service, "LineupService.upgradeTactics");
    sent[0].reply(
        Value::object({{"lineup", Value::object({{"teamId", test::veteran::kTeamId}, {"type", 1}, {"grade", 2}})}}));
    run(0.1);
    EXPECT_EQ(chooser.card(1).levelText().text(), "2");
    EXPECT_EQ(chooser.card(1).needZXJFTxt().text(), "100");

    tapOn("chang.2.use");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].service, "LineupService.updateCurrentLineup");
    EXPECT_EQ(sent[1].params["type"].asInt(), 2);
    EXPECT_TRUE(chooser.card(2).useButton().enabled());  // until the club's update arrives
    team().currLineup = 2;
    EventDrive::doEvent(PlayerManager::UPDATE_TEAM);
    EXPECT_FALSE(chooser.card(2).useButton().enabled());
    EXPECT_TRUE(chooser.card(1).useButton().enabled());
}

TEST_F(LineupScreens, TheMoraleDialogShowsTheGainAndGuardsEachBoost) {
    auto coach = std::make_shared<coach::Coach>();
    coach->name = "老马丁";
    coach->attack = 50;
    coach->organize = 100;
    coach->boostRate = 10;
    coach->morale = 30;
    coach->maxFpBoost = 0;
    coach->maxFkBoost = 3;
    gm.playerManager->curCoach = coach;
    team().cap = 2300;
    team().boostRate = 10;
    show(std::make_shared<AddMoraleView>());
    auto& dialog = static_cast<AddMoraleView&>(*view);
    EXPECT_EQ(dialog.beforeText().text(), "2100");
    EXPECT_EQ(dialog.gainText().text(), "+200");
    EXPECT_EQ(dialog.rateText().text(), "+10%");

    // The gallery's picture is the veteran's: his coach, his strength, a coach boosted once, and the boosts
    // a coach allows (ten with coins, a hundred with coupons), as play shows them.
    coach->name = "周指导";
    coach->attack = test::veteran::kCoachAttack;
    coach->organize = test::veteran::kCoachOrganize;
    coach->boostRate = 1;
    coach->morale = 80;
    coach->maxFpBoost = 9;
    coach->maxFkBoost = 100;
    team().cap = test::veteran::kStrength;
    team().boostRate = 0;
    team().currLineup = 1;
    EventDrive::doEvent(PlayerManager::UPDATE_TEAM);
    run(0.1);
    // b = 209032 / (100 + 30 / 10): the strength before the boost is the club's, the gain 1 % of b.
    EXPECT_EQ(dialog.beforeText().text(), std::to_string(test::veteran::kStrength));
    EXPECT_EQ(dialog.gainText().text(), "+2030");
    shoot("115");
    coach->maxFpBoost = 0;
    coach->maxFkBoost = 3;
    coach->boostRate = 10;
    coach->morale = 30;

    tapOn("morale.fp");  // coins enough, no coin boosts left
    EXPECT_TRUE(shows(LanguageBag::getWords(TextId{102763})));
    coach->morale = 10;
    tapOn("morale.fk");
    ASSERT_TRUE(Alert::instance() && Alert::instance()->openStaus());
    EXPECT_TRUE(shows(LanguageBag::getWords(TextId{50000213})));
}

TEST_F(LineupScreens, TheCombinationsPageAndFilter) {
    addCard(1, 1059, 10);
    for (int p : {1221, 1222, 1223, 1224, 1225}) addCard(100 + p, p, 10);
    show(std::make_shared<LineGrropView>());
    auto& panel = *static_cast<LineGrropView&>(*view).panel();
    EXPECT_EQ(panel.pager().maxPage(), static_cast<int>(PlayerGropCofObj::dataList().size()));
    EXPECT_EQ(panel.nameText().text(), "铁血后防");
    EXPECT_EQ(panel.ownedText().text(), "1");
    EXPECT_EQ(panel.needText().text(), "/2");
    EXPECT_EQ(panel.selecter().dotCount(), PlayerGropCofObj::dataList().size());
    // The gallery pictures the screen, filtered and not, from the veteran's own squad, by taps (GalleryJourney).

    // Five owned of five: four drawn and only those four counted, so the count never reaches the five.
    panel.pager().setCurrentPage(panel.pager().maxPage());
    run(0.1);
    EXPECT_EQ(panel.nameText().text(), "五虎将");
    EXPECT_EQ(panel.ownedText().text(), "4");
    EXPECT_EQ(panel.needText().text(), "/5");
    auto* page = dynamic_cast<LineGrropInfoItem*>(panel.pager().itemOfPage(panel.pager().currentPage()));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->cards().size(), 4u);
    EXPECT_EQ(page->beamCount(), 3);
    // Each member on the kit's player card, unveiled when owned.
    ASSERT_TRUE(page->cards()[0]->face().teamPlayer());
    EXPECT_EQ(page->cards()[0]->face().teamPlayer()->playerId, 1221);
    EXPECT_FALSE(page->cards()[0]->veiled());

    // A member, owned or not, asks where he can be won.
    tapOn("member.1");
    ASSERT_NE(GuidePlayerAlert::instance(), nullptr);
    EXPECT_TRUE(GuidePlayerAlert::instance()->openStaus);
    ASSERT_TRUE(GuidePlayerAlert::instance()->showData.dataObj);
    EXPECT_EQ(GuidePlayerAlert::instance()->showData.dataObj->playerId, 1222);
    GuidePlayerAlert::close();
    run(0.3);

    // The kind filter is the selector with a quality gem on each row; the effect filter plain text rows.
    auto& kind = *panel.colorSelect;
    auto& effect = *panel.typeSelect;
    ASSERT_EQ(kind.itemNum(), 4);
    ASSERT_EQ(effect.itemNum(), 5);
    EXPECT_NE(kind.rowDecoration(0), nullptr);
    EXPECT_EQ(effect.rowDecoration(0), nullptr);
    tapOn(kind.header());
    EXPECT_EQ(kind.openStatu, 1);
    tapOn(kind.rowLabel(2));
    EXPECT_EQ(kind.headerText(), "巅峰");
    ASSERT_EQ(panel.shown().size(), 2u);
    EXPECT_EQ(panel.pager().currentPage(), 1);
    EXPECT_EQ(panel.nameText().text(), "巅峰·卡洛斯·卡尼费");
    tapOn(effect.header());
    tapOn(effect.rowLabel(4));  // the peak stars count only in a formation of their own
    EXPECT_TRUE(panel.shown().empty());
    EXPECT_EQ(panel.nameText().text(), "");
    EXPECT_EQ(panel.selecter().dotCount(), PlayerGropCofObj::dataList().size());
    EXPECT_FALSE(panel.selecter().lit(0));
}

// The veteran's own squad, formations and equipment as the server sends them: the editor reckons the
// strength that the server gives the club, its salary is the eleven's against the club's cap, and the
// chooser shows the formations at the levels the club has.
TEST_F(LineupScreens, TheVeteransElevenShowsTheStrengthTheServerGivesIt) {
    gm.equipManager = std::make_shared<EquipManager>();
    test::veteran::seatWorld(gm);
    EXPECT_EQ(team().cap, test::veteran::kStrength);
    show(std::make_shared<LineUpView>());
    auto& pitch = editor().pitch();
    for (int slot = 1; slot <= 11; ++slot) ASSERT_TRUE(pitch.item(slot).player) << slot;
    EXPECT_EQ(editor().capBar().curCap, team().cap);
    EXPECT_EQ(editor().capBar().salaryText().text(), std::to_string(team().playerSalary));
    shoot("604");
    tapOn("drawer.bench");
    ASSERT_TRUE(editor().drawer().isOpen());
    EXPECT_FALSE(editor().drawer().benchData().empty());
    run(0.3);
    shoot("604-drawer");
    tapOn("lineup.back");
    run(0.5);

    show(std::make_shared<ChangLineUpView>());
    auto& chooser = static_cast<ChangLineUpView&>(*view);
    for (int type = 1; type <= 3; ++type) {
        const auto& stored = gm.lineupManager->lineupList.at(type);
        EXPECT_EQ(chooser.card(type).levelText().text(), std::to_string(stored->grade)) << type;
    }
    shoot("114");
    gm.equipManager.reset();
}

}  // namespace
}  // namespace dugout
