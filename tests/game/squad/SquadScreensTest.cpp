// Pictures of the squad's screens and of the card gallery, written when DUGOUT_SCREENS_DIR is set; the
// checks hold either way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

#include "DialogRims.h"
#include "StagedPicture.h"
#include "VeteranClub.h"
#include "VeteranWorld.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/manager/ItemManager.h"
#include "game/manager/LineUpManager.h"
#include "game/modules/view/newPlayerInfos/LeftRegion.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfoManager.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfosPanel.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfosView.h"
#include "game/modules/view/newPlayerInfos/PlayerPropertysPanel.h"
#include "game/modules/view/newPlayerInfos/PlayerSkillView.h"
#include "game/modules/view/newPlayerInfos/SinglePlayerInfosView.h"
#include "game/modules/view/teaminfo/ChangTeamLogoView.h"
#include "game/modules/view/teaminfo/MyTips.h"
#include "game/modules/view/teaminfo/TeamInfoView.h"
#include "game/modules/view/teamplayer/PlayerListSprint.h"
#include "game/modules/view/teamplayer/TeamplayerListView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/TabBarL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/list/NBList.h"
#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "squad/SquadFixture.h"

namespace dugout {
namespace {

class SquadScreens : public test::SquadKit {
protected:
    void SetUp() override {
        SquadKit::SetUp();
        bg = UiFactory::creatQuad(game->viewContainer.get(), 0, 0, 1136, 640, 1, 0x14284a);
        bg->setVertexColor(2, 0x0b1730);
        bg->setVertexColor(3, 0x0b1730);
        auto& t = *GameManager::getInstance().playerManager->team;
        test::veteran::seat(t);
        // The bar across the top shows the club as the game's wiring would.
        TeamInfoFace::services.team = [] {
            const auto& c = *GameManager::getInstance().playerManager->team;
            return std::optional<TeamRecord>(
                TeamRecord{c.teamId, c.teamName, c.logoId, c.grade, c.fp, c.fk, c.exp, c.maxExp});
        };
    }
    void TearDown() override {
        TeamInfoFace::services = {};
        SquadKit::TearDown();
    }
    // The plain ground under the full screens; a dialog pictured alone lifts it, so that its dim lies over
    // the stadium as over the screen it opens from, not over a ground dimmed to black.
    std::shared_ptr<Quad> bg;
    // Writes the stage as <name>.png when pictures are asked for.
    void screen(const std::string& name) {
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        if (!dir) return;
        Bitmap shot = dugout::test::stagedPicture(*app);
        EXPECT_TRUE(shot.writePng((std::filesystem::path(dir) / (name + ".png")).string())) << name;
    }
};

// A carousel card holding a player card about its centre line.
class GalleryCard : public NBListItem {
public:
    static std::shared_ptr<GalleryCard> make(std::shared_ptr<DataModules::TeamPlayer> tp) {
        auto c = std::make_shared<GalleryCard>();
        c->card = NewPlayerCardPanel::borrow();
        c->card->setTeamPlayer(std::move(tp));
        // Sized so that the centre card fits the carousel's 400-high window.
        c->card->setScale(0.78);
        c->card->setPosition(150 - NewPlayerCardPanel::CARD_W * 0.78 / 2, 30);
        c->addChild(c->card);
        c->setPivot(150, 270);
        return c;
    }
    std::shared_ptr<NewPlayerCardPanel> card;
};

TEST_F(SquadScreens, EveryQualityModeAndMarkOfTheCard) {
    auto* s = game->viewContainer.get();
    GameManager::getInstance().playerManager->team->logoId = 9001;
    auto& equips = *GameManager::getInstance().equipManager;
    equips.receiveLogin(json::parse(R"([{"id":1,"playerId":108,"type":4,"quality":5,"state":1},
        {"id":2,"playerId":108,"type":1,"quality":3,"state":1},{"id":3,"playerId":107,"type":2,"quality":7,"state":1}])")
                            .value);
    auto lineup = std::make_shared<Lineup>();
    lineup->position["106"] = 9;
    DataModules::TeamPlayer::lineupList = [lineup] { return std::vector<std::shared_ptr<Lineup>>{lineup}; };
    std::vector<std::shared_ptr<NewPlayerCardPanel>> cards;
    // Qualities 0 to 8 across the top row, then the modes, bands and marks.
    for (int q = 0; q <= 8; ++q) {
        const Player* p = footballer(q, q % 4);
        if (!p) p = footballer(q);
        ASSERT_NE(p, nullptr) << q;
        auto c = NewPlayerCardPanel::borrow();
        c->setTeamPlayer(card(*p, 100 + q, q == 8 ? R"("breakCount":3)" : q == 5 ? R"("breakCount":1)" : ""));
        c->setScale(0.36);
        c->setPosition(14 + q * 124, 20);
        s->addChild(c);
        cards.push_back(c);
    }
    auto baby = NewPlayerCardPanel::borrow();
    baby->setTeamPlayer(card(*footballer(2, -1, Player::TYPE_EXP), 120, R"("outExp":15000)"));
    auto priced = NewPlayerCardPanel::borrow();
    priced->setTeamPlayer(card(*footballer(6, 2), 121, R"("price":8600)"), true, NewPlayerCardPanel::TYPE_MONEY);
    auto chips = NewPlayerCardPanel::borrow();
    chips->setTeamPlayer(card(*footballer(7, 3), 122));
    chips->showAllMatchChipsInfo();
    auto training = NewPlayerCardPanel::borrow();
    training->setTeamPlayer(card(*footballer(4, 1), 123, R"("outExp":860)"));
    training->showMiddleExp();
    auto chosen = NewPlayerCardPanel::borrow();
    chosen->setTeamPlayer(card(*footballer(3, 0), 124));
    chosen->select();
    auto empty = NewPlayerCardPanel::borrow();
    int x = 14;
    for (auto& c : {baby, priced, chips, training, chosen, empty}) {
        c->setScale(0.5);
        c->setPosition(x, 220);
        s->addChild(c);
        x += 160;
    }
    const Player* p = footballer(6);
    auto fragment = FragmentPanel::create(*p, 12);
    fragment->setPosition(974, 230);
    s->addChild(fragment);
    auto one = FragmentPanel::create(*footballer(3));
    one->setPosition(974, 430);
    s->addChild(one);
    loadPictures();
    for (auto& img : ImageL::images()) {
        if (!img->url().empty()) {
            EXPECT_FALSE(ImageLAssets::waiting(img->url())) << img->url();
        }
    }
    EXPECT_TRUE(cards[6]->mainForce().visible());
    picture("cards");
}

// A card drawn as a thumbnail cannot hold its name readably: its plate shows the level alone, at a size that
// reads on the stage and inside the card. Drawn larger, by its own scale or a parent's, it has its name back.
TEST_F(SquadScreens, AThumbnailCardShowsItsLevelAtAReadableSize) {
    auto holder = std::make_shared<Sprite>();
    holder->setScale(0.5);
    game->viewContainer->addChild(holder);
    auto small = NewPlayerCardPanel::borrow(), large = NewPlayerCardPanel::borrow();
    small->setTeamPlayer(card(*footballer(5), 130));
    large->setTeamPlayer(card(*footballer(5), 131));
    small->setScale(0.4);  // drawn at 0.2, as the club screen's five
    large->setScale(0.8);  // drawn at 0.4
    large->setX(400);
    holder->addChild(small);
    holder->addChild(large);
    run(0.1);
    ASSERT_TRUE(small->isThumbnail());
    TextField& level = small->levelText();
    EXPECT_EQ(level.text(), large->levelText().text());
    EXPECT_GE(level.fontSize() * 0.2, 12);
    EXPECT_LE(level.textWidth(), level.width()) << "one line at its size, not shrunk";
    EXPECT_LE(level.x() + level.width(), NewPlayerCardPanel::CARD_W);
    EXPECT_LE(level.y() + level.height(), NewPlayerCardPanel::CARD_H - 12) << "inside the frame";
    EXPECT_EQ(small->nameText().alpha(), 0);
    EXPECT_EQ(small->equipment().alpha(), 0) << "the strip would lie over the level";
    EXPECT_FALSE(large->isThumbnail());
    EXPECT_EQ(large->levelText().fontSize(), 32);
    EXPECT_EQ(large->nameText().alpha(), 1);
    // Between the two (drawn at 0.32, as the collection gift's three) the name reads; the level grows to read.
    large->setScale(0.64);
    run(0.1);
    EXPECT_FALSE(large->isThumbnail());
    EXPECT_GE(large->levelText().fontSize() * 0.32, 12);
    EXPECT_LE(large->levelText().y() + large->levelText().height(), NewPlayerCardPanel::CARD_H - 12);
    EXPECT_EQ(large->nameText().alpha(), 1);
    holder->setScale(1.5);
    run(0.1);
    EXPECT_FALSE(small->isThumbnail());
    EXPECT_EQ(level.fontSize(), 32);
    EXPECT_EQ(small->nameText().alpha(), 1);
    holder->removeFromParent();
}

TEST_F(SquadScreens, ASmallCardKeepsALongNameAndItsStrengthReadable) {
    const Player* longName = nullptr;
    const Player* shortName = nullptr;
    for (const auto& [id, p] : PlayerCofObj::dataHash) {
        if (p->type != Player::TYPE_General) continue;
        // Six characters and the dot: 280 wide at 40 px, where the box beside the crest is 210.
        if (!longName && p->name.size() == 6 * 3 + 2) longName = p.get();
        if (!shortName && p->name.size() <= 4 * 3) shortName = p.get();
    }
    ASSERT_TRUE(longName && shortName);
    auto holder = std::make_shared<Sprite>();
    holder->setScale(0.5);
    game->viewContainer->addChild(holder);
    auto lengthy = NewPlayerCardPanel::borrow(), brief = NewPlayerCardPanel::borrow(),
         thumb = NewPlayerCardPanel::borrow();
    lengthy->setTeamPlayer(card(*longName, 140));
    brief->setTeamPlayer(card(*shortName, 141));
    thumb->setTeamPlayer(card(*shortName, 142));
    for (auto* c : {lengthy.get(), brief.get()}) c->setScale(0.62);  // drawn at 0.31, as the collection gift's
    thumb->setScale(0.4);                                            // drawn at 0.2, as the club screen's
    brief->setX(400);
    thumb->setX(800);
    for (const auto& c : {lengthy, brief, thumb}) holder->addChild(c);
    run(0.1);
    // Drawn at 0.31 the long name reads at 11.5 px or more (it shrank to 9.3 in its box beside the crest),
    // on one line inside the frame, above the level, with the crest out of its way.
    TextField& name = lengthy->nameText();
    ASSERT_FALSE(lengthy->isThumbnail());
    EXPECT_GE(name.fontSize() * name.layout().scale() * 0.31, 11.5) << name.text();
    EXPECT_EQ(name.numLines(), 1u);
    const Rectangle drawnName = name.textBounds();
    EXPECT_GE(name.x() + drawnName.x, 12);
    EXPECT_LE(name.x() + drawnName.x + drawnName.width, NewPlayerCardPanel::CARD_W - 12);
    // Its line's foot stands above the tops of the level's capitals.
    TextField& level = lengthy->levelText();
    EXPECT_LE(name.y() + name.layout().lines()[0].baseline,
              level.y() + level.layout().lines()[0].baseline - 0.7 * level.fontSize());
    EXPECT_EQ(lengthy->logo().alpha(), 0);
    // A name that reads beside the crest stays there.
    EXPECT_EQ(brief->nameText().x(), 80);
    EXPECT_EQ(brief->logo().alpha(), 1);
    // The strength figure, some 48 px tall in the card, reads at 12 px or more on a thumbnail (it drew 7 to 10).
    EXPECT_GE(thumb->number().scaleY() * 48 * 0.2, 12);
    EXPECT_LE(thumb->number().x() + thumb->number().width() * thumb->number().scaleX(),
              NewPlayerCardPanel::CARD_W - 3 - 76)
        << "clear of the position badge";
    EXPECT_EQ(lengthy->number().scaleY(), 1);
    // Drawn large again, the long name goes back beside its crest.
    holder->setScale(1.5);
    run(0.1);
    EXPECT_EQ(name.x(), 80);
    EXPECT_EQ(lengthy->logo().alpha(), 1);
    holder->removeFromParent();
}

TEST_F(SquadScreens, TheCarouselTurnsByASwipeAndLeavesNoPictureBehind) {
    auto list = NBList::create(820, 400, 130);
    list->setPosition(238, 120);
    game->viewContainer->addChild(list);
    std::vector<std::string> urls;
    for (int q = 2; q <= 8; ++q) {
        auto item = GalleryCard::make(card(*footballer(q), 200 + q));
        urls.push_back(item->card->portrait().url());
        list->addItem(item);
    }
    list->setCurShowIdex(3);
    loadPictures();
    app->injectTouch(TouchPhase::Began, 700, 300);
    for (int i = 1; i <= 7; ++i) {
        app->injectTouch(TouchPhase::Moved, 700 - i * 20, 300);
        app->step(1.0 / 30);
    }
    app->injectTouch(TouchPhase::Ended, 560, 300);
    run(0.3);
    EXPECT_EQ(list->getDataByIndex(4)->x(), list->centerX());
    picture("carousel");
    list->dispose();
    ImageLAssets::GC();
    for (auto& url : urls) EXPECT_EQ(ImageLAssets::useCount(url), 0) << url;
}

TEST_F(SquadScreens, TheSquadListInItsModes) {
    // The veteran's thirty men and fragments as the sandbox sends them, and an experience card beside them; his
    // formations too, whose eleven wear their 主力 badges.
    auto& g = GameManager::getInstance();
    g.lineupManager = std::make_shared<LineUpManager>();
    test::veteran::seatWorld(g);
    auto& pm = *g.playerManager;
    ASSERT_EQ(pm.teamPlayerList.size(), 32u);  // thirty men and two spare copies of the strongest
    ASSERT_FALSE(pm.playerChipList.empty());
    pm.team->babyMaxCount = 20;
    pm.teamPlayerList.push_back(card(*footballer(2, -1, Player::TYPE_EXP), 9001, R"("outExp":2400)"));
    auto view = std::make_shared<TeamplayerListView>();
    view->open();
    for (int i = 0; i < 200 && !view->isInit; ++i) app->step(1.0 / 30);
    ASSERT_TRUE(view->isInit);
    loadPictures();
    run(0.3);
    EXPECT_EQ(view->cardList()->showItems().size(), 5u);
    // In each mode the row of buttons at the panel's foot stands inside its rim.
    auto rowInside = [&](const char* mode) {
        EXPECT_THAT(dugout::test::panelRimFaults(*view, "squad.panel",
                                                 {"squad.market", "squad.decompose", "squad.endDecompose", "squad.sell",
                                                  "squad.cancel", "squad.ok", "squad.wildcard"}),
                    testing::IsEmpty())
            << mode;
    };
    rowInside("cards");
    int badged = 0;
    for (const auto& shown : view->cardList()->showItems()) badged += shown->mainForce().visible();
    EXPECT_EQ(badged, 5) << "the first page holds five of the eleven, each with its badge";
    screen("703");
    view->onButton(TeamplayerListView::DECOMPOSE);
    loadPictures();
    rowInside("decompose");
    screen("703-decompose");
    view->onButton(TeamplayerListView::SELL);
    loadPictures();
    rowInside("sell");
    screen("703-sell");
    view->tabBar()->selectBtnById(TeamplayerListView::TAB_CHIPS);
    loadPictures();
    screen("703-fragments");
    view->close();
    g.lineupManager.reset();
}

TEST_F(SquadScreens, ThePlayerDetailPages) {
    auto& g = GameManager::getInstance();
    g.newPlayerInfoManager = std::make_shared<NewPlayerInfoManager>();
    auto& pm = *g.playerManager;
    g.equipManager->receiveLogin(
        json::parse(R"([{"id":1,"playerId":402,"type":4,"quality":5,"grade":6,"state":1,"shoot":30},
        {"id":2,"playerId":402,"type":1,"quality":3,"grade":4,"state":1,"pass":12}])")
            .value);
    pm.teamPlayerList.push_back(card(*footballer(5, 3), 401, R"("currPosition":9)"));
    auto shown = card(*footballer(7, 3), 402,
                      R"("currPosition":10,"exp":640,"maxExp":1000,"maxLevel":40,"breakCount":1,"number":9,)"
                      R"("height":183,"weight":76,"age":24,"salary":48,"shootSkill":3,"maxShootSkill":10,)"
                      R"("attack":612,"breakThrough":640,"shoot":655,"organize":480,"velocity":530,"pass":450,)"
                      R"("defense":300,"interception":310,"slideTackle":290,"goalkeep":120,"hitOut":110,"save":130)");
    pm.teamPlayerList.push_back(shown);
    pm.teamPlayerList.push_back(card(*footballer(6, 2), 403));
    g.newPlayerInfoManager->showNewPlayerDetailsView(shown);
    auto view = std::make_shared<NewPlayerInfosView>();
    view->open();
    for (int i = 0; i < 200 && !view->isInit; ++i) app->step(1.0 / 30);
    ASSERT_TRUE(view->isInit);
    loadPictures();
    run(1.2);
    EXPECT_EQ(view->pager()->currentPage(), 1);  // the stronger starter comes first
    auto* page = static_cast<NewPlayerInfosPanel*>(view->pager()->itemOfPage(1));
    ASSERT_NE(page, nullptr);
    page->onButton(NewPlayerInfosPanel::PROPERTY);
    loadPictures();
    run(0.4);
    // The gallery pictures the sheet and its foot from the veteran's own card, by taps (GalleryJourney).
    EXPECT_EQ(page->left().type(), LeftRegion::TYPE_PROPERTY_LEFT_REGION);
    page->left().sheet()->content().setY(-PlayerPropertysPanel::REST_RANGE);
    app->step(1.0 / 30);
    view->close();

