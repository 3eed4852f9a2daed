/*
 * Turns touches on the equipment bag and on a card's body slots into equipment manager calls, and
 * redraws both from the manager's lists. update() fills slots_ and pieces_ in parallel, so one
 * index names a slot and the piece drawn in it. A drag starts in onTouch for the panel's own
 * slots, or in onMoveEquip for a touch handed over by the page, which is then followed through the
 * stage; both paths end in drop(). The body slots get their height by a question and answer over
 * events. A second class builds a fixed sheet about the kinds of equipment.
 */
#include "game/modules/view/newPlayerInfos/PlayerEquipPanel.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/com/BaseItem.h"
#include "game/modules/view/com/EquipGrid.h"
#include "game/modules/view/equip/EquipRules.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/newPlayerInfos/CenterRegion.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/TextButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {
constexpr TextId kTitle{103250}, kMakeLink{50000030}, kBodyLocked{103251};
constexpr TextId kSheetTitle{50000035}, kRaises{50000036}, kAttributes{104913};
constexpr int kEquipLesson = 25;
constexpr double kAskDelay = 0.1;
constexpr double kFloatOffset = 50;  // the dragged icon stands up and left of the finger
constexpr double kMoveSlop = 30;
constexpr double kBagX = 10, kBagY = 58;
constexpr int kFirstBag = 4;

std::shared_ptr<Texture> art(std::string_view name) {
    return UiFactory::texture(name);
}
}  // namespace

std::shared_ptr<PlayerEquipPanel> PlayerEquipPanel::create() {
    auto p = std::make_shared<PlayerEquipPanel>();
    p->setName("equipPanel");
    p->build();
    // This listener lasts until onDispose, unlike those that activat() adds and removes.
    EventDrive::registerEvent(EquipCenterRegion::RETURN__EQUIP_GRIDE_Y, EventHandler(p, &PlayerEquipPanel::onAnswer));
    p->page_ = 1;
    return p;
}

void PlayerEquipPanel::build() {
    auto bg = UiFactory::creatImage(this, 0, 0, art("equipBagBg"), true, WIDTH, HEIGHT);
    bg->setName("equipPanel.bg");
    UiFactory::creatTextField(this, 14, 12, 140, 36, LanguageBag::getWords(kTitle), 28, 0xFFE27A, true);
    auto link =
        UiFactory::creatTextBtn(Callback<int>::bind(this,
                                                    [](int) {
                                                        auto& g = GameManager::getInstance();
                                                        if (g.viewManager) g.viewManager->openView(UIType::EQUIP_MAKE);
                                                    }),
                                this, 134, 18, 156, 28, LanguageBag::getWords(kMakeLink), 22, 0x7FD8FF, true, "right");
    link->setName("equipPanel.make");
    // Three cells to a row: i = 5 is column 2 of row 1, so it stands at x 200, y 153 and gets slot
    // index 9.
    for (int i = 0; i < PAGE_COUNT; ++i) {
        auto g = EquipGrid::create(art("equip_null_bg"), 0.7, "gridDeactiveIcon");
        g->index = kFirstBag + i;
        g->setPosition(kBagX + (i % 3) * BAG_PITCH, kBagY + (i / 3) * BAG_PITCH);
        g->setName("equipPanel.bag." + std::to_string(i));
        addChild(g);
        slots_[static_cast<std::size_t>(kFirstBag + i)] = g;
    }
    // The body slots lie over the page's own equipment slots, all but invisible: the page draws them.
    for (int j = 0; j < BODY_COUNT; ++j) {
        auto g = EquipGrid::create(art("equip_null_big_bg"), 0.9, "gridDeactiveIcon");
        g->index = j;
        // The slots stand at x 325, 441, 557 and 673, right of the 304 wide panel. Their y stays 0
        // until onAnswer sets it.
        g->setPosition(BODY_X + j * BODY_PITCH, 0);
        g->setAlpha(0.01);
        // Beyond the panel's face: the slot takes its own touches, over the page's slot beneath.
        UiFactory::creatQuad(g.get(), 0, 0, BODY_TARGET, BODY_TARGET, 1, 0x000000, true);
        g->setName("equipPanel.body." + std::to_string(j));
        addChild(g);
        slots_[static_cast<std::size_t>(j)] = g;
    }
    const double rowY = kBagY + 3 * BAG_PITCH + 8;
    auto prev = UiFactory::creatButton(this, 62, rowY, art("equipPageArrowL"),
                                       Callback<const Value&>::bind(this, [this](const Value&) { turnPage(-1); }));
    prev->setName("equipPanel.prev");
    auto next = UiFactory::creatButton(this, WIDTH - 62 - 40, rowY, art("equipPageArrowR"),
                                       Callback<const Value&>::bind(this, [this](const Value&) { turnPage(1); }));
    next->setName("equipPanel.next");
    pageText_ = UiFactory::creatTextField(this, 102, rowY + 10, 100, 36, "1/1", 26, 0xFFFFFF, true, "center");
    auto merge = UiFactory::creatButton(this, (WIDTH - 150) / 2, HEIGHT - 72, art("oneKeyCompoundEquip"),
                                        Callback<const Value&>::bind(this, [](const Value&) {
                                            auto& g = GameManager::getInstance();
                                            if (g.equipManager) g.equipManager->compositeAllEquip();
                                        }));
    merge->setName("equipPanel.merge");
    floating_ = BaseItem::create(false);
    // The icon travels with the finger and must not catch touches itself. It is on display only
    // during a drag.
    floating_->setTouchable(false);
    floating_->setName("equipPanel.floating");
    addEventListener(Event::kTouch, EventListener(this, &PlayerEquipPanel::onTouch));
}

