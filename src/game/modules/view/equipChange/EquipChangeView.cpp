/*
 * Draws a card's four worn places above a paged storage grid and turns pairs of taps into requests
 * to EquipManager. A tap ends in onCell or onPlace: the first tap of a pair stores a choice, and a
 * tap on the other side spends it on wearing or taking off. Nothing is moved on screen by hand
 * after that; EquipManager's UPDATE_EQUIP event makes both the row of places and the view redraw
 * from the manager's lists. The static card id and return view must be set before the view opens,
 * because initView looks the card up from them.
 */
#include "game/modules/view/equipChange/EquipChangeView.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/EquipManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/com/EquipGrid.h"
#include "game/modules/view/equip/EquipMakeView.h"
#include "game/modules/view/equip/EquipPlaces.h"
#include "game/modules/view/equip/EquipRules.h"
#include "game/modules/view/equipListView/EquipListView.h"
#include "game/modules/view/equipUpgrade/EquipUpgradeView.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfoManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/PosIcon.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {

// Guide groups: a tap on a cell holding a piece advances the first, and a tap on a place sets and
// advances the second.
constexpr int kUpgradeGroup = 21, kWearGroup = 22;
// Compared with _LastViewId in onBack, so a caller must pass this same number to be returned to
// the card's details.
constexpr int kDetailsView = 1023;
// kPlacesX is both the row's left edge and what initView subtracts from the visible right edge to
// get the row's width, so moving the row also changes its spacing.
constexpr double kPlacesX = 488, kPlacesY = 48, kEdgeMargin = 20;
// The grid's top left corner; the page arrows and dots are placed relative to it and move along
// with it.
constexpr double kGridX = 208, kGridY = 228;

// The attribute panel's labels, in the order it lists them.
const std::pair<int Equipment::*, const char*> kTipsOrder[] = {
    {&Equipment::breakThrough, "突破"}, {&Equipment::hitOut, "出击"},  {&Equipment::interception, "断球"},
    {&Equipment::pass, "传球"},         {&Equipment::save, "扑救"},    {&Equipment::shoot, "射门"},
    {&Equipment::slideTackle, "铲球"},  {&Equipment::velocity, "速度"}};

// Linear search of the club's cards. Returns null for id 0, which show() passes when it has no
// card, for an id not in the list, and before the player manager exists, so callers must test the
// result.
EquipChangeView::Card cardById(int id) {
    auto& gm = GameManager::getInstance();
    if (!gm.playerManager || id == 0) return nullptr;
    for (const auto& c : gm.playerManager->teamPlayerList)
        if (c && c->id == id) return c;
    return nullptr;
}

}  // namespace

// The order of addition matters: the grid lies at the bottom, the highlight mask over it, and the
// nearly transparent touch quad on top, where it receives touches even while the mask is showing.
EquipGridItem::EquipGridItem(int type) : type_(type) {
    grid_ = EquipGrid::create(UiFactory::texture(type == WORN ? "equip_null_big_bg" : "equip_big_bg"), 0.9,
                              "gridDeactiveIcon");
    grid_->setTouchable(false);
    addChild(grid_);
    mask_ = UiFactory::creatQuad(this, 0, 0, SIZE, SIZE, 0, 0xFFFFFF);
    mask_->setVisible(false);
    // The slot's face takes its touches; the piece's own icon would open its tips instead.
    UiFactory::creatQuad(this, 0, 0, SIZE, SIZE, 0.01, 0x000000, true);
}

// The pointer form of any_cast gives null rather than throwing when the element is not a Cell, and
// the slot is then cleared. A locked cell drops its piece, so piece() is null there even if the
// element carried one.
void EquipGridItem::setData(const std::any& value) {
    PageListBaseItem::setData(value);
    const auto* cell = std::any_cast<Cell>(&value);
    if (!cell) return clear();
    piece_ = cell->status == EquipGrid::LOCKED ? nullptr : cell->itemData;
    EquipPlaces::drawStored(*grid_, piece_.get(), cell->status, cell->teamPlayer ? cell->teamPlayer->playerId : 0);
}

void EquipGridItem::clear() {
    setSelected(false);
    piece_.reset();
    grid_->clear();
}

