// The player market on the stage: each pack sent as its own request and revealed card by card, the normal
// pack's count-down, the extreme-pack bonus, and the two copy panels. Pictures 180.png and 159-copy.png (and
// 159-cooling.png, the normal pack cooling down, at rest) are written when DUGOUT_SCREENS_DIR is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "StagedPicture.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/transfer/ChipBuy.h"
#include "game/modules/view/transfer/DrawCard.h"
#include "game/modules/view/transfer/PlayerBuy.h"
#include "game/modules/view/transfer/TranferEffect.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "market/GrowthFixture.h"
#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

namespace dugout::test {
namespace {

class MarketScreens : public GrowthScreens {
protected:
    void SetUp() override {
        GrowthScreens::SetUp();
        Core::setLocalClock([] { return Clock::main().millis(); });
        Core::updateServerTime(1700000000000);
        auto& stat = *gm().playerManager->teamStat;
        stat.dailyNormalCard = 1;  // as the sandbox keeps the ready club
        stat.extremeCardTimes = 3;
        stat.normalCardTime = std::nan("");
        // The messaging service's membership, which raises the daily cap, is not had on the desktop edition.
        gm().playerManager->team->BrioVip = false;
    }
    void screen(const std::string& name) {
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        if (!dir) return;
        EXPECT_TRUE(dugout::test::stagedPicture(*app).writePng((std::filesystem::path(dir) / (name + ".png")).string()))
            << name;
    }
    // Ten different men of a draw pack, as a pack deals them: mostly purple, a few better, every line of the
    // pitch and one keeper.
    static std::vector<int> tenDrawn() {
        const std::pair<int, int> wanted[] = {{3, 3}, {2, 3}, {1, 3}, {2, 4}, {0, 3},
                                              {3, 4}, {1, 3}, {2, 3}, {1, 5}, {3, 3}};
        std::vector<int> ids;
        for (auto [position, quality] : wanted) {
            for (const auto& [id, p] : PlayerCofObj::dataHash) {
                if (p->position != position || p->quality != quality || p->type != 1) continue;
                if (std::find(ids.begin(), ids.end(), p->playerId) != ids.end()) continue;
                ids.push_back(p->playerId);
                break;
            }
        }
        EXPECT_EQ(ids.size(), 10u);
        return ids;
    }
    // The reveal's reply: its cards drawn from the catalogue, each as the server sends it.
    Value cards(const std::vector<int>& playerIds) {
        Value list = Value::array();
        int id = 900;
        for (int p : playerIds) {
            auto c = DataModules::TeamPlayer::getTeamPlayerByPlayerId(p);
            list.push(Value::object({{"id", ++id},
                                     {"playerId", p},
                                     {"grade", 1},
                                     {"maxLevel", 30},
                                     {"cap", c ? c->cap : 0},
                                     {"name", c ? c->name() : ""},
                                     {"logoId", c ? c->logoId : 0},
                                     {"position", c ? c->position : 0}}));
        }
        return list;
    }
    std::shared_ptr<TranferEffect> reveal() {
        return std::dynamic_pointer_cast<TranferEffect>(gm().viewManager->getView(UIType::TRANFER_EFFECT));
    }
    // Runs the reveal to its buttons, tapping the speed-up layer once for each item as a hurried player.
    void revealAll(bool hurry) {
        for (int i = 0; i < 900; ++i) {
            auto r = reveal();
            if (!r || r->buttonsShown()) return;
            if (hurry && i % 20 == 5) tap(568, 320);
            app->step(1.0 / 30);
        }
    }
    void tapObject(DisplayObject& o) {
        auto at = o.localToGlobal({o.width() / (2 * o.scaleX()), o.height() / (2 * o.scaleY())});
        tap(at.x, at.y);
    }
};

TEST_F(MarketScreens, AMemberOfTheMessagingServiceDrawsUpToThirteenADay) {
    gm().playerManager->team->BrioVip = true;
    auto market = open<PlayerMarketView>(UIType::TRANSFER_VIEW);
    ASSERT_TRUE(market);
    run(1);
    auto* draw = dynamic_cast<DrawCard*>(market->panel(PlayerMarketView::DRAW_PANEL));
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->bag(BagItem::BAG1)->remainingText(), "12/13");
}

TEST_F(MarketScreens, EachPackIsDrawnAndRevealedCardByCard) {
    auto market = open<PlayerMarketView>(UIType::TRANSFER_VIEW);
    ASSERT_TRUE(market);
    run(1);  // the packs fly in
    auto* draw = dynamic_cast<DrawCard*>(market->panel(PlayerMarketView::DRAW_PANEL));
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->bag(BagItem::BAG1)->remainingText(), "9/10");
    // The gallery pictures the market as the played club has it, by taps from its main face.

