// Equipment as the veteran plays it against the sandbox: from the main face to the player list, making and
// collecting, wearing and taking off, a storage cell bought, an upgrade with its rebuild, the handbook's
// synthesis, and props used from the bag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Journey.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/DataModules/UserProp.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/bag/BagView.h"
#include "game/modules/view/com/EquipGrid.h"
#include "game/modules/view/equip/EquipMakeView.h"
#include "game/modules/view/equipChange/EquipChangeView.h"
#include "game/modules/view/equipListView/EquipListView.h"
#include "game/modules/view/equipUpgrade/EquipUpgradeView.h"
#include "game/modules/view/equiphandbook/EquipHandbookView.h"
#include "game/modules/view/equiphandbook/EquipSynthesisView.h"
#include "game/modules/view/guide/GuideCofData.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/guide/OpenFunView.h"
#include "game/modules/view/guide/layer/GuideLayer.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/list/ListPool.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/utils/GoViewUtil.h"
#include "game/utils/LocalStorage.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

class EquipJourney : public Journey {
protected:
    template <class View>
    View* opened(int id) {
        View* v = nullptr;
        advanceUntil(
            [&] {
                v = dynamic_cast<View*>(gm().viewManager->getView(id).get());
                return v && v->openState && v->isInit && gm().viewManager->curOpenViewId == id;
            },
            10);
        advance(0.8);
        settle();
        return v;
    }
    // The veteran on the main face, its pop-ups answered, and on to the equipment player list.
    EquipListView* enterList() {
        enterGame("veteran");
        answerStartPopups();
        EXPECT_TRUE(advanceUntil([&] { return named("btn4001") != nullptr; }, 15)) << whatHappened();
        settle();
        press("btn4001");
        return opened<EquipListView>(UIType::EQUIP_LIST_VIEW);
    }
    EquipChangeView* wearScreenOfTheStrongest() {
        auto* list = enterList();
        if (!list) return nullptr;
        auto& rows = list->list().getItemList();
        if (rows.empty()) return nullptr;
        pressOn(*rows[0]);
        return opened<EquipChangeView>(UIType::EQUIP_CHANGE_VIEW);
    }
    EquipGridItem* cellWith(EquipChangeView& v, int pieceId) {
        for (const auto& c : v.grid().getItemList()) {
            auto* cell = dynamic_cast<EquipGridItem*>(c.get());
            if (cell && cell->piece() && cell->piece()->id == pieceId) return cell;
        }
        return nullptr;
    }
    EquipGridItem* emptyCell(EquipChangeView& v) {
        for (const auto& c : v.grid().getItemList()) {
            auto* cell = dynamic_cast<EquipGridItem*>(c.get());
            if (cell && !cell->piece() && cell->grid().status() == EquipGrid::OPEN) return cell;
        }
        return nullptr;
    }
    // A gain shown as a reward pop-up is tapped away.
    void calm() {
        settle();
        for (int i = 0; i < 5 && gm().flyManager && gm().flyManager->isUp(); ++i) {
            tapAt(568, 320);
            advance(0.5);
            settle();
        }
    }
    void press(std::string_view name) {
        calm();
        tapName(name);
    }
    void pressOn(DisplayObject& target) {
        calm();
        tapOn(target);
    }
    void okTheBox() {
        ASSERT_TRUE(advanceUntil([] { return Alert::instance() && Alert::instance()->openStaus(); }, 3))
            << whatHappened();
        advance(0.5);
        pressOn(Alert::instance()->okButton());
    }
};

