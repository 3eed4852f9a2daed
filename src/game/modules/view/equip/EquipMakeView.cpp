/*
 * Builds the equipment-making screen and keeps it in step with the managers. initView lays out the
 * suppliers, the bag's slots and the buttons, registers for three events and makes the first draw.
 * A tap on a supplier only passes its number to equipManager; the screen changes when
 * UPDATE_EQUIP, UPDATE_TEAMSTAT or UPDATE_TEAM arrives, or when a sell or collect call is
 * answered. The slots hold the items last drawn, and the sell and collect checks read these
 * instead of the manager's list. close undoes the registrations and empties the slots.
 */
#include "game/modules/view/equip/EquipMakeView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/com/BaseItem.h"
#include "game/modules/view/equip/EquipRules.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {

// Text ids, turned into words by LanguageBag.
constexpr std::int64_t kTitle = 102453, kSellAll = 102455, kCollectAll = 102456, kFreeLabel = 102457,
                       kCoinLabel = 102458, kCouponLabel = 102459, kNoJunk = 102450, kStorageFull = 102451,
                       kNothingToCollect = 102452;
// Plates 66 high at a pitch of 88 leave a gap of 22 between them, where the connecting image goes.
constexpr double kChainX = 826, kChainTop = 102, kChainPitch = 88, kPlateW = 180, kPlateH = 66;

// Where the chain of suppliers starts: in a window that cuts the stage's sides the chat button comes in onto
// the chain's foot, so the chain rises until its last plate ends above the button.
double chainY() {
    // The plates' right edge is 826 + 180 = 1006; a chat button starting there or further right
    // never meets them. Otherwise the last plate's foot, 4 * 88 + 66 = 418 below the chain's top,
    // must stay above the button: with aboveSpeaker at 500 the chain starts at 82, and from 520 up
    // it keeps its usual 102.
    if (kChainX + kPlateW <= Game::leftOfSpeaker(0)) return kChainTop;
    return std::min(kChainTop, Game::aboveSpeaker() - 4 * kChainPitch - kPlateH);
}
constexpr double kBagX = 128, kBagY = 188, kBagPitch = 94;
const char* const kSupplierNames[] = {"一级供应商", "二级供应商", "三级供应商", "四级供应商", "五级供应商"};
constexpr int kSellButton = 12, kCollectButton = 13, kListButton = 1, kBackButton = 2;

std::string words(std::int64_t id) {
    return LanguageBag::getWords(id);
}

}  // namespace

void EquipMakeView::open(int lasViewId) {
    // Stored before the view opens and kept until close sets it back to 0, so it serves one visit
    // only.
    _currViewId = lasViewId;
    auto& gm = GameManager::getInstance();
    if (gm.viewManager) gm.viewManager->openView(UIType::EQUIP_MAKE);
}

EquipMakeView::EquipMakeView() : BaseView(UIType::EQUIP_MAKE) {
    setName("equipMake");
    addAtlas("equipMakeResource");
    isDestroyAts = true;
}

