// The fragments screen on the stage: which footballers are ready to compose and which wildcards a stack may
// take, the lists and the quality filter, composing and breaking up against a loopback server, and the
// filter's own touch rules. Pictures 171.png, 171-quality.png and 171-decompose.png are written when
// DUGOUT_SCREENS_DIR is set.
#include <gtest/gtest.h>

#include "StagedPicture.h"
#include "VeteranWorld.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/modules/DataModules/Lineup.h"
#include "game/modules/DataModules/PlayerConfigData.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/fragment/FQualitySelect.h"
#include "game/modules/view/fragment/FragmentPanels.h"
#include "game/modules/view/fragment/FragmentView.h"
#include "game/uiComponent/CheckBoxL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/pageList/PageList.h"
#include "market/GrowthFixture.h"

namespace dugout::test {
namespace {

class FragmentScreens : public GrowthScreens {
protected:
    void SetUp() override {
        GrowthScreens::SetUp();
        saved_ = PlayerConfigCofobj::dataHash;
        // Fifteen fragments make a card of quality 3, ten one of quality 4; a card of quality 3 breaks into 6.
        need(3, 15, 6);
        need(4, 10, 8);
        need(8, 10, 30);
        q3 = catalogue(3, 1, 3);
        q4 = catalogue(4, 1, 1).at(0);
        q8 = catalogue(8, 1, 1).at(0);
        low = catalogue(2, 1, 1).at(0);
        ASSERT_EQ(q3.size(), 3u);
    }
    void TearDown() override {
        DataModules::TeamPlayer::lineupList = nullptr;
        PlayerConfigCofobj::dataHash = saved_;
        GrowthScreens::TearDown();
    }
    void need(int quality, int chips, int gain) {
        auto row = std::make_shared<PlayerConfigData>();
        if (auto it = saved_.find(quality); it != saved_.end() && it->second) *row = *it->second;
        Value base = row->baseData.isObject() ? row->baseData : Value::object();
        base.set("needChipCount", Value(double(chips)));
        base.set("gainChipCount", Value(double(gain)));
        row->baseData = base;
        PlayerConfigCofobj::dataHash[quality] = row;
    }
    // The club's stacks: footballer id to count, 0 being the wildcards.
    void stacks(std::initializer_list<std::pair<int, int>> counts) {
        auto& list = gm().playerManager->playerChipList;
        list.clear();
        for (auto [id, n] : counts)
            list.push_back(std::make_shared<PlayerChip>(PlayerChip{test::veteran::kTeamId, id, n}));
    }
    static std::vector<int> ids(const std::vector<std::shared_ptr<PlayerChip>>& chips) {
        std::vector<int> out;
        for (const auto& c : chips) out.push_back(c->playerId);
        return out;
    }
    static bool has(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }
    void screen(const std::string& name) {
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        if (!dir) return;
        EXPECT_TRUE(dugout::test::stagedPicture(*app).writePng((std::filesystem::path(dir) / (name + ".png")).string()))
            << name;
    }
    void tapObject(DisplayObject& o) {
        auto b = o.bounds(&app->stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    // The first object of that name at or under `root`; the test fails without one.
    static DisplayObject* find(DisplayObject& root, const std::string& name) {
        std::function<DisplayObject*(DisplayObject&)> walk = [&](DisplayObject& o) -> DisplayObject* {
            if (o.name() == name) return &o;
            if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
                for (const auto& child : c->children())
                    if (auto* hit = walk(*child)) return hit;
            return nullptr;
        };
        auto* hit = walk(root);
        EXPECT_NE(hit, nullptr) << name;
        return hit;
    }
    FragmentItem* row(FragmentCompositionPanel& panel, int playerId) {
        for (const auto& r : panel.rows().shownRows()) {
            auto* item = dynamic_cast<FragmentItem*>(r.get());
            if (item && item->chip() && item->chip()->playerId == playerId) return item;
        }
        return nullptr;
    }
    std::map<int, std::shared_ptr<PlayerConfigData>> saved_;
    std::vector<int> q3;
    int q4 = 0, q8 = 0, low = 0;
};

TEST_F(FragmentScreens, AStackIsReadyWithHalfItsOwnAndTakesAtMostHalfTheNeedInWildcards) {
    struct Case {
        int footballer, own, wildcards;
        bool ready;
        int usable;
    };
    const Case cases[] = {
        {q3[0], 8, 7, true, 7},                          // 15 needed: 8 of his own and 7 wildcards
        {q3[0], 7, 100, false, 7},                       // 7 is less than half of 15, whatever the wildcards
        {q3[0], 15, 0, true, 0},   {q4, 5, 7, true, 5},  // 10 needed: at most 5 wildcards of the 7 owned
        {q4, 5, 3, false, 3},
    };
    for (const auto& c : cases) {
        PlayerChip chip{test::veteran::kTeamId, c.footballer, c.own};
        EXPECT_EQ(chip.isYijiqi(c.wildcards), c.ready) << c.own << "+" << c.wildcards;
        EXPECT_EQ(FragmentItem::usableWildcards(chip, c.wildcards), c.usable) << c.own << "+" << c.wildcards;
    }
}

TEST_F(FragmentScreens, TheListsHoldEveryCollectableFootballerByReadinessAndDisplayQuality) {
    stacks({{0, 7}, {q3[0], 8}, {q3[1], 3}, {q8, 10}, {low, 50}});
    const auto ready = ids(FragmentCompositionPanel::stacks(FragmentCompositionPanel::kReady, -1));
    const auto waiting = ids(FragmentCompositionPanel::stacks(FragmentCompositionPanel::kNotReady, -1));
    EXPECT_TRUE(has(ready, q3[0]));
    EXPECT_TRUE(has(ready, q8));
    EXPECT_TRUE(has(waiting, q3[1]));
    // A footballer of whom the club holds nothing waits with a count of 0.
    EXPECT_TRUE(has(waiting, q3[2]));
    for (const auto& c : FragmentCompositionPanel::stacks(FragmentCompositionPanel::kNotReady, -1)) {
        if (c->playerId == q3[2]) {
            EXPECT_EQ(c->count, 0);
        }
    }
    // Below quality 3 nobody is listed, however many fragments.
    EXPECT_FALSE(has(ready, low));
    EXPECT_FALSE(has(waiting, low));
    // The filter compares display qualities: quality 3 shows as 3, quality 8 (display 7) only under all.
    const auto purple = ids(FragmentCompositionPanel::stacks(FragmentCompositionPanel::kReady, 3));
    EXPECT_TRUE(has(purple, q3[0]));
    EXPECT_FALSE(has(purple, q8));
    for (int q : FQualitySelect::kQualities) {
        if (q != -1) {
            EXPECT_FALSE(has(ids(FragmentCompositionPanel::stacks(FragmentCompositionPanel::kReady, q)), q8)) << q;
        }
    }
}

TEST_F(FragmentScreens, OpeningShowsTheReadyListAndAFilterKeepsTheListUntilTheNextUpdate) {
    stacks({{0, 7}, {q3[0], 8}});
    auto view = open<FragmentView>(UIType::FRAGMENT_VIEW);
    ASSERT_TRUE(view);
    run(1);
    auto& panel = view->composePanel();
    EXPECT_EQ(view->selectedTab(), FragmentView::kCompose);
    EXPECT_EQ(panel.selectedList(), FragmentCompositionPanel::kReady);
    EXPECT_TRUE(panel.useWildcards().isSelected());
    EXPECT_EQ(panel.wildcardCount().text(), "7");
    auto* item = row(panel, q3[0]);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->badgeShown());
    EXPECT_EQ(item->countText().text(), LanguageBag::getWords(50001005) + "8/15");
    EXPECT_EQ(item->wildcardText().text(), LanguageBag::getWords(50001006) + "7");

    // Gold leaves the ready list empty, and it stays the list shown.
    tapObject(panel.qualitySelect().header());
    run(0.2);
    tapObject(panel.qualitySelect().entry(1));
    run(0.5);
    EXPECT_EQ(panel.quality(), 6);
    EXPECT_EQ(panel.selectedList(), FragmentCompositionPanel::kReady);
    EXPECT_EQ(panel.rows().dataCount(), 0);

    // A fragment update that leaves nothing ready turns to the other list; the wildcard count follows.
    tapObject(panel.qualitySelect().header());
    run(0.2);
    tapObject(panel.qualitySelect().entry(0));
    run(0.5);
    stacks({{0, 2}, {q3[0], 8}});
    EventDrive::doEvent(PlayerManager::UPDATE_CHIPS);
    run(0.5);
    EXPECT_EQ(panel.selectedList(), FragmentCompositionPanel::kNotReady);
    EXPECT_EQ(panel.wildcardCount().text(), "2");
    ASSERT_NE(row(panel, q3[0]), nullptr);
    EXPECT_FALSE(row(panel, q3[0])->badgeShown());
}

// The gallery's pictures: the veteran's own stacks, wildcards and spare cards as the sandbox sends them at login,
// against the game's own tables, so that the fragments screen counts the wildcards that the squad list's
// fragments tab counts.
TEST_F(FragmentScreens, TheVeteransFragmentsAreTheOnesHisSquadListCounts) {
    PlayerConfigCofobj::dataHash = saved_;
    test::veteran::seatWorld(gm());
    auto& pm = *gm().playerManager;
    ASSERT_FALSE(pm.playerChipList.empty());
    std::vector<std::shared_ptr<Lineup>> lineups;
    const Value stored = test::veteran::answer("LineupService.getLineups")["lineups"];
    for (const auto& l : stored.elements()) lineups.push_back(Lineup::getData(l));
    DataModules::TeamPlayer::lineupList = [lineups] { return lineups; };
    auto view = open<FragmentView>(UIType::FRAGMENT_VIEW);
    ASSERT_TRUE(view);
    run(1);
    auto& panel = view->composePanel();
    EXPECT_EQ(panel.wildcardCount().text(), std::to_string(pm.getAllMatchChipCount()));
    // Each row counts the fragments the club holds of its footballer, as the squad list's tab does.
    ASSERT_FALSE(panel.rows().shownRows().empty());
    for (const auto& r : panel.rows().shownRows()) {
        auto* item = dynamic_cast<FragmentItem*>(r.get());
        ASSERT_TRUE(item && item->chip());
        const std::string owned =
            LanguageBag::getWords(50001005) + std::to_string(pm.getPlayerChipNum(item->chip()->playerId));
        EXPECT_EQ(item->countText().text().substr(0, owned.size()), owned) << item->chip()->playerId;
    }
    EXPECT_GT(panel.rows().dataCount(), 0);
    screen("171");
    tapObject(panel.qualitySelect().header());
    run(0.2);
    screen("171-quality");
    tapObject(panel.qualitySelect().entry(0));
    run(0.5);

    // His spare cards, offered for breaking up: none of them in a formation.
    tapObject(*find(*view, "fragment.tab2"));
    run(0.5);
    ASSERT_EQ(view->selectedTab(), FragmentView::kDecompose);
    auto& spares = view->decomposePanel();
    ASSERT_FALSE(spares.rows().empty());
    for (const auto& r : spares.rows())
        for (const auto& l : lineups) EXPECT_LT(l->slotOf(r->card()->id), 1) << r->card()->id;
    run(1);  // the portraits load
    screen("171-decompose");
}

TEST_F(FragmentScreens, AReadyStackIsSentWithTheBoxAsTickedAndAnotherIsRefusedHere) {
    // Ready only thanks to wildcards: sent all the same with the box unticked, for the server to decide.
    stacks({{0, 7}, {q3[0], 8}, {q3[1], 3}});
    auto view = open<FragmentView>(UIType::FRAGMENT_VIEW);
    ASSERT_TRUE(view);
    run(1);
    auto& panel = view->composePanel();
    tapObject(panel.useWildcards());
    run(0.2);
    ASSERT_FALSE(panel.useWildcards().isSelected());
    ASSERT_NE(row(panel, q3[0]), nullptr);
    tapObject(*row(panel, q3[0]));
    auto req = request();
    EXPECT_EQ(req["si"].stringRef(), "TeamPlayerService.synthesizePlayerChip");
    EXPECT_EQ(req["rps"]["playerId"].asString(), std::to_string(q3[0]));
    EXPECT_EQ(req["rps"]["useAllMatch"].asString(), "false");
    answer(req, Value::object({{"result", 0}}));
    run(0.3);
    EXPECT_TRUE(texts().contains(LanguageBag::getWords(50001020)));

    // Not ready: a toast, and nothing goes out.
    tapObject(*find(*view, "fragment.notReady"));
    run(0.5);
    ASSERT_EQ(panel.selectedList(), FragmentCompositionPanel::kNotReady);
    ASSERT_NE(row(panel, q3[1]), nullptr);
    tapObject(*row(panel, q3[1]));
    run(0.3);
    EXPECT_TRUE(texts().contains(LanguageBag::getWords(50001021)));
    Value none;
    EXPECT_FALSE(requestPending(none));
}

TEST_F(FragmentScreens, OnlySpareCardsAreOfferedForBreakingUpAndEachAsksFirst) {
    auto spare = card(11, q3[0]);
    auto starter = card(12, q3[1]);
    auto baby = card(13, catalogue(3, 2, 1).empty() ? catalogue(1, 2, 1).at(0) : catalogue(3, 2, 1).at(0));
    auto weak = card(14, low);
    gm().playerManager->teamPlayerList = {spare, starter, baby, weak};
    auto lineup = Lineup::getData(json::parse(R"({"type":1,"playerPosition":{"12":1}})").value);
    DataModules::TeamPlayer::lineupList = [lineup] { return std::vector<std::shared_ptr<Lineup>>{lineup}; };
    auto view = open<FragmentView>(UIType::FRAGMENT_VIEW);
    ASSERT_TRUE(view);
    run(0.5);
    tapObject(*find(*view, "fragment.tab2"));
    run(0.5);
    ASSERT_EQ(view->selectedTab(), FragmentView::kDecompose);
    auto& panel = view->decomposePanel();
    ASSERT_EQ(panel.rows().size(), 1u);
    EXPECT_EQ(panel.rows()[0]->card()->id, 11);
    EXPECT_EQ(panel.rows()[0]->gain(), 6);

    // Cancel sends nothing; OK breaks the card up and says so.
    tapObject(*panel.rows()[0]);
    run(0.5);
    ASSERT_NE(Alert::instance(), nullptr);
    ASSERT_TRUE(Alert::instance()->openStaus());
    EXPECT_TRUE(texts().contains(LanguageBag::getWords(50001011, {Value(6.0)})));
    tapObject(Alert::instance()->cancelButton());
    run(0.5);
    Value none;
    EXPECT_FALSE(requestPending(none));
    tapObject(*panel.rows()[0]);
    run(0.5);
    tapObject(Alert::instance()->okButton());
    auto req = request();
    EXPECT_EQ(req["si"].stringRef(), "TeamPlayerService.disintegrationPlayer");
    EXPECT_EQ(req["rps"]["id"].asString(), "11");
    answer(req, Value::object({{"result", 0}}));
    run(0.3);
    EXPECT_TRUE(texts().contains(LanguageBag::getWords(50001012)));

    // The push takes the card; the panel redraws without it.
    gm().playerManager->teamPlayerList = {starter, baby, weak};
    EventDrive::doEvent(PlayerManager::UPDATE_Players);
    run(0.2);
    EXPECT_TRUE(panel.rows().empty());
}

TEST_F(FragmentScreens, TheFilterOpensByItsHeaderAndPassesEachEntrysQualityEvenWhenChosenAgain) {
    loadAtlas("fragment");
    loadAtlas("teamplyerlist");
    auto select = FQualitySelect::create();
    app->root().addChild(select);
    std::vector<int> passed;
    select->clickFunction = Callback<int>::unowned([&](int q) { passed.push_back(q); });
    EXPECT_EQ(select->headerText(), LanguageBag::getWords(50000189));
    EXPECT_EQ(select->openStatu, 0);
    EXPECT_EQ(select->highlighted(), 0);
    const std::vector<std::string> names = FQualitySelect::textArr();
    ASSERT_EQ(names.size(), 7u);
    for (int i : {1, 2, 3, 4, 0, 0}) {
        tapObject(select->header());
        run(0.1);
        ASSERT_EQ(select->openStatu, 1);
        tapObject(select->entry(i));
        run(0.1);
        EXPECT_EQ(select->openStatu, 0);
        EXPECT_EQ(select->highlighted(), i);
        EXPECT_EQ(select->headerText(), names[static_cast<std::size_t>(i)]);
        EXPECT_EQ(select->entryText(i).color(), 0x000000u);
    }
    EXPECT_EQ(passed, (std::vector<int>{6, 5, 4, 3, -1, -1}));
    // The header alone closes it again, passing nothing.
    tapObject(select->header());
    tapObject(select->header());
    EXPECT_EQ(select->openStatu, 0);
    EXPECT_EQ(passed.size(), 6u);
    select->removeFromParent(true);
}

}  // namespace
}  // namespace dugout::test