    // The normal pack: one card, landing in the middle with only the take button.
    tapObject(*draw->bag(BagItem::BAG1));
    auto req = request();
    EXPECT_EQ(req["si"].stringRef(), "TeamPlayerService.newNormalCard");
    EXPECT_EQ(req["rps"]["isNew"].stringRef(), "0");
    const auto q3 = tenDrawn();
    answer(req, Value::object({{"teamPlayerList", cards({q3[0]})}}));
    ASSERT_TRUE(reveal());
    EXPECT_EQ(reveal()->showType, BagItem::BAG1);
    revealAll(false);
    auto r = reveal();
    ASSERT_TRUE(r && r->buttonsShown());
    ASSERT_EQ(r->items().size(), 1u);
    EXPECT_DOUBLE_EQ(r->items()[0]->scaleX(), 0.5);
    EXPECT_FALSE(r->againButton().visible());
    EXPECT_DOUBLE_EQ(r->takeButton().x(), 415);
    tapObject(r->takeButton());
    run(0.1);
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::TRANFER_EFFECT));

    // The extreme pack: ten cards in two rows of five, the second above the first.
    tapObject(*draw->bag(BagItem::BAG10));
    req = request();
    EXPECT_EQ(req["si"].stringRef(), "TeamPlayerService.newExtremeCard");
    answer(req, Value::object({{"teamPlayerList", cards(q3)}}));
    revealAll(true);
    r = reveal();
    ASSERT_TRUE(r && r->buttonsShown());
    ASSERT_EQ(r->items().size(), 10u);
    run(0.6);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_DOUBLE_EQ(r->items()[i]->x(), 250 + 130.0 * static_cast<double>(i % 5)) << i;
        EXPECT_DOUBLE_EQ(r->items()[i]->y(), i < 5 ? 258 : 40) << i;
    }
    EXPECT_TRUE(r->againButton().visible());
    screen("180");

    // Draw-again repeats the pack, and is refused like any tap when the baby bench is short.
    gm().playerManager->team->babyMaxCount = 9;
    tapObject(r->againButton());
    run(0.1);
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::TRANFER_EFFECT));
    Value none;
    EXPECT_FALSE(requestPending(none));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), LanguageBag::getWords(600000112));
    gm().playerManager->team->babyMaxCount = 20;

    // The fragment pack: a stack of three and a wildcard stack, which shows the wildcard fragment.
    tapObject(*draw->bag(BagItem::BAG100));
    req = request();
    EXPECT_EQ(req["si"].stringRef(), "TeamPlayerService.drawChipCard");
    const int top = catalogue(5, 1, 1).at(0);
    answer(req, Value::object({{"playerChipList", Value::array({Value::object({{"playerId", top}, {"count", 3}}),
                                                                Value::object({{"playerId", 0}, {"count", 2}})})}}));
    revealAll(true);
    r = reveal();
    ASSERT_TRUE(r && r->buttonsShown());
    EXPECT_EQ(r->items().size(), 2u);
    EXPECT_TRUE(texts().count("万能碎片"));
    EXPECT_TRUE(texts().count("X3"));
}

// The reveal opened with nothing of its atlas loaded (its pages decode side by side) is built only once
// every page is in: its background is drawn, and each of its animations has all of its frames.
TEST_F(MarketScreens, TheRevealOpenedColdHasItsBackgroundAndEveryFrameOfItsAnimations) {
    auto& assets = AssetManager::main();
    for (const auto& page : Config::atlasPages("drawCardEffect")) {
        assets.removeTextureAtlas(page);
        assets.removeTexture(page);
    }
    ASSERT_TRUE(assets.getTextures("drawCard_").empty());
    auto r = open<TranferEffect>(UIType::TRANFER_EFFECT);
    ASSERT_TRUE(r);
    app->step(1.0 / 30);

    std::multiset<int> clips;
    bool background = false;
    for (int i = 0; i < r->numChildren(); ++i) {
        auto child = r->childAt(i);
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(child)) clips.insert(clip->numFrames());
        if (auto image = std::dynamic_pointer_cast<Image>(child))
            background = background || (image->texture() && image->texture() == assets.findTexture("drawCardBg"));
    }
    EXPECT_TRUE(background) << "the reveal's stadium is not on show";
    EXPECT_EQ(clips.count(39), 1u) << "the draw of a card";
    EXPECT_EQ(clips.count(6), 1u) << "the light that rises with it";
    EXPECT_EQ(clips.count(8), 1u) << "the ring of card backs";
    // The card appears 19 frames into the burst: a shorter burst would leave the stage empty meanwhile.
    EXPECT_EQ(clips.count(19), 1u) << "the burst the card comes out of";
    // Drawn, not blank: the lit stage in the middle of the stadium, not the black beneath it.
    const std::uint32_t middle = app->screenshot().pixel(568, 320);
    EXPECT_NE(middle & 0xFFFFFF, 0u);
}