// A request to select may be refused: a locked slot and an empty one both stay unselected. Callers
// therefore read isSelected() afterwards instead of assuming the toggle worked. On a locked
// storage cell the same call asks EquipManager to open a cell, so do not pass true just to redraw
// a highlight.
void EquipGridItem::setSelected(bool value) {
    if (!value) {
        selected_ = false;
        Juggler::main().removeTweens(mask_.get());
        mask_->setVisible(false);
        return;
    }
    if (grid_->status() == EquipGrid::LOCKED) {
        auto& gm = GameManager::getInstance();
        if (type_ == STORED && gm.equipManager) gm.equipManager->openGrid();
        return;
    }
    if (!piece_) return;
    selected_ = true;
    mask_->setVisible(true);
    mask_->setAlpha(0);
    // Selecting an already selected slot would otherwise leave two fades running on one mask.
    Juggler::main().removeTweens(mask_.get());
    Juggler::main().tween(mask_, 1.0)->fadeTo(0.5).setReverse(true).setRepeatCount(0);
}

// Builds the small panel of positive attributes, replacing the former one. It has backgrounds for
// one or two lines only, so a piece with none or with three or more gets no panel. With pass 5 and
// shoot 8, the lines stand at y 4 and 30, pass first as in kTipsOrder.
void EquipGridItem::setTips(const UserEquipment* piece) {
    hideTips();
    if (!piece) return;
    std::vector<std::pair<const char*, int>> lines;
    for (const auto& [field, label] : kTipsOrder)
        if (piece->*field > 0) lines.emplace_back(label, piece->*field);
    if (lines.empty() || lines.size() > 2) return;
    tips_ = std::make_shared<Sprite>();
    UiFactory::creatImage(tips_.get(), 0, 0, UiFactory::texture(lines.size() == 1 ? "introInfo1" : "introInfo2"));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        UiFactory::creatTextField(tips_.get(), 8, 4 + 26.0 * static_cast<double>(i), 50, 26, lines[i].first, 20,
                                  0xDFE8F5);
        UiFactory::creatTextField(tips_.get(), 56, 4 + 26.0 * static_cast<double>(i), 70, 26,
                                  "+" + std::to_string(lines[i].second), 20, 0x4CE07A, true);
    }
    tips_->setPosition(-6, 118);
    addChild(tips_);
}

void EquipGridItem::hideTips() {
    if (tips_) tips_->removeFromParent(true);
    tips_.reset();
}

bool EquipGridItem::tipsShown() const {
    return tips_ != nullptr;
}

// The main juggler is shared and would go on holding the fade of a disposed slot.
void EquipGridItem::onDispose() {
    Juggler::main().removeTweens(mask_.get());
    PageListBaseItem::onDispose();
}

namespace equipChange {

// Fills all four places before returning; the other methods dereference them without a check.
std::shared_ptr<EquipRegion> EquipRegion::create(Callback<EquipGridItem&> clickFun) {
    auto r = std::make_shared<EquipRegion>();
    r->click_ = std::move(clickFun);
    for (int i = 0; i < 4; ++i) {
        auto p = std::make_shared<EquipGridItem>(EquipGridItem::WORN);
        p->setPosition(i * PITCH, 0);
        p->setName("place." + std::to_string(i));
        p->addEventListener(Event::kTouch, EventListener(r, &EquipRegion::onTouch));
        r->addChild(p);
        r->places_[static_cast<std::size_t>(i)] = p;
    }
    return r;
}

// Four places need three gaps, hence the division by 3. A width of 564 gives (564 - 114) / 3 =
// 150, the full PITCH; 500 gives about 128.7. The lower bound stops neighbours from overlapping,
// so below 456 the row stays 456 wide and runs past the given width.
void EquipRegion::fitWidth(double width) {
    const double pitch = std::clamp((width - EquipGridItem::SIZE) / 3, EquipGridItem::SIZE, PITCH);
    for (int i = 0; i < 4; ++i) places_[static_cast<std::size_t>(i)]->setX(i * pitch);
}

// May be called again with another card or null: the flag keeps the event handler from being
// registered twice, while the redraw happens on each call.
void EquipRegion::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    card_ = std::move(card);
    if (!listening_) {
        listening_ = true;
        EventDrive::registerEvent(EquipManager::UPDATE_EQUIP, EventHandler(this, &EquipRegion::onUpdate));
    }
    redraw();
}