TEST_F(EquipJourney, MakingFillsTheFirstFreeSlotSellsTheJunkAndCollectsTheRest) {
    auto* list = enterList();
    ASSERT_TRUE(list) << whatHappened();
    ASSERT_GE(list->list().getItemList().size(), 2u);
    picture("journey-4001");
    press("making");
    auto* make = opened<EquipMakeView>(UIType::EQUIP_MAKE);
    ASSERT_TRUE(make) << whatHappened();
    // The veteran's making bag holds a worthless piece and two to collect.
    ASSERT_TRUE(make->slot(2).itemData());
    EXPECT_FALSE(make->slot(3).itemData());
    pressOn(make->supplier(1));
    ASSERT_TRUE(advanceUntil([&] { return make->slot(3).itemData().has_value(); }, 10)) << whatHappened();
    picture("journey-120");
    press("sellAll");
    ASSERT_TRUE(advanceUntil(
        [&] {
            for (const auto& p : gm().equipManager->getMakeBagEquip())
                if (p->id != make->slot(3).itemData()->id && p->type == UserEquipment::TYPE_OTHER) return false;
            return sandbox().sent("EquipmentService.saleAll");
        },
        10))
        << whatHappened();
    const auto stored = gm().equipManager->getBagEquip().size();
    press("collectAll");
    ASSERT_TRUE(advanceUntil([&] { return gm().equipManager->getBagEquip().size() > stored; }, 10)) << whatHappened();
    for (const auto& p : gm().equipManager->getMakeBagEquip()) EXPECT_EQ(p->type, UserEquipment::TYPE_OTHER);
    EXPECT_TRUE(sandbox().unknownServices().empty());
}

TEST_F(EquipJourney, AFullStorageRefusesTheCollectionWithItsToast) {
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"stat": {"storageSize": 9}}}})");
    auto* list = enterList();
    ASSERT_TRUE(list) << whatHappened();
    press("making");
    auto* make = opened<EquipMakeView>(UIType::EQUIP_MAKE);
    ASSERT_TRUE(make);
    sandbox().clearReceived();
    press("collectAll");
    EXPECT_TRUE(advanceUntil([&] { return shows("装备仓库已满"); }, 3)) << whatHappened();
    advance(1);
    EXPECT_FALSE(sandbox().sent("EquipmentService.attainAll"));
}

TEST_F(EquipJourney, APieceIsWornWithItsGreenBonusTakenOffAgainAndACellBought) {
    auto* wear = wearScreenOfTheStrongest();
    ASSERT_TRUE(wear) << whatHappened();
    const int cardId = EquipChangeView::_teamPlayer;
    const auto worn = gm().equipManager->getPlayerEquipsById(cardId).size();
    ASSERT_EQ(worn, 2u);
    EXPECT_EQ(wear->bonusText().text().substr(0, 1), "+");
    picture("journey-4002");
    // A plain storage piece, then the first empty place.
    // A plain piece of a slot the card leaves free (one of a worn slot would take that one's place).
    EquipManager::Piece plain;
    for (const auto& p : gm().equipManager->getBagEquip()) {
        bool slotWorn = false;
        for (const auto& w : gm().equipManager->getPlayerEquipsById(cardId)) slotWorn = slotWorn || w->type == p->type;
        if (p->exclusivePlayerId == 0 && !slotWorn && !plain) plain = p;
    }
    ASSERT_TRUE(plain);
    pressOn(*cellWith(*wear, plain->id));
    advance(0.3);
    pressOn(wear->region().place(2));
    ASSERT_TRUE(advanceUntil([&] { return gm().equipManager->getPlayerEquipsById(cardId).size() == worn + 1; }, 10))
        << whatHappened();
    advance(0.5);
    EXPECT_EQ(wear->region().place(2).piece(), plain);
    // Another footballer's exclusive piece is worn with the reduced-bonus toast.
    EquipManager::Piece other;
    for (const auto& p : gm().equipManager->getBagEquip())
        if (p->exclusivePlayerId != 0) other = p;
    ASSERT_TRUE(other);
    auto* cell = cellWith(*wear, other->id);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->grid().redShown());
    pressOn(*cell);
    advance(0.3);
    pressOn(wear->region().place(3));
    EXPECT_TRUE(advanceUntil([&] { return shows("装备非球员专属，属性加成有所折损。"); }, 10)) << whatHappened();
    advance(0.5);
    // Taken off: the worn piece, then an empty cell.
    const auto now = gm().equipManager->getPlayerEquipsById(cardId).size();
    pressOn(wear->region().place(0));
    advance(0.3);
    auto* empty = emptyCell(*wear);
    ASSERT_TRUE(empty);
    pressOn(*empty);
    ASSERT_TRUE(advanceUntil([&] { return gm().equipManager->getPlayerEquipsById(cardId).size() == now - 1; }, 10))
        << whatHappened();
    advance(0.5);
    // The last page is locked: a locked cell, confirmed, buys one more cell.
    const int size = gm().playerManager->teamStat->storageSize;
    ASSERT_GT(wear->grid().maxPage(), 1);
    // The arrows beside the grid turn its pages too, and stop at either end.
    tapName("storage.prev");
    advance(1);
    EXPECT_EQ(wear->grid().currentPage(), 1);
    tapName("storage.next");
    advance(1);
    EXPECT_EQ(wear->grid().currentPage(), 2) << whatHappened();
    tapName("storage.prev");
    advance(1);
    EXPECT_EQ(wear->grid().currentPage(), 1);
    while (wear->grid().currentPage() < wear->grid().maxPage()) {
        swipeAcross(midY(wear->grid()));
        advance(1);
    }
    auto* locked = dynamic_cast<EquipGridItem*>(wear->grid().getItemList().back().get());
    ASSERT_TRUE(locked && locked->grid().status() == EquipGrid::LOCKED);
    pressOn(*locked);
    okTheBox();
    ASSERT_TRUE(advanceUntil([&] { return gm().playerManager->teamStat->storageSize == size + 1; }, 10))
        << whatHappened();
    const auto sent = sandbox().received("EquipmentService.extendStorage");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rps.at("size"), "1");
}