TEST_F(MarketScreens, TheNormalPackCountsDownAndTheBonusCardIsClaimed) {
    auto& stat = *gm().playerManager->teamStat;
    stat.normalCardTime = static_cast<double>(Core::getServerTime() + 90 * 1000);
    auto market = open<PlayerMarketView>(UIType::TRANSFER_VIEW);
    ASSERT_TRUE(market);
    auto* draw = dynamic_cast<DrawCard*>(market->panel(PlayerMarketView::DRAW_PANEL));
    auto* normal = draw->bag(BagItem::BAG1);
    // The screen's pictures may take a while to arrive: count from when it shows.
    stat.normalCardTime = static_cast<double>(Core::getServerTime() + 90 * 1000 + 500);
    run(0.1);
    EXPECT_TRUE(normal->coolingDown());
    EXPECT_EQ(normal->countdownText(), "01:30");
    // At rest, once the packs have come in, the plate keeps clear of the count of draws above it and of the
    // copy buttons below.
    run(1.0);
    ASSERT_TRUE(normal->coolingDown());
    screen("159-cooling");
    const Rectangle plate = normal->countdownPlate().bounds(nullptr);
    const Rectangle count = normal->remainingField().textBounds();
    const Point countFoot = normal->remainingField().localToGlobal({0, count.y + count.height});
    EXPECT_GE(plate.y, countFoot.y);
    for (const char* name : {"market.copyChip", "market.copyPlayer"})
        EXPECT_LE(plate.bottom(), draw->childByName(name)->bounds(nullptr).y) << name;
    // Once the moment has passed the count-down goes, without a push.
    Core::updateServerTime(Core::getServerTime() + 91 * 1000);
    run(0.1);
    EXPECT_FALSE(normal->coolingDown());

    auto& counter = draw->counter();
    EXPECT_EQ(counter.counterText(), "3/10");
    EXPECT_EQ(getPlayers::barWidth(3, 10), 51);
    EXPECT_EQ(getPlayers::barWidth(12, 10), 170);
    EXPECT_EQ(getPlayers::barWidth(3, 0), 0);
    EXPECT_FALSE(counter.claimButton().visible());
    stat.extremeCardTimes = 10;
    EventDrive::doEvent("playerManager_update_teamstat");
    EXPECT_EQ(counter.counterText(), "10/10");
    ASSERT_TRUE(counter.claimButton().visible());
    tapObject(counter.claimButton());
    auto req = request();
    EXPECT_EQ(req["si"].stringRef(), "ActivityService.getExtremeCardAward");
    answer(req, Value::object({{"playerList", cards({catalogue(7, 1, 1).at(0)})}}));
    auto* overlay = dynamic_cast<getPlayersEffect*>(draw->childByName("market.bonusCard").get());
    ASSERT_NE(overlay, nullptr);
    run(0.6);
    EXPECT_TRUE(overlay->closable());
    EXPECT_DOUBLE_EQ(overlay->card()->scaleX(), 1);
    tap(100, 100);
    run(0.1);
    EXPECT_EQ(draw->childByName("market.bonusCard"), nullptr);
}