// With 9 cells shown the result is 1 + 1 = 2 pages, with 10 it is 2 + 0 = 2, and with none it is 0
// + 1 = 1. The result of at least 1 matters to update(), whose clamp needs an upper bound no lower
// than 1.
int PlayerEquipPanel::getMaxPage(int storageSize) {
    const int cells = EquipRules::shownStorage(storageSize);
    return (cells + PAGE_COUNT - 1) / PAGE_COUNT + (cells % PAGE_COUNT == 0 ? 1 : 0);
}

// page_ may step past either end here, and update() pulls it back. From page 1 a step of -1 gives
// 0 and then 1 again, so the pages do not wrap around.
void PlayerEquipPanel::turnPage(int step) {
    page_ += step;
    update();
}

void PlayerEquipPanel::activat(bool value) {
    // Listeners change only when the state does, so a repeated true does not register them twice.
    if (value != active_) {
        active_ = value;
        // These handlers are made anew on each call. Removal therefore relies on the same object
        // and method being named, not on a stored handler.
        const EventHandler refresh(this, &PlayerEquipPanel::update);
        const EventHandler move(this, &PlayerEquipPanel::onMoveEquip);
        if (value) {
            EventDrive::registerEvent(EquipManager::UPDATE_EQUIP, refresh);
            EventDrive::registerEvent(PlayerManager::UPDATE_TEAMSTAT, refresh);
            EventDrive::registerEvent(EquipCenterRegion::MOVEEQUIP, move);
        } else {
            EventDrive::removeEvent(EquipManager::UPDATE_EQUIP, refresh);
            EventDrive::removeEvent(PlayerManager::UPDATE_TEAMSTAT, refresh);
            EventDrive::removeEvent(EquipCenterRegion::MOVEEQUIP, move);
            // Switching off in the middle of a drag abandons it: the icon goes away, the piece is
            // forgotten and the manager is not called.
            listenStage(false);
            floating_->removeFromParent();
            floating_->clear();
            dragged_.reset();
        }
    }
    update();
}