TEST_F(EquipJourney, AnUpgradeEatsTheChosenMaterialsAndRebuildsAtTheNewLevel) {
    auto* wear = wearScreenOfTheStrongest();
    ASSERT_TRUE(wear) << whatHappened();
    // The clothes of quality 2 in the storage, fed with what it may eat.
    EquipManager::Piece target;
    for (const auto& p : gm().equipManager->getBagEquip())
        if (p->type == UserEquipment::TYPE_CLOTHES && p->exclusivePlayerId == 0 && p->quality == 2) target = p;
    ASSERT_TRUE(target);
    pressOn(*cellWith(*wear, target->id));
    advance(0.3);
    press("upgrade");
    auto* up = opened<EquipUpgradeView>(UIType::EQUIP_UPGRADE);
    ASSERT_TRUE(up) << whatHappened();
    const int grade = target->grade;
    std::vector<int> fed;
    for (const auto& c : up->grid().getItemList()) {
        auto* cell = dynamic_cast<EquipUpgradeItem*>(c.get());
        if (!cell || !cell->record() || !cell->record()->itemData || fed.size() == 3) continue;
        fed.push_back(cell->record()->itemData->id);
        pressOn(*cell);
        advance(0.2);
    }
    ASSERT_FALSE(fed.empty());
    EXPECT_FALSE(up->previewLines().empty());
    // The piece's own figures are those it has at its quality, so the level it rises to shows more of each.
    for (const auto& line : up->previewLines()) {
        ASSERT_EQ(line.size(), 3u);
        const auto sign = line[0].find_last_of("+-");
        ASSERT_NE(sign, std::string::npos) << line[0];
        EXPECT_GT(std::stoi(line[2]), std::stoi(line[0].substr(sign + 1))) << line[0] << " " << line[2];
    }
    picture("journey-6001");
    const int builds = up->builds();
    press("upgrade");
    ASSERT_TRUE(advanceUntil([&] { return up->builds() > builds; }, 10)) << whatHappened();
    for (int id : fed)
        for (const auto& p : gm().equipManager->getBagEquip()) EXPECT_NE(p->id, id) << "eaten";
    EXPECT_GE(EquipUpgradeView::equipment->grade, grade);
    EXPECT_TRUE(up->buttonFree());
    // Back to the wear screen of the same card.
    press("back");
    EXPECT_TRUE(opened<EquipChangeView>(UIType::EQUIP_CHANGE_VIEW));
}