// Pieces fill the places from the left in the order of the manager's list, so a place's index is
// also the piece's index there. With no card or no manager the empty local list is used, and the
// places are drawn without pieces.
void EquipRegion::redraw() {
    auto& gm = GameManager::getInstance();
    const EquipManager::Pieces none;
    const auto& worn = card_ && gm.equipManager ? gm.equipManager->getPlayerEquipsById(card_->id) : none;
    auto player = card_ ? card_->player() : nullptr;
    const int open = card_ ? PlayerConfigCofobj::getEquipOpenGridByQuality(card_->quality()) : 0;
    for (int i = 0; i < 4; ++i) {
        auto& p = *places_[static_cast<std::size_t>(i)];
        // Deselects before the piece is replaced, so that a highlight is not carried over to a
        // different piece.
        p.setSelected(false);
        const int status = EquipRules::placeStatus(i, open, static_cast<int>(worn.size()), player ? player->type : 0);
        auto piece = i < static_cast<int>(worn.size()) ? worn[static_cast<std::size_t>(i)] : nullptr;
        p.setPiece(piece);
        EquipPlaces::drawWorn(p.grid(), piece.get(), status, card_ ? card_->playerId : 0);
        p.setTips(piece.get());
    }
}

// With the default null, no place matches the exception and the whole row is deselected.
void EquipRegion::unSelectAll(const EquipGridItem* except) {
    for (auto& p : places_)
        if (p.get() != except) p->setSelected(false);
}

void EquipRegion::onUpdate(const EventPayload&) {
    redraw();
}

// Tells a tap from a drag. Positions are divided by the stage scale, so the limit of 20 is in
// stage units: at scale 2, a finger that moved 30 pixels has gone 15 units and clicks, while one
// that moved 40 has gone exactly 20 and does not. Both axes must stay under the limit.
void EquipRegion::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    auto* place = dynamic_cast<EquipGridItem*>(event.currentTarget());
    if (!te || !place) return;
    if (const Touch* t = te->getTouch(*place, TouchPhase::Began)) {
        downX_ = t->globalX / Core::scale;
        downY_ = t->globalY / Core::scale;
        return;
    }
    const Touch* t = te->getTouch(*place, TouchPhase::Ended);
    if (!t) return;
    if (std::abs(t->globalX / Core::scale - downX_) < 20 && std::abs(t->globalY / Core::scale - downY_) < 20)
        click_(*place);
}

// Must name the same object and method as the registration in setTeamPlayer, or the event would
// still reach a disposed region.
void EquipRegion::onDispose() {
    EventDrive::removeEvent(EquipManager::UPDATE_EQUIP, EventHandler(this, &EquipRegion::onUpdate));
    listening_ = false;
    BaseSprint::onDispose();
}

}  // namespace equipChange

void EquipChangeView::show(const Card& teamPlayer, int curViewId) {
    showById(teamPlayer ? teamPlayer->id : 0, curViewId);
}

// Both statics are written before openView, since the view takes no arguments and reads them
// itself. If the card is not found they keep their former values and the player list opens.
void EquipChangeView::showById(int cardId, int curViewId) {
    auto& gm = GameManager::getInstance();
    if (!cardById(cardId)) {
        EquipListView::show();
        return;
    }
    _teamPlayer = cardId;
    _LastViewId = curViewId;
    if (gm.viewManager) gm.viewManager->openView(UIType::EQUIP_CHANGE_VIEW);
}

// The bag is taken by value, so sorting does not disturb the caller's list. Its entries must not
// be null, as the comparison dereferences them. The stable sort keeps the bag's order within the
// exclusive pieces and within the rest.
std::vector<EquipGridItem::Cell> EquipChangeView::cellsOf(int storageSize,
                                                          std::vector<std::shared_ptr<UserEquipment>> bag,
                                                          const Card& card) {
    std::stable_sort(bag.begin(), bag.end(), [](const auto& a, const auto& b) {
        return (a->exclusivePlayerId != 0) > (b->exclusivePlayerId != 0);
    });
    // Rounded to whole pages, so the last page has no gaps. If a storageSize of 20 yields two
    // pages, there are 24 cells: 0 to 19 open, 20 to 23 locked. Cells past the end of the bag keep
    // a null piece.
    const int count = EquipRules::storagePages(storageSize, PAGE_COUNT) * PAGE_COUNT;
    std::vector<EquipGridItem::Cell> cells(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        auto& c = cells[static_cast<std::size_t>(k)];
        c.status = k < storageSize ? EquipGrid::OPEN : EquipGrid::LOCKED;
        c.teamPlayer = card;
        if (k < static_cast<int>(bag.size())) c.itemData = bag[static_cast<std::size_t>(k)];
    }
    return cells;
}