void EquipMakeView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    UiFactory::creatImage(this, 368, 6, UiFactory::texture("PlayerGainEquipUp"), false, 400, 64);
    UiFactory::creatTextField(this, 368, 14, 400, 48, words(kTitle), 34, 0xFFFFFF, true, "center");
    // The sentence along the top, its second and fourth pieces lit.
    double x = 128;
    const std::pair<const char*, bool> pieces[] = {
        {"点击", false}, {"已开启", true}, {"的供应商，就可以获得球员", false}, {"需要的的装备", true}};
    // Each piece starts where the measured width of the one before it ends, plus 2, so the pieces
    // must be created in reading order.
    for (const auto& [text, lit] : pieces) {
        auto t = UiFactory::creatTextField(this, x, 82, 400, 32, text, 24, lit ? 0xFFD34D : 0xDFE8F5, true);
        x += t->textWidth() + 2;
    }

    for (int i = 0; i < 5; ++i) {
        const double y = chainY() + i * kChainPitch;
        UiFactory::creatImage(this, kChainX, y, UiFactory::texture("eqyuoMRimg_" + std::to_string(6 + i)));
        // Kept in plates_ because drawSuppliers hides the fourth name while the special supplier
        // stands over it.
        plates_[static_cast<std::size_t>(i)] =
            UiFactory::creatTextField(this, kChainX, y + 16, 180, 36, kSupplierNames[i], 26, 0x7F93B3, true, "center");
        if (i < 4) UiFactory::creatImage(this, kChainX + 70, y + 64, UiFactory::texture("eqyuoMRimg_11"));
        // The button is created after the plate and at the same place, so it covers the plate when
        // visible. Its value is the supplier's number, 1 to 5, which onMake receives, while the
        // array index is one less, as supplier() expects.
        auto b = UiFactory::creatButton(this, kChainX, y, UiFactory::texture("eqyuoMRimg_" + std::to_string(1 + i)),
                                        Callback<const Value&>(this, &EquipMakeView::onMake), {}, Value(i + 1));
        b->setName("supplier" + std::to_string(i + 1));
        suppliers_[static_cast<std::size_t>(i)] = b;
    }
    // Shares onMake with the chain and differs only in the number it carries. It needs the same
    // chainY() as the plates, or it would miss the fourth one when the chain is raised.
    special_ = UiFactory::creatButton(this, kChainX, chainY() + 3 * kChainPitch, UiFactory::texture("eqyuoMRimg_9"),
                                      Callback<const Value&>(this, &EquipMakeView::onMake), "特殊供应商",
                                      Value(EquipManager::SPECIAL_SUPPLIER), 0xFFFFFF, 28);
    special_->setName("special");
    marker_ = UiFactory::creatImage(this, kChainX - 44, chainY(), UiFactory::texture("eqyuoMRimg_13"));

    UiFactory::creatImage(this, kBagX - 16, 136, UiFactory::texture("equipMakeBagBg"), false, 690, 326);
    const std::pair<std::int64_t, std::shared_ptr<TextField>*> labels[] = {
        {kFreeLabel, &free_}, {kCoinLabel, &coins_}, {kCouponLabel, &coupons_}};
    double lx = kBagX;
    // Each amount's field is created empty right after its measured label and stored through the
    // member's address; drawMoney and drawSuppliers fill the texts in later.
    for (const auto& [id, field] : labels) {
        auto l = UiFactory::creatTextField(this, lx, 144, 110, 32, words(id), 24, 0x9FB3CC, true);
        *field = UiFactory::creatTextField(this, lx + l->textWidth() + 8, 144, 130, 32, "", 24, 0xFFD34D, true);
        lx += 220;
    }
    for (int i = 0; i < SLOT_COUNT; ++i) {
        // Three rows of seven: slot 8 is column 1 of row 1, at x = 128 + 94 = 222 and y = 188 + 90
        // = 278.
        const double sx = kBagX + (i % 7) * kBagPitch, sy = kBagY + (i / 7) * 90.0;
        UiFactory::creatImage(this, sx, sy, UiFactory::texture("equipMakeSlot"), false, 84, 84);
        auto item = BaseItem::create();
        item->setPosition(sx + 7, sy + 7);
        item->setScale(0.7);
        item->showLevel(true);
        item->setName("slot." + std::to_string(i));
        addChild(item);
        slots_[static_cast<std::size_t>(i)] = item;
    }
    auto sell = UiFactory::creatButton(this, 300, 474, UiFactory::texture("equipMakeSellBtn"),
                                       Callback<const Value&>(this, &EquipMakeView::onSellAll), words(kSellAll),
                                       Value(kSellButton), 0xFFFFFF, 28);
    sell->setName("sellAll");
    auto collect = UiFactory::creatButton(this, 556, 474, UiFactory::texture("equipMakeCollectBtn"),
                                          Callback<const Value&>(this, &EquipMakeView::onCollectAll),
                                          words(kCollectAll), Value(kCollectButton), 0xFFFFFF, 28);
    collect->setName("collectAll");

    auto back =
        UiFactory::creatButton(this, Core::leftEdge(20), 556, UiFactory::texture("funBtn_back"),
                               Callback<const Value&>::bind(this,
                                                            [this](const Value&) {
                                                                // The guide's step is set before the view changes.
                                                                // With _currViewId at 0 there is nowhere to return
                                                                // to and the button opens nothing.
                                                                if (gm.guideManager)
                                                                    gm.guideManager->setCurrentStep(GUIDE_GROUP);
                                                                if (_currViewId != 0 && gm.viewManager)
                                                                    gm.viewManager->openView(_currViewId);
                                                            }),
                               {}, Value(kBackButton));
    back->setName("back");
    // The player-list button and the note beside it keep to the back button's left edge, which a squarer
    // window moves in.
    auto list =
        UiFactory::creatButton(this, Core::leftEdge(140), 540, UiFactory::texture("changeEquipBtnUp"),
                               Callback<const Value&>::bind(this,
                                                            [this](const Value&) {
                                                                if (gm.guideManager)
                                                                    gm.guideManager->setCurrentStep(GUIDE_GROUP);
                                                                if (gm.viewManager)
                                                                    gm.viewManager->openView(UIType::EQUIP_LIST_VIEW);
                                                            }),
                               {}, Value(kListButton));
    list->setName("playerList");
    UiFactory::creatTextField(this, Core::leftEdge(330), 566, 480, 28, "一键收获的装备会自动保存到装备格中", 20,
                              0x9FB3CC);
    UiFactory::creatTextField(this, Core::leftEdge(330), 596, 480, 28, "一键卖出只会卖出没用的物品，不会卖出装备", 20,
                              0x9FB3CC);

    // Marks this page as the current one for flyManager; close blanks it again.
    if (gm.flyManager) gm.flyManager->currPage = FlyManager::EQUIP_MAKE_PAGE;
    // Every registration here has its removal in close, with the same event and method; a new one
    // needs both.
    EventDrive::registerEvent(EquipManager::UPDATE_EQUIP, EventHandler(this, &EquipMakeView::onEquip));
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAMSTAT, EventHandler(this, &EquipMakeView::onTeamStat));
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &EquipMakeView::onTeam));
    // Events report only later changes, so the present state has to be drawn once by hand. Until
    // drawSuppliers runs, no choice has been made among the five supplier buttons.
    drawBag();
    drawSuppliers();
}

