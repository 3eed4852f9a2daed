/*
 * Shows the club's cards in a paged list, each row with the card's strength and its four equipment
 * places. show() stores the wanted card's id and opens the view; initView then sorts the cards,
 * finds the page holding that id and hands both to the page list, which feeds the rows through
 * setData. A row passes its card on to an EquipRegion, which redraws itself on equipment updates
 * and answers position queries for its card. The remembered id is static, so it has to be set
 * before the view opens, and close() resets it.
 */
#include "game/modules/view/equipListView/EquipListView.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/EquipManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/PlayerUtile.h"
#include "game/modules/view/com/EquipGrid.h"
#include "game/modules/view/equip/EquipMakeView.h"
#include "game/modules/view/equip/EquipPlaces.h"
#include "game/modules/view/equip/EquipRules.h"
#include "game/modules/view/equipChange/EquipChangeView.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/newPlayerInfos/CenterRegion.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/PosIcon.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "platform/display/Stage.h"

namespace dugout {
namespace {

constexpr double kListY = 82, kRowPitch = 148, kDotsY = 530;
constexpr double kBookX = 535, kMakeX = 770, kButtonWidth = 220, kChatGap = 10;

}  // namespace

namespace equipListView {

// The handler is bound to the finished shared object, so registration happens here and not in a
// constructor. The position query is listened to from the start, while equipment updates wait for
// the first setTeamPlayer.
std::shared_ptr<EquipRegion> EquipRegion::create() {
    auto r = std::make_shared<EquipRegion>();
    for (int i = 0; i < 4; ++i) {
        auto g = EquipGrid::create(UiFactory::texture("equip_null_big_bg"), 0.9, "gridDeactiveIcon");
        g->index = i;
        g->setPosition(i * PITCH, 0);
        g->setTouchable(false);
        r->addChild(g);
        r->places_[static_cast<std::size_t>(i)] = g;
    }
    r->setTouchable(false);
    EventDrive::registerEvent(EquipCenterRegion::GET_EQUIP_GRIDE_Y, EventHandler(r, &EquipRegion::onQuery));
    return r;
}

// A row is given new cards again and again, so listening_ keeps the update handler registered
// once, however many cards pass through. A null card is allowed: redraw then draws the four places
// as locked.
void EquipRegion::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    card_ = std::move(card);
    if (!listening_) {
        listening_ = true;
        EventDrive::registerEvent(EquipManager::UPDATE_EQUIP, EventHandler(this, &EquipRegion::onUpdate));
    }
    redraw();
}

void EquipRegion::redraw() {
    auto& gm = GameManager::getInstance();
    for (int i = 0; i < 4; ++i) {
        auto& g = *places_[static_cast<std::size_t>(i)];
        if (!card_ || !gm.equipManager) {
            EquipPlaces::drawWorn(g, nullptr, EquipGrid::LOCKED, 0);
            continue;
        }
        // The worn list is matched to the places by index: entry 0 goes to place 0, and so on.
        // With two pieces worn, places 2 and 3 get a null piece, and their look rests on the
        // status alone.
        const auto& worn = gm.equipManager->getPlayerEquipsById(card_->id);
        auto player = card_->player();
        // The status is worked out from the place's index, the number of places the card's quality
        // opens, the number of pieces worn and the player's type. A card without a player record
        // passes 0 as the type.
        const int status = EquipRules::placeStatus(i, PlayerConfigCofobj::getEquipOpenGridByQuality(card_->quality()),
                                                   static_cast<int>(worn.size()), player ? player->type : 0);
        const UserEquipment* piece =
            i < static_cast<int>(worn.size()) ? worn[static_cast<std::size_t>(i)].get() : nullptr;
        EquipPlaces::drawWorn(g, piece, status, card_->playerId);
    }
}

// The payload is ignored: an update for some other card also redraws this region, which reads its
// pieces afresh from the manager.
void EquipRegion::onUpdate(const EventPayload&) {
    redraw();
}

// Each living region hears the query, so one whose card has a different id stays silent, as does
// one without a card or with a payload that is not a Value. The answer carries the region's top
// left corner in global coordinates, together with the id, so the asker can match it to its
// question.
void EquipRegion::onQuery(const EventPayload& payload) {
    if (!card_) return;
    const Value* ask = std::any_cast<Value>(&payload);
    if (!ask || (*ask)["id"].asInt() != card_->id) return;
    const Point corner = localToGlobal({0, 0});
    EventDrive::doEvent(
        EquipCenterRegion::RETURN__EQUIP_GRIDE_Y,
        Value::object({{"id", card_->id}, {"globalPoint", Value::object({{"x", corner.x}, {"y", corner.y}})}}));
}

// Both handlers are rebuilt from the same object and method pairs that were registered, and they
// are removed before the base class disposes the sprite, so no event reaches a region that is
// being torn down.
void EquipRegion::onDispose() {
    EventDrive::removeEvent(EquipManager::UPDATE_EQUIP, EventHandler(this, &EquipRegion::onUpdate));
    EventDrive::removeEvent(EquipCenterRegion::GET_EQUIP_GRIDE_Y, EventHandler(this, &EquipRegion::onQuery));
    listening_ = false;
    BaseSprint::onDispose();
}

}  // namespace equipListView