void PlayerEquipPanel::update(const EventPayload&) {
    auto& g = GameManager::getInstance();
    // Without a player manager the storage counts as 0, which draws the bag cells as locked.
    const int size = g.playerManager ? g.playerManager->teamStat->storageSize : 0;
    const int pages = getMaxPage(size);
    page_ = std::clamp(page_, 1, pages);
    pageText_->setText(std::to_string(page_) + "/" + std::to_string(pages));

    const EquipManager::Pieces bag = g.equipManager ? g.equipManager->getBagEquip() : EquipManager::Pieces{};
    for (int i = 0; i < PAGE_COUNT; ++i) {
        // On page 2, i = 4 is cell 9 + 4 = 13. With a storage size of 13 that cell is locked,
        // since the open ones are 0 to 12.
        const int cell = (page_ - 1) * PAGE_COUNT + i;
        const auto k = static_cast<std::size_t>(kFirstBag + i);
        auto& slot = *slots_[k];
        slot.setStatus(cell < size ? EquipGrid::OPEN : EquipGrid::LOCKED);
        // The piece depends on the bag list alone, not on the lock, so a piece past the storage
        // size would still be drawn.
        pieces_[k] = cell < static_cast<int>(bag.size()) ? bag[static_cast<std::size_t>(cell)] : nullptr;
        if (pieces_[k]) {
            slot.setItemData(*pieces_[k]);
            slot.changBg(art("equip_small_bg"));
        } else {
            slot.clear();
            slot.changBg(art("equip_null_bg"));
        }
    }

    // An empty list that outlives this call, for worn to refer to when there is no card or no
    // equipment manager.
    static const EquipManager::Pieces none;
    const auto& worn = card_ && g.equipManager ? g.equipManager->getPlayerEquipsById(card_->id) : none;
    const int open = card_ ? PlayerConfigCofobj::getEquipOpenGridByQuality(card_->quality()) : 0;
    for (int j = 0; j < BODY_COUNT; ++j) {
        const auto k = static_cast<std::size_t>(j);
        auto& slot = *slots_[k];
        const bool wearing = j < static_cast<int>(worn.size());
        // The lock is tested first. With two slots open and one piece worn, slot 0 is OPEN, slot 1
        // is EMPTY, and slots 2 and 3 are LOCKED. Bag cells do not use EMPTY; an unlocked one is
        // OPEN even with nothing in it.
        slot.setStatus(j >= open ? EquipGrid::LOCKED : wearing ? EquipGrid::OPEN : EquipGrid::EMPTY);
        pieces_[k] = wearing ? worn[k] : nullptr;
        if (wearing) {
            slot.setItemData(*worn[k]);
            slot.changBg(art("equip_big_bg"));
        } else {
            slot.clear();
            slot.changBg(art("equip_null_big_bg"));
        }
    }

    // Where the page's own slots stand is asked once the page has laid itself out.
    if (ask_) Juggler::main().remove(ask_.get());
    // Dropping the waiting question before making a new one means that a burst of refreshes asks
    // once, kAskDelay after the last of them.
    ask_.reset();
    if (!card_) return;
    ask_ = Juggler::main().delayCall(Callback<>::bind(this,
                                                      [this] {
                                                          ask_.reset();
                                                          // The card may have been replaced or cleared during
                                                          // the delay, so it is checked again and its id is
                                                          // read only now.
                                                          if (!card_) return;
                                                          Value ask = Value::object();
                                                          ask.set("id", card_->id);
                                                          EventDrive::doEvent(GET_EQUIP_GRIDE_Y, ask);
                                                      }),
                                     kAskDelay);
}