void EquipMakeView::drawBag() {
    // Without an equipManager the list is empty and all the slots are cleared.
    const auto pieces = gm.equipManager ? gm.equipManager->getMakeBagEquip() : EquipManager::Pieces{};
    // Runs over the slots, not the pieces: slots past the end of the list are cleared so that sold
    // or collected items vanish, and pieces beyond the 21st are not drawn.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        auto& s = *slots_[static_cast<std::size_t>(i)];
        if (i < static_cast<int>(pieces.size())) {
            const auto& p = pieces[static_cast<std::size_t>(i)];
            s.setItemData(static_cast<const ItemData&>(*p), p->exclusivePlayerId);
        } else {
            s.clear();
        }
    }
}

void EquipMakeView::drawSuppliers() {
    // Needs playerManager with its teamStat and team in place, as there is no fallback for them
    // here.
    const auto& stat = *gm.playerManager->teamStat;
    // The state's highest set bit gives the current supplier: state 4 gives 3, so only the third
    // button shows and the marker goes to chainY() + 2 * 88 + 12. State 32 gives 6, which matches
    // no plate, so every button and the marker are hidden.
    const int n = EquipRules::supplierOf(stat.equipProviderState);
    for (int i = 1; i <= 5; ++i) supplier(i).setVisible(i == n);
    if (n >= 1 && n <= 5) {
        marker_->setVisible(true);
        marker_->setY(chainY() + (n - 1) * kChainPitch + 12);
    } else {
        marker_->setVisible(false);
    }
    special_->setVisible(n < 4);
    // The special supplier stands on the fourth plate; its name covers the plate's own.
    plates_[3]->setVisible(n >= 4);
    drawMoney();
    // Shows the free makings left, not those used.
    free_->setText(std::to_string(TeamStat::MAX_FREE_MAKEEQUIP_COUNT - stat.freeAttainEquip));
}

// Kept apart from drawSuppliers so that a change of the team alone refreshes the two amounts
// without touching the chain.
void EquipMakeView::drawMoney() {
    coins_->setText(std::to_string(gm.playerManager->team->fp));
    coupons_->setText(std::to_string(gm.playerManager->team->fk));
}