double EquipListItem::listX() {
    return std::max(70.0, Core::leftEdge(12));
}

// The width is the right edge minus listX(), so both edges must be taken from the same stage. Two
// columns and the 20 between them fill it exactly: at 1000 a column is 490 and 2 x 490 + 20 =
// 1000; at 900 a column is 440 and 2 x 440 + 20 = 900.
double EquipListItem::listWidth() {
    return std::min(1070.0, Core::rightEdge(1136 - 12)) - listX();
}

EquipListItem::EquipListItem() {
    // The frame takes the row's touches: the places on it take none.
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("playerEquipListItemBg"), true, width(), HEIGHT);
    portrait_ = ImageL::getInstance();
    portrait_->setPosition(14, 14);
    portrait_->setShownSize(100, 100);
    addChild(portrait_);
    UiFactory::creatImage(this, 8, 110, UiFactory::texture("playerEquipListMask"), false, 112, 28);
    name_ = UiFactory::creatTextField(this, 8, 110, 112, 28, "", 20, 0xFFFFFF, true, "center");
    name_->setAutoScale(true);
    pos_ = PosIcon::create();
    pos_->setPosition(134, 12);
    pos_->setScale(0.7);
    addChild(pos_);
    strength_ = UiFactory::creatTextField(this, 190, 14, 190, 34, "", 24, 0xDFE8F5, true);
    // The x given here is only a starting value; setData moves the field behind the strength text.
    bonus_ = UiFactory::creatTextField(this, 350, 14, 120, 34, "", 24, 0x4CE07A, true);
    region_ = equipListView::EquipRegion::create();
    region_->setPosition(134, 62);
    // At half scale the region's pitch of 150 becomes 75 within the row.
    region_->setScale(0.5);
    addChild(region_);
}

// A value of another type makes any_cast return null, which is handled like an empty card: the
// texts are wiped and nothing is looked up.
void EquipListItem::setData(const std::any& value) {
    PageListBaseItem::setData(value);
    const auto* card = std::any_cast<std::shared_ptr<DataModules::TeamPlayer>>(&value);
    card_ = card ? *card : nullptr;
    if (!card_) return clear();
    portrait_->updateTextureByUrl(PictureName::url(PictureName::portrait(card_->logoId)));
    name_->setText(card_->name());
    pos_->setPosAndColor(card_->position, card_->color());
    const auto s = EquipRules::strengthOf(*card_);
    strength_->setText("球员实力 " + std::to_string(s.base));
    // The bonus depends on whether something is worn, not on its amount, so a worn piece that adds
    // nothing still shows "+0".
    bonus_->setText(s.worn ? "+" + std::to_string(s.bonus) : "");
    // This must follow the strength's setText, because it measures the new text. A width of 130
    // puts the bonus at 190 + 130 + 4 = 324.
    bonus_->setX(190 + strength_->textWidth() + 4);
    region_->setTeamPlayer(card_);
}

void EquipListItem::clear() {
    card_.reset();
    name_->setText("");
    strength_->setText("");
    bonus_->setText("");
}

// The id is stored first because initView reads it to choose the page. Without a card it is 0,
// which pageOf answers with page 1.
void EquipListView::show(Card teamPlayer) {
    rememberedCardId = teamPlayer ? teamPlayer->id : 0;
    auto& gm = GameManager::getInstance();
    if (gm.viewManager) gm.viewManager->openView(UIType::EQUIP_LIST_VIEW);
}

// Sorts a local vector, leaving the manager's own order alone. Cards of equal base strength keep
// their relative order, so they do not swap places between openings. The comparison dereferences
// both cards, so the entries must not be null.
std::vector<EquipListView::Card> EquipListView::sortedCards() {
    auto& gm = GameManager::getInstance();
    std::vector<Card> cards = gm.playerManager ? gm.playerManager->getCommonTeamPlayers() : std::vector<Card>{};
    std::stable_sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) {
        return DataModules::PlayerUtile::getBaseCap(*a) > DataModules::PlayerUtile::getBaseCap(*b);
    });
    return cards;
}