// The answer is broadcast, so one for another card's id is ignored, as is a payload of another
// type. Only the height is taken from the point, after conversion to panel coordinates; x was
// fixed in build().
void PlayerEquipPanel::onAnswer(const EventPayload& payload) {
    const Value* answer = std::any_cast<Value>(&payload);
    if (!card_ || !answer || (*answer)["id"].asInt() != card_->id) return;
    const Value& at = (*answer)["globalPoint"];
    const Point local = globalToLocal({at["x"].asNumber(), at["y"].asNumber()});
    for (int j = 0; j < BODY_COUNT; ++j) slots_[static_cast<std::size_t>(j)]->setY(local.y);
}

// The squares include their left and top edges but not their right and bottom ones, so
// neighbouring bag cells do not both claim a point: x = 105 belongs to the second column. The body
// squares are 110 wide at a pitch of 116, which leaves gaps of 6 that hit nothing.
int PlayerEquipPanel::getTarget(Point p) const {
    auto inside = [&p](const EquipGrid& g, double side) {
        return p.x >= g.x() && p.x < g.x() + side && p.y >= g.y() && p.y < g.y() + side;
    };
    for (int i = kFirstBag; i < kFirstBag + PAGE_COUNT; ++i)
        if (inside(*slots_[static_cast<std::size_t>(i)], BAG_TARGET)) return i;
    for (int j = 0; j < BODY_COUNT; ++j)
        if (inside(*slots_[static_cast<std::size_t>(j)], BODY_TARGET)) return j;
    return -1;
}

// Gives the piece as last drawn by update(), or null for an empty slot or for the -1 that
// getTarget returns on a miss.
EquipManager::Piece PlayerEquipPanel::pieceAt(int index) const {
    return index < 0 ? nullptr : pieces_[static_cast<std::size_t>(index)];
}

// Finds the manager's own piece by the id on the icon, first among the card's worn equipment and
// then in the user's list. Null means the icon is empty or its piece is no longer in either list.
EquipManager::Piece PlayerEquipPanel::pieceOf(const BaseItem& item) const {
    const auto& data = item.itemData();
    auto& g = GameManager::getInstance();
    if (!data || !g.equipManager) return nullptr;
    if (card_)
        for (const auto& piece : g.equipManager->getPlayerEquipsById(card_->id))
            if (piece->id == data->id) return piece;
    for (const auto& piece : g.equipManager->userEquipmentList)
        if (piece->id == data->id) return piece;
    return nullptr;
}

// Any earlier listener is removed first, so repeated calls leave at most one. The stage is
// remembered because stage() may no longer return it once the panel is off display, and the
// removal has to reach the same object.
void PlayerEquipPanel::listenStage(bool on) {
    if (stage_) {
        stage_->removeEventListener(Event::kTouch, EventListener(this, &PlayerEquipPanel::onStageTouch));
        stage_ = nullptr;
    }
    if (on && (stage_ = stage()))
        stage_->addEventListener(Event::kTouch, EventListener(this, &PlayerEquipPanel::onStageTouch));
}

bool PlayerEquipPanel::startDrag(const Touch& touch) {
    auto target = touch.target.lock();
    // Climbs from the touched object through its parents. The first item met settles the matter:
    // if it holds no known piece, the search ends without a drag.
    for (DisplayObject* o = target.get(); o; o = o->parent().get()) {
        // An icon, or a body slot's touch face over its icon.
        auto* item = dynamic_cast<BaseItem*>(o);
        if (auto* grid = dynamic_cast<EquipGrid*>(o)) item = &grid->item();
        if (!item) continue;
        auto piece = pieceOf(*item);
        if (!piece) return false;
        dragged_ = piece;
        floating_->setItemData(*piece, piece->exclusivePlayerId);
        // On the game's root the icon can leave the panel, and it is drawn over the children
        // already there.
        if (auto* root = Game::instance()) root->addChild(floating_);
        follow(touch);
        return true;
    }
    return false;
}

void PlayerEquipPanel::follow(const Touch& touch) {
    if (!floating_->parent()) return;
    const Point p = touch.location(*floating_->parent());
    floating_->setPosition(p.x - kFloatOffset, p.y - kFloatOffset);
}