// Nothing is redrawn here; a made piece reaches the bag through onEquip.
void EquipMakeView::onMake(const Value& id) {
    if (gm.equipManager) gm.equipManager->makEquip(id.asInt());
}

void EquipMakeView::onSellAll(const Value&) {
    // Only items of TYPE_OTHER count as junk. When the slots show none, the player gets a message
    // and no request is sent.
    bool junk = false;
    for (const auto& s : slots_)
        if (s->itemData() && s->itemData()->type == UserEquipment::TYPE_OTHER) junk = true;
    if (!junk) {
        UpClew::addClew(words(kNoJunk));
        return;
    }
    if (gm.equipManager && gm.equipManager->ports.send)
        gm.equipManager->ports.send("EquipmentService.saleAll", Value::object(),
                                    EquipManager::Reply(Callback<const Value&>(this, &EquipMakeView::onBagReply)), {});
}

void EquipMakeView::onCollectAll(const Value&) {
    // The reverse of the test in onSellAll: at least one slot must hold something other than
    // TYPE_OTHER.
    bool equipment = false;
    for (const auto& s : slots_)
        if (s->itemData() && s->itemData()->type != UserEquipment::TYPE_OTHER) equipment = true;
    if (!equipment) {
        UpClew::addClew(words(kNothingToCollect));
        return;
    }
    // A missing equipManager ends here too, with the storage-full message, which is why the code
    // below can use the pointer without testing it again.
    if (!gm.equipManager || !gm.equipManager->judgeBagNull(1, false)) {
        UpClew::addClew(words(kStorageFull));
        return;
    }
    // The guide moves on only after both refusals have been passed, and before the request goes
    // out.
    if (gm.guideManager) gm.guideManager->nextGuide(GUIDE_GROUP);
    if (gm.equipManager->ports.send)
        gm.equipManager->ports.send("EquipmentService.attainAll", Value::object(),
                                    EquipManager::Reply(Callback<const Value&>(this, &EquipMakeView::onBagReply)), {});
}

// Serves both selling and collecting. The reply's content is not read; the bag is drawn again from
// equipManager's list.
void EquipMakeView::onBagReply(const Value&) {
    drawBag();
}

void EquipMakeView::onEquip(const EventPayload& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // Such a payload, or an empty piece pointer, leads to a full redraw.
    const auto* piece = std::any_cast<std::shared_ptr<UserEquipment>>(&payload);
    if (!piece || !*piece) return drawBag();
    const auto& p = **piece;
    // The guide advances for any real equipment in STATE_CACHE_ING, whatever its updateType, so
    // this test comes before the one that returns early.
    if (p.type != UserEquipment::TYPE_OTHER && p.state == UserEquipment::STATE_CACHE_ING && gm.guideManager)
        gm.guideManager->nextGuide(GUIDE_GROUP);
    // A piece reported with updateType 1 goes into the first empty slot and leaves the others as
    // they are. If no slot is empty, the screen stays unchanged. Every other change redraws the
    // whole bag.
    if (p.state == UserEquipment::STATE_CACHE_ING && p.updateType == 1) {
        for (auto& s : slots_) {
            if (s->itemData()) continue;
            s->setItemData(static_cast<const ItemData&>(p), p.exclusivePlayerId);
            return;
        }
        return;
    }
    drawBag();
}

// Redraws the suppliers, the free count and, through drawMoney, the amounts.
void EquipMakeView::onTeamStat(const EventPayload&) {
    drawSuppliers();
}

void EquipMakeView::onTeam(const EventPayload&) {
    drawMoney();
}

void EquipMakeView::close() {
    if (gm.flyManager) gm.flyManager->currPage = "";
    _currViewId = 0;
    EventDrive::removeEvent(EquipManager::UPDATE_EQUIP, EventHandler(this, &EquipMakeView::onEquip));
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAMSTAT, EventHandler(this, &EquipMakeView::onTeamStat));
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &EquipMakeView::onTeam));
    // The null test covers a view closed before initView has filled the slots. They are emptied
    // before the base class does its own closing.
    for (auto& s : slots_)
        if (s) s->clear();
    BaseView::close();
}

}  // namespace dugout