TEST_F(EquipJourney, TheHandbookLeadsToASynthesisThatRaisesTheFootballersCount) {
    auto* list = enterList();
    ASSERT_TRUE(list) << whatHappened();
    press("handbook");
    auto* book = opened<EquipHandbookView>(UIType::EQUIP_HANDBOOK);
    ASSERT_TRUE(book) << whatHappened();
    picture("journey-5000");
    auto& entries = book->entries().getItemList();
    ASSERT_FALSE(entries.empty());
    auto* first = dynamic_cast<EquipHandbookItem*>(entries[0].get());
    ASSERT_TRUE(first);
    const int before = first->num;
    pressOn(*first);
    ASSERT_TRUE(advanceUntil([&] { return book->detailMode(); }, 3));
    advance(1);
    auto& details = book->details().getItemList();
    ASSERT_FALSE(details.empty());
    pressOn(*details.back());
    auto* synth = opened<EquipSynthesisView>(UIType::EQUIP_SYNTHESIS);
    ASSERT_TRUE(synth) << whatHappened();
    const std::string chips = synth->chipText().text();
    picture("journey-5001");
    press("compose");
    ASSERT_TRUE(advanceUntil([&] { return shows("专属装备合成成功"); }, 10)) << whatHappened();
    advance(0.5);
    EXPECT_NE(synth->chipText().text(), chips) << "the fragments were spent";
    EXPECT_EQ(sandbox().received("EquipmentService.combExclusiveEquipment")[0].rps.at("activeId"),
              std::to_string(synth->row()->equipmentId));
    // Short of fragments now: the second try is refused on the client.
    advance(EquipSynthesisView::EFFECT_SECONDS + 0.5);
    sandbox().clearReceived();
    press("compose");
    EXPECT_TRUE(advanceUntil([&] { return shows("合成材料不足"); }, 3)) << whatHappened();
    EXPECT_FALSE(sandbox().sent("EquipmentService.combExclusiveEquipment"));
    press("back");
    book = opened<EquipHandbookView>(UIType::EQUIP_HANDBOOK);
    ASSERT_TRUE(book);
    auto* again = dynamic_cast<EquipHandbookItem*>(book->entries().getItemList()[0].get());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->num, before + 1);
}