TEST_F(MarketScreens, TheCopyPanelsCopyACardAndFillFragments) {
    const auto q5 = catalogue(5, 1, 1).at(0);
    const auto q3 = catalogue(3, 1, 1).at(0);
    const auto q4 = catalogue(4, 1, 1).at(0);
    auto& pm = *gm().playerManager;
    pm.teamPlayerList = {card(1, q5), card(2, q3), card(3, q5)};
    auto stack = std::make_shared<PlayerChip>(PlayerChip{test::veteran::kTeamId, q4, 3});
    pm.playerChipList = {stack, std::make_shared<PlayerChip>(PlayerChip{test::veteran::kTeamId, 0, 6})};
    const int need = stack->getNeedChipCount();
    ASSERT_GT(need, 6);

    PlayerMarketView::show(PlayerMarketView::COPY_PLAYER_PANEL);
    auto market = std::dynamic_pointer_cast<PlayerMarketView>(gm().viewManager->getView(UIType::TRANSFER_VIEW));
    for (int i = 0; i < 300 && !market->isInit; ++i) app->step(1.0 / 30);
    EXPECT_EQ(market->curShowId(), PlayerMarketView::COPY_PLAYER_PANEL);
    auto* copy = dynamic_cast<PlayerBuy*>(market->panel(PlayerMarketView::COPY_PLAYER_PANEL));
    ASSERT_EQ(copy->items().size(), 1u);  // the quality-3 card is not offered
    EXPECT_EQ(copy->items()[0]->owned(), 2);
    run(0.5);
    tapObject(*copy->items()[0]->childByName("copy.buy"));
    auto req = request();
    EXPECT_EQ(req["si"].stringRef(), "TeamPlayerService.copyTeamPlayer");
    EXPECT_EQ(req["rps"]["type"].stringRef(), "1");
    EXPECT_EQ(req["rps"]["id"].stringRef(), "1");
    answer(req, Value::object());
    EXPECT_EQ(copy->items()[0]->owned(), 3);
    EXPECT_TRUE(texts().count("当前拥有 3"));
    // The gallery pictures the panel from the veteran's own squad, by taps (GalleryJourney).

    PlayerMarketView::show(PlayerMarketView::COPY_CHIP_PANEL);
    auto* chips = dynamic_cast<ChipBuy*>(market->panel(PlayerMarketView::COPY_CHIP_PANEL));
    ASSERT_EQ(chips->items().size(), 1u);  // the wildcard stack is never offered
    auto& item = *chips->items()[0];
    EXPECT_EQ(item.fillButton().text(), "复制一半");
    run(0.5);
    tapObject(item.fillButton());
    ASSERT_NE(Alert::instance(), nullptr);
    run(0.5);  // the box opens
    const int half = need / 2 - 3;
    tapObject(Alert::instance()->okButton());
    req = request();
    EXPECT_EQ(req["si"].stringRef(), "TeamPlayerService.copyTeamPlayerChips");
    EXPECT_EQ(req["rps"]["count"].stringRef(), std::to_string(half));
    answer(req, Value::object());
    EXPECT_EQ(item.count(), 3 + half);
    EXPECT_EQ(item.fillButton().text(), ChipBuyItem::fillsAll(3 + half, need) ? "复制全部" : "复制一半");

    // Back from a copy panel returns to the draw panel when the market was opened from the main face.
    gm().viewManager->lastOpenViewId = UIType::MAIN_FACE;
    market->backHandler(2);
    EXPECT_EQ(market->curShowId(), PlayerMarketView::DRAW_PANEL);
    // The normal pack and the bonus counter each listen once, however often the panels change, and not
    // at all once the market has closed.
    EXPECT_EQ(EventDrive::handlerCount("playerManager_update_teamstat"), 2u);
    gm().viewManager->closeView(UIType::TRANSFER_VIEW);
    run(0.1);
    EXPECT_EQ(EventDrive::handlerCount("playerManager_update_teamstat"), 0u);
}