void PlayerEquipPanel::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    const Touch* t = te ? te->getTouch(*this) : nullptr;
    if (!t || !active_) return;
    // Reached only while active, so an inactive panel lets the touch travel on to its parents.
    event.stopPropagation();
    // The calls below can set off events that release the panel; this reference keeps it alive
    // until the handler returns.
    auto keep = sharedFrom(this);
    // Dividing by the scale turns screen pixels into design units: at a scale of 2, 60 pixels are
    // 30 units.
    const Point design{t->globalX / Core::scale, t->globalY / Core::scale};
    if (t->phase == TouchPhase::Began) {
        start_ = design;
        moved_ = false;
        startDrag(*t);
    } else if (t->phase == TouchPhase::Moved) {
        if (dragged_) {
            moved_ = true;
            follow(*t);
        } else if (design.x - start_.x > kMoveSlop || design.y - start_.y > kMoveSlop) {
            moved_ = true;
        }
    } else if (t->phase == TouchPhase::Ended) {
        if (gm.guideManager) gm.guideManager->setCurrentStep(kEquipLesson, true);
        // Pressing a piece has already begun a drag, so a plain tap on one also goes to drop(),
        // which finds the same piece in its slot and does nothing. tap() is left for presses that
        // picked nothing up.
        if (dragged_) {
            drop(t->location(*this));
        } else if (!moved_) {
            tap(t->location(*this));
        }
    }
}

void PlayerEquipPanel::onStageTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    // The stage reports touches from the whole screen, and they matter only while a piece is held.
    if (!te || te->touches().empty() || !dragged_) return;
    const Touch& t = te->touches().front();
    auto keep = sharedFrom(this);
    if (t.phase == TouchPhase::Moved) {
        moved_ = true;
        follow(t);
    } else if (t.phase == TouchPhase::Ended) {
        // The stage is released before drop() calls into the manager, as the drag ends here
        // whether or not a slot is hit.
        listenStage(false);
        if (gm.guideManager) gm.guideManager->setCurrentStep(kEquipLesson, true);
        drop(t.location(*this));
    }
}

void PlayerEquipPanel::drop(Point local) {
    // The drag state is taken over and the icon removed before the checks, so each early return
    // ends the drag and a refresh set off by the manager finds none in progress.
    auto piece = std::move(dragged_);
    dragged_.reset();
    floating_->removeFromParent();
    floating_->clear();
    auto& equips = gm.equipManager;
    const int index = getTarget(local);
    // A card is needed even for a drop within the bag; without one the drop has no effect.
    if (!piece || !equips || !card_ || index < 0) return;
    auto held = pieceAt(index);
    if (held && held->id == piece->id) return;
    // An occupied slot, in the bag or on the body, passes both pieces to the manager, which
    // decides what comes of it.
    if (held) {
        equips->moveEquipToEquip(*piece, *held);
    } else if (index >= kFirstBag) {
        // An empty bag cell takes a piece off only if someone wears it (playerId above 0). A bag
        // piece dropped there stays as it was.
        if (piece->playerId > 0) equips->wearOrOffEquip(card_->id, *piece, false);
    } else if (piece->playerId <= 0) {
        // An empty body slot puts on a piece that nobody wears. The call names the card and the
        // piece but not the slot that was hit, and a piece already worn is left alone.
        equips->wearOrOffEquip(card_->id, *piece, true);
    }
}

void PlayerEquipPanel::tap(Point local) {
    const int index = getTarget(local);
    // Only locked slots answer a tap. A bag cell asks the manager to open more room, while a body
    // slot names a quality: slot 0 names quality 3 and slot 3 names quality 6.
    if (index < 0 || slots_[static_cast<std::size_t>(index)]->status() != EquipGrid::LOCKED) return;
    if (index >= kFirstBag) {
        if (gm.equipManager) gm.equipManager->openGrid();
    } else {
        UpClew::addClew(LanguageBag::getWords(kBodyLocked, {Value(LanguageBag::getQualityStr(index + 3))}));
    }
}