EquipChangeView::EquipChangeView() : BaseView(UIType::EQUIP_CHANGE_VIEW) {
    setName("equipChange");
    addAtlas("equipBaseSource");
    addAtlas("newPlayerInfos");
    addAtlas("equipChange");
    addAtlas("playerEquipList");
    isDestroyAts = true;
}

// Runs with a null card too, leaving the name and portrait blank. The widgets must all exist
// before the final redraw, which uses the grid and the strength texts without checking them.
void EquipChangeView::initView() {
    card_ = cardById(_teamPlayer);
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    UiFactory::creatImage(this, 120, 30, UiFactory::texture("equipChangeHeadBg"), false, 360, 170);
    portrait_ = ImageL::getInstance();
    portrait_->setPosition(136, 44);
    portrait_->setShownSize(120, 120);
    addChild(portrait_);
    auto player = card_ ? card_->player() : nullptr;
    // The header's portrait is the footballer's own: his catalogue id names it.
    if (card_) portrait_->updateTextureByUrl(PictureName::url(PictureName::portrait(card_->playerId)));
    UiFactory::creatImage(this, 130, 160, UiFactory::texture("playerEquipListMask"), false, 140, 32);
    UiFactory::creatTextField(this, 130, 160, 140, 32, card_ ? card_->name() : "", 22, 0xFFFFFF, true, "center")
        ->setAutoScale(true);
    auto pos = PosIcon::create();
    pos->setPosition(276, 44);
    pos->setScale(0.8);
    if (card_) pos->setPosAndColor(player ? player->position : card_->position, card_->color());
    addChild(pos);
    UiFactory::creatTextField(this, 276, 104, 180, 30,
                              card_ ? LanguageBag::getQualityStr(card_->quality()) +
                                          LanguageBag::getPostionStr(player ? player->position : card_->position, false)
                                    : "",
                              22, 0xDFE8F5, true);
    strength_ = UiFactory::creatTextField(this, 272, 140, 150, 32, "", 20, 0xDFE8F5, true);
    bonus_ = UiFactory::creatTextField(this, 400, 140, 90, 32, "", 20, 0x4CE07A, true);

    region_ = equipChange::EquipRegion::create(Callback<EquipGridItem&>(this, &EquipChangeView::onPlace));
    region_->setName("places");
    region_->setPosition(kPlacesX, kPlacesY);
    // The row runs from beside the header to the right edge of what shows of the stage, which a squarer
    // window brings in over the last place.
    region_->fitWidth(Core::rightEdge(Core::maxWidth - kEdgeMargin) - kPlacesX);
    addChild(region_);
    region_->setTeamPlayer(card_);

    // The arrows turn the storage's pages as a swipe across the grid does.
    for (bool next : {false, true}) {
        auto arrow = UiFactory::creatButton(this, next ? kGridX + 6 * 124 + 4 : kGridX - 64, kGridY + 90,
                                            UiFactory::texture(next ? "equipPageArrowR" : "equipPageArrowL"),
                                            Callback<const Value&>::bind(this, [this, next](const Value&) {
                                                if (grid_) grid_->turnPage(next);
                                            }));
        arrow->setName(next ? "storage.next" : "storage.prev");
    }
    // 744 by 248 is six columns by two rows of 124, which makes the 12 cells of PAGE_COUNT; change
    // these together. The slots are 114 wide, leaving 10 between neighbours.
    grid_ = PageListSprint::create<EquipGridItem>(744, 248, 124, 124, PAGE_COUNT, 2, 1,
                                                  Callback<>(this, &EquipChangeView::onPage));
    grid_->setName("storage");
    grid_->setPosition(kGridX, kGridY);
    grid_->addClickFunction<EquipGridItem>(Callback<DisplayObject&>(this, &EquipChangeView::onCell));
    addChild(grid_);
    // 372 is half the grid's width of 744, which puts the dots' x at the grid's middle.
    dots_ = PageSelecter::create(nullptr, UiFactory::texture("pageSelecterSelect"),
                                 UiFactory::texture("pageSelecterUnselect"), *this, kGridY + 238, kGridX + 372);

    auto back = UiFactory::creatButton(this, 190, 500, UiFactory::texture("equipChangeCancelBtn"),
                                       Callback<const Value&>(this, &EquipChangeView::onBack), {}, Value(0));
    back->setName("back");
    auto up = UiFactory::creatButton(this, 450, 498, UiFactory::texture("equipChangeLevelBtn"),
                                     Callback<const Value&>(this, &EquipChangeView::onUpgrade), {}, Value(1));
    up->setName("upgrade");
    auto make = UiFactory::creatButton(
        this, 730, 500, UiFactory::texture("equipChangeMakeBtn"),
        Callback<const Value&>::bind(this, [](const Value&) { EquipMakeView::open(UIType::EQUIP_CHANGE_VIEW); }), {},
        Value(2));
    make->setName("making");

    // Registered only after the widgets are built, because both handlers redraw them. close()
    // removes the same two.
    EventDrive::registerEvent(EquipManager::UPDATE_EQUIP, EventHandler(this, &EquipChangeView::onEquip));
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAMSTAT, EventHandler(this, &EquipChangeView::onTeamStat));
    page_ = 1;
    redraw();
    if (gm.equipManager && gm.equipManager->getBagEquip().empty() && gm.playerManager->team->grade == 13 &&
        gm.guideManager) {
        gm.guideManager->setCurrentStep(kUpgradeGroup);
        gm.guideManager->setCurrentStep(kWearGroup);
    }
}