// What a prop's row says is what using it gives: a star pack a card of its colour and nothing else, the coin
// and training-point packs the figure of their text; the power potion is kept, with a word, while the stamina
// is full, and fills it once some is spent, the list standing where it was.
TEST_F(EquipJourney, TheBagsPropsGiveWhatTheirTextSaysAndThePotionWaitsForSpentStamina) {
    std::string props;
    for (int id : {202, 49, 42, 189, 35})
        props += (props.empty() ? "" : ",") + std::string(R"({"id":)") + std::to_string(id) + R"(,"propId":)" +
                 std::to_string(id) + R"(,"count":2})";
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"props": [)" + props +
                        R"(], "stat": {"power": 100, "maxPower": 100}}}})");
    enterGame("veteran");
    answerStartPopups();
    ASSERT_TRUE(advanceUntil([&] { return named("btn4001") != nullptr; }, 15));
    settle();
    GoViewUtil::exec("<a href='event:openBagPanel'>背包</a>");
    auto* bag = opened<BagView>(UIType::BAG);
    ASSERT_TRUE(bag) << whatHappened();
    picture("journey-601");
    auto& items = *gm().itemManager;
    auto& players = *gm().playerManager;
    auto rowOf = [&](int propId) -> BagItemUI* {
        const auto* rows = bag->list().getDataList().get();
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const auto* s = std::any_cast<std::shared_ptr<UserProp>>(&(*rows)[i]);
            if (!s || !*s || (*s)->propId != propId) continue;
            bag->list().showItemByIndex(static_cast<int>(i));
            advance(1);
            return dynamic_cast<BagItemUI*>(bag->list().getItemByIndex(static_cast<int>(i)));
        }
        return nullptr;
    };
    // The figure a row's text promises ("使用后获得10000金币").
    auto promised = [](const UserProp& stack) {
        std::string digits;
        for (char c : stack.baseProp ? stack.baseProp->summary : stack.summary)
            if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? 0 : std::stoi(digits);
    };

    // The star pack: 开启后随机获得一名蓝色以上球员.
    auto* pack = dynamic_cast<BagItemUI*>(bag->list().getItemByIndex(0));
    ASSERT_TRUE(pack && pack->data);
    EXPECT_EQ(pack->data->propId, 202);
    const auto team = *players.team;
    const auto cards = players.teamPlayerList.size();
    pressOn(*pack);
    ASSERT_TRUE(advanceUntil([&] { return items.getUserPropNum(202) == 1; }, 10)) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return players.teamPlayerList.size() == cards + 1; }, 5)) << "no card arrived";
    const auto& card = *players.teamPlayerList.back();
    ASSERT_TRUE(players.playerBaseData && players.playerBaseData->count(card.playerId));
    EXPECT_GE(players.playerBaseData->at(card.playerId)->quality, 3) << "blue or better";
    EXPECT_EQ(players.team->fp, team.fp) << "a card and nothing else";
    EXPECT_EQ(players.team->fk, team.fk);
    picture("journey-601-pack");
    advance(2);
    settle();

    struct Case {
        int propId;
        int DataModules::Team::*field;
    } cases[] = {{49, &DataModules::Team::fp}, {42, &DataModules::Team::trainPoint}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.propId);
        auto* row = rowOf(c.propId);
        ASSERT_TRUE(row && row->data);
        const int figure = promised(*row->data), before = (*players.team).*c.field;
        ASSERT_GT(figure, 0);
        pressOn(*row);
        ASSERT_TRUE(advanceUntil([&] { return items.getUserPropNum(c.propId) == 1; }, 10)) << whatHappened();
        ASSERT_TRUE(advanceUntil([&] { return (*players.team).*c.field != before; }, 5));
        EXPECT_EQ((*players.team).*c.field - before, figure) << row->data->baseProp->summary;
        advance(2);
        settle();
    }

    // The potion at full stamina: refused with a word and kept.
    auto* potion = rowOf(189);
    ASSERT_TRUE(potion);
    const double pos = bag->list().contentXY();
    pressOn(*potion);
    EXPECT_TRUE(advanceUntil([&] { return shows("体力已满，无需补充"); }, 5)) << whatHappened();
    EXPECT_EQ(items.getUserPropNum(189), 2);
    advance(2);
    // Once stamina is spent it fills it, and the list does not move.
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"stat": {"power": 40}}}})");
    pressOn(*potion);
    ASSERT_TRUE(advanceUntil([&] { return items.getUserPropNum(189) == 1; }, 10)) << whatHappened();
    EXPECT_TRUE(advanceUntil([&] { return players.teamStat->power == 100; }, 5));
    advance(0.5);
    EXPECT_DOUBLE_EQ(bag->list().contentXY(), pos);
    // A coach's experience prop sends nothing.
    press("tab4");
    advance(1);
    sandbox().clearReceived();
    auto* coach = dynamic_cast<BagItemUI*>(bag->list().getItemByIndex(0));
    ASSERT_TRUE(coach && coach->data);
    pressOn(*coach);
    advance(1);
    EXPECT_FALSE(sandbox().sent("PropService.useProp"));
    EXPECT_TRUE(sandbox().unknownServices().empty());
}

// The lessons of grade 13, one after another as a new player meets them: making and collecting (20),
// upgrading (21), wearing (22) and the handbook's synthesis (24), each tapped where its step points.
class EquipLessons : public EquipJourney {
protected:
    GuideManager& guide() { return *gm().guideManager; }
    int stepShown() {
        auto& layer = guide().guideLayer;
        return layer && layer->parent() && layer->step() ? layer->step()->id : 0;
    }
    bool showsStep(int id) {
        return advanceUntil([&] { return stepShown() == id; }, 10);
    }
    // A touch where the step points: the middle of its hole, or its arrow's tip.
    void followStep() {
        calm();
        auto& step = *guide().guideLayer->step();
        if (step.guideArea)
            tapAt(step.guideArea->x + step.guideArea->width / 2.0, step.guideArea->y + step.guideArea->height / 2.0);
        else if (step.arrow)
            tapAt(step.arrow->x, step.arrow->y);
        advance(0.5);
    }
    bool done(int group) {
        return advanceUntil([&] { return GuideManager::isComplete(group); }, 10);
    }
};