    auto singleCard = card(*footballer(8, 1), 404,
                           R"("maxLevel":60,"exp":300,"maxExp":800,"salary":90,"shootSkill":5,"maxShootSkill":10)");
    g.newPlayerInfoManager->showSinglePlayerDetailsView(singleCard);
    bg->setVisible(false);
    auto single = std::make_shared<SinglePlayerInfosView>();
    single->open();
    for (int i = 0; i < 200 && !single->isInit; ++i) app->step(1.0 / 30);
    ASSERT_TRUE(single->isInit);
    loadPictures();
    run(0.3);
    screen("1025");

    // The skill dialog opens over a detail page, for that page's card, and draws with the page's atlases. The
    // upgrade setting, the purse and the skill books are the veteran's, as the sandbox gives them at login.
    ConfigCofObj::recevie(
        test::veteran::answer("TeamService.teamLogin",
                              R"({"teamId": ")" + std::to_string(test::veteran::kTeamId) + R"("})")["info"]["configs"]);
    pm.team->fp = test::veteran::kCoins;
    UserProp::Catalogue props;
    auto book = std::make_shared<Prop>();
    book->equipmentId = PlayerSkillView::SKILL_BOOK;
    props[book->equipmentId] = book;
    g.itemManager = std::make_shared<ItemManager>();
    g.itemManager->propList = &props;
    g.itemManager->receiveLogin(test::veteran::answer("PropService.showMyProp")["list"]);
    const int books = g.itemManager->getUserPropNum(PlayerSkillView::SKILL_BOOK);
    g.newPlayerInfoManager->skillCard = singleCard;
    auto skill = std::make_shared<PlayerSkillView>();
    skill->open();
    for (int i = 0; i < 200 && !skill->isInit; ++i) app->step(1.0 / 30);
    ASSERT_TRUE(skill->isInit);
    run(0.2);
    screen("1024");
    EXPECT_EQ(skill->bookIcon().itemData()->equipmentId, PlayerSkillView::SKILL_BOOK);
    // Lv.5 of the shipped setting: 5 × 5000 coins, well within the veteran's purse, and five books, red when he
    // owns fewer.
    EXPECT_EQ(skill->costLine().text(), "<font color='#232323'>25000</font>/" + std::to_string(test::veteran::kCoins));
    EXPECT_EQ(skill->bookLine().text(), std::string("<font color='") + (books < 5 ? "#ff0000" : "#232323") +
                                            "'>5</font>/" + std::to_string(books));
    skill->close();
    g.itemManager.reset();
    ConfigCofObj::dataHash.clear();
    single->close();
    g.newPlayerInfoManager.reset();
}