// Drops both choices, since after an update the chosen piece may have changed sides. pendingWear_
// is deliberately left alone: an update can arrive before the reply that onWorn needs it for.
void EquipChangeView::redraw() {
    chosenWorn_.reset();
    chosenStored_.reset();
    if (region_) region_->unSelectAll();
    drawGrid();
    drawStrength();
}

void EquipChangeView::drawStrength() {
    if (!card_) return;
    const auto s = EquipRules::strengthOf(*card_);
    strength_->setText("球员实力 " + std::to_string(s.base));
    bonus_->setText(s.worn ? "+" + std::to_string(s.bonus) : "");
    // The bonus follows the measured width of the strength text, so it must be placed after that
    // text is set.
    bonus_->setX(strength_->x() + strength_->textWidth() + 4);
}

// Asks for the page last shown, so wearing a piece does not throw the player back to the first
// page, then takes over the page the list actually settled on.
void EquipChangeView::drawGrid() {
    const int size = gm.playerManager->teamStat->storageSize;
    auto cells = cellsOf(size, gm.equipManager ? gm.equipManager->getBagEquip() : EquipManager::Pieces{}, card_);
    PageListSprint::Data data;
    for (auto& c : cells) data.emplace_back(std::move(c));
    grid_->updateDatas(std::move(data), page_);
    page_ = grid_->currentPage();
    onPage();
}

// The checks let the list's callback run before initView has assigned the grid or the dots.
void EquipChangeView::onPage() {
    if (!grid_) return;
    page_ = grid_->currentPage();
    if (dots_) dots_->reflesh(grid_->currentPage(), grid_->maxPage());
}

// Toggles the cell, then either remembers its piece or, when a worn piece is already chosen, takes
// that one off. Together with onPlace it keeps at most one of chosenWorn_ and chosenStored_ set,
// as each is stored only while the other is empty.
void EquipChangeView::onCell(DisplayObject& target) {
    auto* cell = dynamic_cast<EquipGridItem*>(&target);
    if (!cell) return;
    const bool was = cell->isSelected();
    cell->setSelected(!was);
    // Unchoosing a piece forgets it at once: the next tap on a place must not wear a piece the player has
    // just put back, which waiting for the next redraw would do.
    if (was && cell->piece() == chosenStored_) chosenStored_.reset();
    if (!chosenWorn_) {
        // False when the tap unchose the cell or when it was locked or empty, and then there is
        // nothing to remember.
        if (cell->isSelected()) {
            for (const auto& other : grid_->getItemList()) {
                auto* o = dynamic_cast<EquipGridItem*>(other.get());
                if (o && o != cell) o->setSelected(false);
            }
            chosenStored_ = cell->piece();
        }
    } else if (card_ && gm.equipManager) {
        gm.equipManager->wearOrOffEquip(card_->id, *chosenWorn_, false);
    }
    if (cell->piece() && gm.guideManager) gm.guideManager->nextGuide(kUpgradeGroup);
}