// A player's reveal always ends: a draw whose reply comes while the reveal still loads its pictures (the
// market had closed meanwhile) plays once it is built, a second draw starts it over, and a reveal whose
// animation was lost ends with the next tap.
TEST_F(MarketScreens, EveryRevealEndsWithItsButtons) {
    auto market = open<PlayerMarketView>(UIType::TRANSFER_VIEW);
    ASSERT_TRUE(market);
    run(1);
    auto* draw = dynamic_cast<DrawCard*>(market->panel(PlayerMarketView::DRAW_PANEL));
    ASSERT_NE(draw, nullptr);
    const auto q3 = catalogue(3, 1, 10);

    // The reply to a ten-card draw, with the reveal's pictures to load again.
    tapObject(*draw->bag(BagItem::BAG10));
    auto req = request();
    gm().viewManager->closeView(UIType::TRANSFER_VIEW);
    for (const char* atlas : {"drawCardEffect", "newCard"}) AssetManager::main().removeTextureAtlas(atlas);
    answer(req, Value::object({{"teamPlayerList", cards(q3)}}));
    auto r = reveal();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isInit) << "the reveal was to load its pictures";
    revealAll(true);
    ASSERT_TRUE(r->buttonsShown());
    EXPECT_EQ(r->items().size(), 10u) << "the draw that came during the load is the one revealed";

    // A second draw while the first is on show: the reveal starts over and shows the second only.
    tapObject(r->takeButton());
    run(0.1);
    market = open<PlayerMarketView>(UIType::TRANSFER_VIEW);
    run(1);
    draw = dynamic_cast<DrawCard*>(market->panel(PlayerMarketView::DRAW_PANEL));
    tapObject(*draw->bag(BagItem::BAG10));
    answer(request(), Value::object({{"teamPlayerList", cards(q3)}}));
    r = reveal();
    ASSERT_TRUE(r);
    for (double at : {0.5, 2.0, 3.2, 4.5}) {
        run(at);
        EventDrive::doEvent(
            TranferEffect::DRAW_CARD_EVENT,
            PlayerMarketManager::resultList(Value::object({{"teamPlayerList", cards({q3[0], q3[1]})}})));
    }
    revealAll(false);
    ASSERT_TRUE(r->buttonsShown());
    EXPECT_EQ(r->items().size(), 2u);

    // Mid-reveal, what would move it on is lost: the clips' ends, the timer and the tweens. A tap ends it.
    tapObject(r->takeButton());
    run(0.1);
    gm().playerMarketManager->openReveal(BagItem::BAG10);
    EventDrive::doEvent(TranferEffect::DRAW_CARD_EVENT,
                        PlayerMarketManager::resultList(Value::object({{"teamPlayerList", cards(q3)}})));
    r = reveal();
    ASSERT_TRUE(r && r->isInit);
    run(6);
    ASSERT_FALSE(r->buttonsShown());
    Juggler::main().removeTweens(r.get());
    for (const auto& item : r->items()) Juggler::main().removeTweens(item.get());
    for (const auto& child : r->children())
        if (auto* clip = dynamic_cast<MovieClip*>(child.get())) clip->onComplete.clear();
    run(30);
    EXPECT_FALSE(r->buttonsShown()) << "nothing moves the reveal on by itself";
    tap(568, 320);
    run(1);
    ASSERT_TRUE(r->buttonsShown()) << "a tap ends a reveal that stands still";
    EXPECT_EQ(r->items().size(), 10u) << "with every drawn card in its row";
}

TEST_F(MarketScreens, OnALowEndDeviceEachCardShowsAsSoonAsItsDrawEnds) {
    Config::deviceMemory = [] { return 512.0; };
    auto market = open<PlayerMarketView>(UIType::TRANSFER_VIEW);
    ASSERT_TRUE(market);
    run(1);
    auto* draw = dynamic_cast<DrawCard*>(market->panel(PlayerMarketView::DRAW_PANEL));
    tapObject(*draw->bag(BagItem::BAG5));
    auto req = request();
    EXPECT_EQ(req["si"].stringRef(), "TeamPlayerService.newSutraCard");
    answer(req, Value::object({{"teamPlayerList", cards({catalogue(4, 1, 1).at(0)})}}));
    auto r = reveal();
    ASSERT_TRUE(r);
    run(1.8);
    EXPECT_TRUE(r->items().empty());
    run(0.3);  // 39 frames at 20 a second, and no burst or firework after them
    EXPECT_EQ(r->items().size(), 1u);
    run(0.6);
    EXPECT_TRUE(r->buttonsShown());
    EXPECT_TRUE(r->againButton().visible());
    Config::deviceMemory = nullptr;
}

TEST(MarketRules, AFillBuysUpToHalfThenUpToTheNeed) {
    struct Case {
        int count, need, n;
        bool all;
    };
    const Case cases[] = {{3, 20, 7, false}, {10, 20, 10, true}, {20, 20, 0, true},
                          {19, 20, 1, true}, {2, 7, 1, false},   {3, 7, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ChipBuyItem::fillCount(c.count, c.need), c.n) << c.count << "/" << c.need;
        EXPECT_EQ(ChipBuyItem::fillsAll(c.count, c.need), c.all) << c.count << "/" << c.need;
    }
}

}  // namespace
}  // namespace dugout::test