// Pages count from 1, indexes from 0: with six a page, index 5 is on page 5 / 6 + 1 = 1 and index
// 6 on page 2. An id of 0 never matches.
int EquipListView::pageOf(const std::vector<Card>& cards, int cardId) {
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i] && cardId != 0 && cards[i]->id == cardId) return static_cast<int>(i / PAGE_COUNT) + 1;
    return 1;
}

EquipListView::EquipListView() : BaseView(UIType::EQUIP_LIST_VIEW) {
    setName("equipList");
    addAtlas("equipBaseSource");
    addAtlas("newPlayerInfos");
    addAtlas("playerEquipList");
    isDestroyAts = true;
}

void EquipListView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    const auto cards = sortedCards();
    const double listW = EquipListItem::listWidth();
    // Three rows between the club bar and the page dots, which stand above the buttons: the rows end at
    // 82 + 2 x 148 + 144 = 522, the dots begin at 530.
    list_ = PageListSprint::create<EquipListItem>(listW, 450, static_cast<int>(EquipListItem::width() + 20), kRowPitch,
                                                  PAGE_COUNT, 3, 1, Callback<>(this, &EquipListView::onPage));
    list_->setName("cards");
    list_->setPosition(EquipListItem::listX(), kListY);
    list_->addClickFunction<EquipListItem>(Callback<DisplayObject&>(this, &EquipListView::onCard));
    addChild(list_);
    PageListSprint::Data data;
    for (const auto& c : cards) data.emplace_back(c);
    list_->updateDatas(std::move(data), pageOf(cards, rememberedCardId));
    dots_ = PageSelecter::create(nullptr, UiFactory::texture("pageSelecterSelect"),
                                 UiFactory::texture("pageSelecterUnselect"), *this, kDotsY, 568);
    // onPage ignores calls made while the dots do not exist yet, so the dots are brought in line
    // with the opening page here.
    onPage();

    auto back = UiFactory::creatButton(this, Core::leftEdge(20), 556, UiFactory::texture("funBtn_back"),
                                       Callback<const Value&>::bind(this,
                                                                    [this](const Value&) {
                                                                        if (gm.viewManager)
                                                                            gm.viewManager->openView(UIType::MAIN_FACE);
                                                                    }),
                                       {}, Value(100));
    back->setName("back");
    UiFactory::creatImage(this, Core::leftEdge(20) + 96, 566, UiFactory::texture("playerEquipmentIcon"));
    UiFactory::creatTextField(this, Core::leftEdge(20) + 162, 560, 200, 36, "球员装备", 30, 0xFFE27A, true);
    const int cap = gm.playerManager ? gm.playerManager->team->cap : 0;
    UiFactory::creatTextField(this, Core::leftEdge(20) + 162, 596, 260, 30, "球队实力 " + std::to_string(cap), 22,
                              0xDFE8F5);
    // The two buttons keep their places where they fit, and move left where a squarer window brings the chat
    // button, which stands at its right edge, over the making button.
    const double makeX = std::min(kMakeX, Core::rightEdge(Game::kSpeakerX - kChatGap) - kButtonWidth);
    // The handbook button is placed relative to the making button, 770 - 535 = 235 to its left, so
    // the two move together and keep a gap of 15. If the making button has to move to 700, the
    // handbook button stands at 465.
    auto book =
        UiFactory::creatButton(this, makeX - (kMakeX - kBookX), 556, UiFactory::texture("playerEquipListBookBtn"),
                               Callback<const Value&>::bind(this,
                                                            [this](const Value&) {
                                                                if (gm.viewManager)
                                                                    gm.viewManager->openView(UIType::EQUIP_HANDBOOK);
                                                            }),
                               {}, Value(1));
    book->setName("handbook");
    auto make = UiFactory::creatButton(
        this, makeX, 556, UiFactory::texture("playerEquipListMakeBtn"),
        Callback<const Value&>::bind(this, [](const Value&) { EquipMakeView::open(UIType::EQUIP_LIST_VIEW); }), {},
        Value(2));
    make->setName("making");
    addChild(TeamInfoFace::getInstance());
}

void EquipListView::onPage() {
    if (dots_ && list_) dots_->reflesh(list_->currentPage(), list_->maxPage());
}

// Rows without a card are ignored. The view type passed along names this list as the screen the
// wear screen was opened from.
void EquipListView::onCard(DisplayObject& cell) {
    auto* row = dynamic_cast<EquipListItem*>(&cell);
    if (!row || !row->teamPlayer()) return;
    EquipChangeView::show(row->teamPlayer(), UIType::EQUIP_LIST_VIEW);
}

// Forgetting the card makes a later opening that does not go through show() start on page 1.
void EquipListView::close() {
    rememberedCardId = 0;
    BaseView::close();
}

}  // namespace dugout