// Mirror of onCell: without a chosen storage piece the tap chooses the worn one, otherwise it
// wears the stored piece. The tapped place's index is not sent, so the piece shows up wherever the
// manager's list puts it, not necessarily under the finger.
void EquipChangeView::onPlace(EquipGridItem& place) {
    if (gm.guideManager) {
        gm.guideManager->setCurrentStep(kWearGroup);
        gm.guideManager->nextGuide(kWearGroup);
    }
    const bool was = place.isSelected();
    place.setSelected(!was);
    // Likewise a worn piece unchosen is not taken off by the next tap on a cell.
    if (was && place.piece() == chosenWorn_) chosenWorn_.reset();
    if (!chosenStored_) {
        if (place.isSelected()) {
            region_->unSelectAll(&place);
            chosenWorn_ = place.piece();
        }
        return;
    }
    if (!card_ || !gm.equipManager) return;
    // Set before the request, because chosenStored_ is cleared below and the reply still has to
    // know which piece was worn.
    pendingWear_ = chosenStored_;
    gm.equipManager->wearOrOffEquip(card_->id, *chosenStored_, true,
                                    EquipManager::Reply(Callback<const Value&>(this, &EquipChangeView::onWorn)));
    chosenStored_.reset();
    region_->unSelectAll();
    for (const auto& c : grid_->getItemList()) {
        auto* cell = dynamic_cast<EquipGridItem*>(c.get());
        if (cell) cell->setSelected(false);
    }
}

// Compares the footballer's catalogue id, playerId, not the card's own id. A piece exclusive to
// footballer 501 worn by a card with playerId 742 brings the notice; a general piece, with
// exclusivePlayerId 0, does not.
void EquipChangeView::onWorn(const Value&) {
    if (pendingWear_ && card_ && pendingWear_->exclusivePlayerId != 0 &&
        pendingWear_->exclusivePlayerId != card_->playerId)
        UpClew::addClew("装备非球员专属，属性加成有所折损。");
    pendingWear_.reset();
}

// The details view needs both a card and its manager; lacking either, control falls through to the
// player list. NO_RETURN and unrecognised view ids end there as well.
void EquipChangeView::onBack(const Value&) {
    if (_LastViewId == kDetailsView && card_ && gm.newPlayerInfoManager) {
        gm.newPlayerInfoManager->showNewPlayerDetailsView(card_);
        return;
    }
    if (_LastViewId == UIType::EQUIP_LIST_VIEW) {
        EquipListView::show(card_);
        return;
    }
    if (gm.viewManager) gm.viewManager->openView(UIType::EQUIP_LIST_VIEW);
}

// A highlighted storage cell takes precedence over the chosen worn piece, which serves only when
// no cell is selected.
void EquipChangeView::onUpgrade(const Value&) {
    std::shared_ptr<UserEquipment> piece;
    for (const auto& c : grid_->getItemList()) {
        auto* cell = dynamic_cast<EquipGridItem*>(c.get());
        if (cell && cell->isSelected()) piece = cell->piece();
    }
    if (!piece) piece = chosenWorn_;
    if (!piece) {
        Alert::show("请先选择一个需要升级的装备");
        return;
    }
    EquipUpgradeView::show(piece, card_);
}

void EquipChangeView::onEquip(const EventPayload&) {
    redraw();
}

// The storage size comes from the team statistics, so this redraw is what turns a newly bought
// cell from locked to open.
void EquipChangeView::onTeamStat(const EventPayload&) {
    redraw();
}

// Handlers go first, so that no event redraws the view once the base class has closed it.
void EquipChangeView::close() {
    EventDrive::removeEvent(EquipManager::UPDATE_EQUIP, EventHandler(this, &EquipChangeView::onEquip));
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAMSTAT, EventHandler(this, &EquipChangeView::onTeamStat));
    BaseView::close();
}

}  // namespace dugout