void PlayerEquipPanel::onMoveEquip(const EventPayload& payload) {
    const Touch* touch = std::any_cast<Touch>(&payload);
    // A second touch must not replace the piece already being dragged.
    if (!touch || dragged_) return;
    start_ = {touch->globalX / Core::scale, touch->globalY / Core::scale};
    moved_ = false;
    // The finger came down on the page's slots, so the stage follows it from here.
    if (startDrag(*touch)) listenStage(true);
}

void PlayerEquipPanel::onDispose() {
    // This comes first because it redraws the panel, which still needs the slots and the page
    // text.
    if (active_) activat(false);
    EventDrive::removeEvent(EquipCenterRegion::RETURN__EQUIP_GRIDE_Y, EventHandler(this, &PlayerEquipPanel::onAnswer));
    // Cancelled after activat(false), whose redraw may have scheduled a new question; otherwise it
    // would fire on a disposed panel.
    if (ask_) Juggler::main().remove(ask_.get());
    ask_.reset();
    listenStage(false);
    // The icon hangs on the game's root or on nothing, not on this panel, so removeChildren below
    // would not reach it.
    floating_->removeFromParent();
    floating_->dispose();
    for (auto& s : slots_)
        if (s) s->dispose();
    removeChildren(0, -1, true);
    BaseSprint::onDispose();
}

// --- the sheet ---

const std::array<int, 4> EquipGainTipsPanel::nameArr{50000031, 50000032, 50000033, 50000034};
// Entry n goes with nameArr[n] and the picture equipTipsIcon_(n + 1), so a change of order in one
// has to be made in the others.
const std::array<int, 4> EquipGainTipsPanel::propertyArr{100606, 101301, 101302, 101303};

// The texts are looked up once, here, and setTeamPlayer does not redraw them.
std::shared_ptr<EquipGainTipsPanel> EquipGainTipsPanel::create() {
    auto p = std::make_shared<EquipGainTipsPanel>();
    p->setName("equipGainTips");
    UiFactory::creatImage(p.get(), 0, 0, art("equipBagBg"), true, PlayerEquipPanel::WIDTH, PlayerEquipPanel::HEIGHT);
    UiFactory::creatTextField(p.get(), 14, 12, 220, 36, LanguageBag::getWords(kSheetTitle), 28, 0xFFE27A, true);
    auto close = UiFactory::creatButton(p.get(), PlayerEquipPanel::WIDTH - 58, 6, art("closeBtn"),
                                        Callback<const Value&>::bind(p.get(), [](const Value&) {}), {}, Value(1));
    close->setScale(0.8);
    close->setName("equipGainTips.close");
    for (std::size_t n = 0; n < 4; ++n) {
        // The rows start at y 70, 162, 254 and 346. The last line of text ends at 416, inside the
        // height of 477.
        const double y = 70 + static_cast<double>(n) * ROW_PITCH;
        UiFactory::creatImage(p.get(), 14, y, art("equipTipsIcon_" + std::to_string(n + 1)));
        p->names_[n] = UiFactory::creatTextField(p.get(), 100, y + 4, 190, 32, LanguageBag::getWords(nameArr[n]), 26,
                                                 0xFFFFFF, true);
        p->lines_[n] = UiFactory::creatTextField(
            p.get(), 100, y + 40, 196, 30,
            LanguageBag::getWords(kRaises) + LanguageBag::getWords(propertyArr[n]) + LanguageBag::getWords(kAttributes),
            20, 0x8EF58E);
        // The line joins three phrases whose length changes with the language, so it scales to fit
        // its 196 wide field.
        p->lines_[n]->setAutoScale(true);
    }
    return p;
}

}  // namespace dugout