TEST_F(SquadScreens, TheClubCardAndTheLogoChooser) {
    auto& pm = *GameManager::getInstance().playerManager;
    test::veteran::seatWorld(GameManager::getInstance());
    // The club's card as the sandbox answers for the veteran's own club.
    Value reply = test::veteran::answer("TeamService.viewTeam",
                                        R"({"teamId": ")" + std::to_string(test::veteran::kTeamId) + R"("})");
    auto card = std::make_shared<TeamInfoView>();
    card->update(EventPayload(reply));
    card->open();
    for (int i = 0; i < 200 && !card->isInit; ++i) app->step(1.0 / 30);
    ASSERT_TRUE(card->isInit);
    loadPictures();
    run(0.2);
    EXPECT_EQ(card->mainPlayers().size(), 5u);
    // The five are thumbnails, their levels in their plates; each one's name stands under it.
    for (const auto& c : card->mainPlayers()) {
        EXPECT_TRUE(c->isThumbnail());
        DisplayObjectContainer* board = c->rawParent();
        ASSERT_NE(board, nullptr);
        std::shared_ptr<TextField> name;
        for (int i = 0; i < board->numChildren(); ++i)
            if (auto t = std::dynamic_pointer_cast<TextField>(board->childAt(i));
                t && t->text() == c->nameText().text())
                name = t;
        ASSERT_TRUE(name) << c->nameText().text();
        EXPECT_GE(name->y(), c->y() + NewPlayerCardPanel::CARD_H * c->scaleY());
    }
    screen("133");
    card->close();

    std::string owned;
    int n = 0;
    for (auto& [id, row] : TeamLogoCofObj::dataHash)
        if (n++ % 3 != 2) owned += (owned.empty() ? "" : ",") + std::to_string(id);
    pm.teamStat->logoIds = json::parse("[" + owned + "]").value;
    auto chooser = std::make_shared<ChangTeamLogoView>();
    chooser->open();
    for (int i = 0; i < 200 && !chooser->isInit; ++i) app->step(1.0 / 30);
    ASSERT_TRUE(chooser->isInit);
    loadPictures();
    run(0.4);
    screen("134");
    auto& first = *chooser->logos().begin()->second;
    MyTips::show(first.localToGlobal({70, 70}).x, first.localToGlobal({70, 70}).y, first.row());
    run(0.1);
    screen("134-tip");
    MyTips::hide();
    chooser->close();
    run(0.3);
}

}  // namespace
}  // namespace dugout