TEST_F(EquipLessons, TheFourLessonsOfGradeThirteenRunToTheirEnds) {
    // A club that has just reached grade 13, its free make of the day unused.
    sandbox().editState(R"({"clubs": {")" + veteranClub() +
                        R"(": {"team": {"grade": 13, "exp": 0, "maxExp": 1300}, "stat": {"freeAttainEquip": 0}}}})");
    enterGame("veteran");
    answerStartPopups();
    ASSERT_TRUE(advanceUntil([&] { return named("btn4001") != nullptr; }, 15)) << whatHappened();
    // The grade's announcement first, one tap a text.
    for (int i = 0; i < 6 && advanceUntil([&] { return guide().openFunView && guide().openFunView->openState; }, 3);
         ++i) {
        tapAt(568, 500);
        advance(0.5);
    }
    // Making: from the face to the list, to making, a make, the collection and back to the list.
    ASSERT_TRUE(showsStep(66)) << whatHappened();
    picture("guide-66");
    followStep();
    ASSERT_TRUE(opened<EquipListView>(UIType::EQUIP_LIST_VIEW)) << whatHappened();
    ASSERT_TRUE(showsStep(67)) << whatHappened();
    followStep();
    ASSERT_TRUE(opened<EquipMakeView>(UIType::EQUIP_MAKE)) << whatHappened();
    ASSERT_TRUE(showsStep(68)) << whatHappened();
    followStep();
    ASSERT_TRUE(showsStep(69)) << whatHappened();
    picture("guide-69");
    followStep();
    ASSERT_TRUE(showsStep(70)) << whatHappened();
    followStep();
    ASSERT_TRUE(showsStep(71)) << whatHappened();
    followStep();
    ASSERT_TRUE(done(20));
    ASSERT_TRUE(opened<EquipListView>(UIType::EQUIP_LIST_VIEW)) << whatHappened();

    // Upgrading: a card, a storage piece, the upgrade screen, a material and the upgrade.
    ASSERT_TRUE(showsStep(72)) << whatHappened();
    followStep();
    ASSERT_TRUE(opened<EquipChangeView>(UIType::EQUIP_CHANGE_VIEW)) << whatHappened();
    ASSERT_TRUE(showsStep(73)) << whatHappened();
    followStep();
    ASSERT_TRUE(showsStep(74)) << whatHappened();
    followStep();
    ASSERT_TRUE(opened<EquipUpgradeView>(UIType::EQUIP_UPGRADE)) << whatHappened();
    ASSERT_TRUE(showsStep(75)) << whatHappened();
    picture("guide-75");
    followStep();
    ASSERT_TRUE(showsStep(76)) << whatHappened();
    followStep();
    ASSERT_TRUE(done(21));
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("EquipmentService.combineBatch"); }, 10));

    // Wearing: back on the wear screen, a storage piece and a place.
    press("back");
    ASSERT_TRUE(opened<EquipChangeView>(UIType::EQUIP_CHANGE_VIEW)) << whatHappened();
    ASSERT_TRUE(showsStep(77)) << whatHappened();
    followStep();
    ASSERT_TRUE(showsStep(78)) << whatHappened();
    followStep();
    ASSERT_TRUE(done(22));
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("EquipmentService.addEquipment"); }, 10));

    // The handbook: its button on the list, the first footballer and his synthesis tile.
    press("back");
    ASSERT_TRUE(opened<EquipListView>(UIType::EQUIP_LIST_VIEW)) << whatHappened();
    ASSERT_TRUE(showsStep(80)) << whatHappened();
    followStep();
    ASSERT_TRUE(opened<EquipHandbookView>(UIType::EQUIP_HANDBOOK)) << whatHappened();
    ASSERT_TRUE(showsStep(81)) << whatHappened();
    followStep();
    ASSERT_TRUE(showsStep(82)) << whatHappened();
    followStep();
    ASSERT_TRUE(opened<EquipSynthesisView>(UIType::EQUIP_SYNTHESIS)) << whatHappened();
    EXPECT_TRUE(done(24));
    EXPECT_TRUE(sandbox().unknownServices().empty());
}

}  // namespace
}  // namespace dugout
