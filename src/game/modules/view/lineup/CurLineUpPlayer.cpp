/*
 * Shows the team on the pitch, draws the links between grouped cards and lets a finger move cards
 * between slots. Items 1 to 11 are the slots and item 0 is the card under the finger, whose
 * postion holds the slot it came from. A drag starts in addCurMoveItem, which marks the slots and
 * listens on the stage; the release goes to drop, which either writes the change to the lineup
 * manager or slides the card back. dragging_ stays set until that ends, so one drag runs at a
 * time. init must run before the slots are used, and update does this itself.
 */
#include "game/modules/view/lineup/CurLineUpPlayer.h"

#include <cmath>

#include "game/core/GameManager.h"
#include "game/effect/MovieClipL.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerGropCofObj.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Lineup.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/com/PlayerPortraitItem.h"
#include "game/modules/view/lineup/LineupArt.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
constexpr TextId kSameFootballer{102910};
constexpr TextId kOverCap{50000363};
constexpr double kDim = 0.3;
constexpr double kDragScale = 1.4;
// The centre of a slot's portrait, where rings sit and beams meet. Kept on purpose in place of the point
// (43, 40) from a slot's corner: our portrait is 116 x 126, and its centre lies here.
constexpr double kCentreX = CurLineUpPlayerItem::kWidth / 2;
// Scaled as the card is, so that the point keeps its place on the portrait if kCardScale changes.
constexpr double kCentreY = 62 * CurLineUpPlayerItem::kCardScale;

LineUpManager& lineup() {
    return *GameManager::getInstance().lineupManager;
}

PlayerManager& players() {
    return *GameManager::getInstance().playerManager;
}

// Turns formations 1 to 3 into table rows 0 to 2; any other number falls back to the first row
// instead of reading outside the table.
int typeIndex(int type) {
    return type >= 1 && type <= 3 ? type - 1 : 0;
}
}  // namespace

// Number 0 makes the moving card, and a higher one makes the slot of that number.
std::shared_ptr<CurLineUpPlayerItem> CurLineUpPlayerItem::create(int postion) {
    auto item = std::make_shared<CurLineUpPlayerItem>();
    item->postion = postion;
    item->portrait_ = PlayerPortraitItem::create(true);
    item->portrait_->setScale(kCardScale);
    item->addChild(item->portrait_);
    // The plate takes the finger: the portrait's other pieces let touches through.
    item->portrait_->background().setTouchable(true);
    item->setName(postion == 0 ? "slot.moving" : "slot." + std::to_string(postion));
    return item;
}

// A null card empties the item, so a caller need not tell the two cases apart.
void CurLineUpPlayerItem::update(const LineupCardPtr& card) {
    if (!card) return clear();
    player = card;
    portrait_->update(card->playerId, card->color(), card->displayCapValue(), card->position, card->name(),
                      card->logoId);
}

void CurLineUpPlayerItem::clear() {
    player.reset();
    portrait_->clear();
}

// The table's x is stretched by 1.1 and y is kept: an x of 200 becomes 220. Index 0 is valid too
// and gives the moving card's resting place.
Point CurLineUpPlayer::itemPoint(int type, int index) {
    const auto& p = linePostion[typeIndex(type)][index];
    return {p[0] * 1.1, p[1]};
}

// How far the total would pass the cap if the dragged card took the target's place; zero or less
// means it fits. A total of 110 with a target of 15, a dragged card of 20 and a cap of 100 gives
// 15 over.
int CurLineUpPlayer::overCap(int salary, int targetSalary, int draggedSalary, int cap) {
    return salary - targetSalary + draggedSalary - cap;
}

std::shared_ptr<CurLineUpPlayer> CurLineUpPlayer::create() {
    auto panel = std::make_shared<CurLineUpPlayer>();
    panel->setName("pitch");
    return panel;
}

// May run again at any time: the children are built once, the listeners are added only if clear
// removed them, and the slots are emptied on each call.
void CurLineUpPlayer::init() {
    type_ = players().team->currLineup;
    if (!built_) {
        built_ = true;
        UiFactory::creatImage(this, 8, 20, LineupArt::texture("lineupImg4"))->setName("lineup.pitch");
        // The order of adding is the drawing order: beams above the pitch but under the portraits,
        // marks above the portraits.
        addChild(lineLayer_);
        for (int i = 0; i < 12; ++i) {
            items_[static_cast<std::size_t>(i)] = CurLineUpPlayerItem::create(i);
            addChild(items_[static_cast<std::size_t>(i)]);
        }
        addChild(markLayer_);
        addEventListener(Event::kTouch, EventListener(this, &CurLineUpPlayer::onPanelTouch));
    }
    place(type_);
    for (auto& item : items_) item->clear();
    items_[0]->setVisible(false);
    if (!listening_) {
        listening_ = true;
        EventDrive::registerEvent(LineUpManager::UPDATE_CUR_LINEUP, EventHandler(this, &CurLineUpPlayer::onCurLineup));
        EventDrive::registerEvent(PlayerManager::UPDATE_Players, EventHandler(this, &CurLineUpPlayer::onPlayers));
    }
}

void CurLineUpPlayer::place(int type) {
    type_ = type;
    for (int i = 0; i < 12; ++i) {
        Point p = itemPoint(type, i);
        items_[static_cast<std::size_t>(i)]->setPosition(p.x, p.y);
    }
}

// init has just emptied the slots, so a slot missing from the lineup, or whose card the manager
// does not know, stays empty.
void CurLineUpPlayer::update() {
    init();
    auto it = lineup().lineupPostions.find(type_);
    if (it != lineup().lineupPostions.end()) {
        for (const auto& [slot, cardId] : it->second) {
            // Slot 0 is the moving card, and numbers past 11 would read outside items_.
            if (slot < 1 || slot > 11) continue;
            if (auto card = players().getTeamPlayerById(cardId)) items_[static_cast<std::size_t>(slot)]->update(card);
        }
    }
    setGropShow();
}

void CurLineUpPlayer::onCurLineup(const EventPayload& payload) {
    // The event may name the formation to show; without a number the team's current one is used.
    const int type = payloadAs<int>(payload, players().team->currLineup);
    place(type);
    // A slot that the new formation leaves empty must not keep the card of the old one.
    for (int i = 1; i < 12; ++i) items_[static_cast<std::size_t>(i)]->clear();
    if (auto it = lineup().lineupPostions.find(type); it != lineup().lineupPostions.end()) {
        for (const auto& [slot, cardId] : it->second) {
            if (slot < 1 || slot > 11) continue;
            if (auto card = players().getTeamPlayerById(cardId)) items_[static_cast<std::size_t>(slot)]->update(card);
        }
    }
    setGropShow(type);
}

// Redraws the group links only; the cards in the slots stay as they are.
void CurLineUpPlayer::onPlayers(const EventPayload&) {
    setGropShow();
}

// Undoes what init and a drag set up, except the built children, so a later init can start again.
// It also runs from onDispose, perhaps before init, hence the null tests on the items.
void CurLineUpPlayer::clear() {
    for (auto& e : gropEffects) e->removeFromParent(true);
    gropEffects.clear();
    unmarkSlots();
    for (auto& item : items_)
        if (item) item->clear();
    listenStage(false);
    dragging_ = false;
    if (listening_) {
        listening_ = false;
        EventDrive::removeEvent(LineUpManager::UPDATE_CUR_LINEUP, EventHandler(this, &CurLineUpPlayer::onCurLineup));
        EventDrive::removeEvent(PlayerManager::UPDATE_Players, EventHandler(this, &CurLineUpPlayer::onPlayers));
    }
}

void CurLineUpPlayer::onDispose() {
    clear();
    BaseSprint::onDispose();
}

// Remembers the stage it listened on, because the panel may have left it by the time the listener
// is removed. The old listener goes first in either case, so two calls with true leave just one.
void CurLineUpPlayer::listenStage(bool on) {
    if (stageListened_) {
        stageListened_->removeEventListener(Event::kTouch, EventListener(this, &CurLineUpPlayer::onStageTouch));
        stageListened_ = nullptr;
    }
    if (on && (stageListened_ = stage())) {
        stageListened_->addEventListener(Event::kTouch, EventListener(this, &CurLineUpPlayer::onStageTouch));
    }
}

void CurLineUpPlayer::onPanelTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    const Touch* t = te ? te->getTouch(*this, TouchPhase::Began) : nullptr;
    if (!t || dragging_) return;
    for (int i = 1; i < 12; ++i) {
        auto& item = items_[static_cast<std::size_t>(i)];
        if (!item->player || !t->isTouching(item->portrait())) continue;
        LineupCardPtr card = item->player;
        // The drag starts before the slot is emptied, because markSlots reads the slot while it
        // still holds the card. The local pointer keeps the card after item->clear() lets go of
        // it.
        addCurMoveItem(card, *t, i);
        item->clear();
        return;
    }
}

// Starts a drag from the given slot; drop treats 0 as a card that came from outside the pitch.
void CurLineUpPlayer::addCurMoveItem(const LineupCardPtr& card, const Touch& touch, int slot) {
    if (!card || dragging_) return;
    dragging_ = true;
    auto& moving = *items_[0];
    moving.postion = slot;
    moving.update(card);
    moving.setVisible(true);
    moving.setScale(kDragScale);
    addChild(items_[0]);  // above the slots
    // The moving card passes over the drawer and its mask; the pitch goes back beneath them on the drop.
    if (auto p = parent()) {
        // The index has to be read before addChild moves the panel to the end of its parent's
        // children.
        restoreIndex_ = p->childIndex(this);
        p->addChild(sharedFrom(this));
    }
    Point p = touch.location(*this);
    moving.setPosition(p.x - kDragOffX, p.y - kDragOffY);
    listenStage(true);
    markSlots(card);
}

void CurLineUpPlayer::markSlots(const LineupCardPtr& card) {
    int s = lineup().getCurrentSalary();
    // A card already in the lineup is part of the total, and overCap adds its salary again, so it
    // is taken out here. With a total of 95 and a dragged card of 20, the sums start from 75.
    if (lineup().isAtCurrentLineUp(card->id)) s -= card->salary;
    const int cap = players().team->totalSalaryCap;
    for (int i = 1; i < 12; ++i) {
        auto& item = *items_[static_cast<std::size_t>(i)];
        // On a drag from the pitch the source slot still shows the dragged card here, and is judged so.
        const LineupCardPtr& held = item.player;
        // An empty slot counts as 0 over, so the cap does not lock it.
        const int over = held ? overCap(s, held->salary, card->salary, cap) : 0;
        Point at = itemPoint(type_, i);
        // Going over the cap locks the slot, and drop then refuses it. A wrong position only dims
        // the slot and a drop there is still accepted; a slot with both shows the cap mark alone.
        if (over > 0) {
            item.lock = true;
            item.setAlpha(kDim);
            auto mark =
                UiFactory::creatImage(markLayer_.get(), at.x + 30, at.y + 20, LineupArt::texture("lineupImg28"));
            auto number = UiFactory::creatTextField(markLayer_.get(), at.x, at.y + 76, CurLineUpPlayerItem::kWidth, 34,
                                                    std::to_string(over), 28, 0xFF3030, true, "center");
            statusInfos.push_back(mark);
            statusInfos.push_back(number);
        } else if (Lineup::getPlayerPostionByPostion(type_, i) != card->position) {
            item.setAlpha(kDim);
            statusInfos.push_back(
                UiFactory::creatImage(markLayer_.get(), at.x + 30, at.y + 30, LineupArt::texture("lineupImg27")));
        }
    }
}

void CurLineUpPlayer::restoreOrder() {
    if (auto p = parent(); p && restoreIndex_ >= 0) p->setChildIndex(this, restoreIndex_);
    // Back to -1, so that a second call does not move the panel again.
    restoreIndex_ = -1;
}

// Covers the moving card as well and does nothing harmful to a panel without marks, so clear can
// call it at any time.
void CurLineUpPlayer::unmarkSlots() {
    for (auto& item : items_) {
        if (!item) continue;
        item->setAlpha(1);
        item->lock = false;
    }
    for (auto& info : statusInfos) info->removeFromParent(true);
    statusInfos.clear();
}

void CurLineUpPlayer::onStageTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te || te->touches().empty()) return;
    const Touch& t = te->touches().front();
    // Holds the panel for the rest of the call, since the events sent by drop may make its owner
    // let go of it.
    auto keep = sharedFrom(this);
    Point p = t.location(*this);
    if (t.phase == TouchPhase::Moved) {
        items_[0]->setPosition(p.x - kDragOffX, p.y - kDragOffY);
    } else if (t.phase == TouchPhase::Ended) {
        // Stops listening before the drop, so a further touch during the drop or the slide back
        // does not reach this handler.
        listenStage(false);
        drop(p);
    }
}

// Left and top edges belong to the slot, right and bottom do not, so two slots that touch do not
// both claim a point. The moving card is left out, as it lies under the finger.
CurLineUpPlayerItem* CurLineUpPlayer::itemAt(Point p) {
    for (int i = 1; i < 12; ++i) {
        auto& item = *items_[static_cast<std::size_t>(i)];
        if (p.x >= item.x() && p.x < item.x() + CurLineUpPlayerItem::kWidth && p.y >= item.y() &&
            p.y < item.y() + CurLineUpPlayerItem::kHeight)
            return &item;
    }
    return nullptr;
}

// Takes a point in the parent's coordinates, unlike itemAt, which wants the panel's own. The
// answer is 0 when no slot lies there.
int CurLineUpPlayer::slotUnder(Point at) {
    auto screen = parent();
    CurLineUpPlayerItem* item = itemAt(screen ? globalToLocal(screen->localToGlobal(at)) : at);
    return item ? item->postion : 0;
}

void CurLineUpPlayer::drop(Point at) {
    auto& moving = *items_[0];
    LineupCardPtr card = moving.player;
    if (!card) {
        dragging_ = false;
        return;
    }
    moving.setScale(1);
    CurLineUpPlayerItem* target = itemAt(at);
    bool passes = false;
    if (target && !target->lock) {
        passes = true;
        for (int i = 1; i < 12; ++i) {
            const auto& held = items_[static_cast<std::size_t>(i)]->player;
            // A footballer may stand on the pitch once, whichever of his cards is used. If he is
            // in slot 4, another card of his may replace that one but is refused in slot 9. On a
            // drag from the pitch the source slot is empty by now, so the card does not clash with
            // itself.
            if (held && held->playerId == card->playerId) {
                passes = target->player && target->player->playerId == card->playerId;
                break;
            }
        }
        if (!passes) UpClew::addClew(LanguageBag::getWords(kSameFootballer));
    }
    if (passes) {
        const int source = moving.postion;
        const int slot = target->postion;
        // Taken before the target is overwritten, because the replaced card is still needed for
        // the swap and its event.
        LineupCardPtr displaced = target->player;
        target->update(card);
        lineup().updatePlayerPostion(card->id, slot);
        // From slot to slot the two cards change places; into an empty slot, the source is removed
        // from the lineup. A card dropped on its own slot finds it empty, and the source != slot
        // test keeps it from being removed there. With source 0 neither branch runs.
        if (displaced && source > 0) {
            items_[static_cast<std::size_t>(source)]->update(displaced);
            lineup().updatePlayerPostion(displaced->id, source);
        } else if (!displaced && source > 0 && source != slot) {
            lineup().removePlayerPostion(source);
        }
        EventDrive::doEvent(PlayerManager::UPDATE_Player, card);
        if (displaced) EventDrive::doEvent(PlayerManager::UPDATE_Player, displaced);
        moving.setVisible(false);
        moving.clear();
        moving.postion = 0;
        dragging_ = false;
        restoreOrder();
        // Comes after the lineup manager has the new places, since the groups are read from there.
        setGropShow();
    } else {
        if (target && target->lock) UpClew::addClew(LanguageBag::getWords(kOverCap), 0xFF0000);
        slideBack();
    }
    // Last on both paths, because the lock it resets decides the outcome and the message above.
    unmarkSlots();
}

// The lineup manager was not touched by the drag, so only the picture is put back. dragging_ stays
// set until the 0.1 tween ends, which holds off a new drag. A card from outside slides to the
// place of index 0 and vanishes there.
void CurLineUpPlayer::slideBack() {
    auto& moving = items_[0];
    const int source = moving->postion;
    Point home = itemPoint(type_, source);
    auto tween = Juggler::main().tween(moving, 0.1);
    tween->moveTo(home.x, home.y);
    tween->onComplete(Callback<>::bind(this, [this, source] {
        auto& m = *items_[0];
        if (source > 0 && m.player) items_[static_cast<std::size_t>(source)]->update(m.player);
        m.setVisible(false);
        m.clear();
        m.postion = 0;
        dragging_ = false;
        restoreOrder();
    }));
}

// Type 0 means the formation on show. The old effects go first, as they hang on several parents
// and gropEffects is the one list that reaches them all.
void CurLineUpPlayer::setGropShow(int type) {
    for (auto& e : gropEffects) e->removeFromParent(true);
    gropEffects.clear();
    if (type == 0) type = type_;
    int style = 1;
    for (const auto& [gropId, cardIds] : lineup().getGropPlayerOnPitch(type)) {
        auto it = PlayerGropCofObj::dataHash.find(gropId);
        // A group is drawn only when all its players are on the pitch: 2 of 3 show nothing.
        if (it != PlayerGropCofObj::dataHash.end() && cardIds.size() == it->second->players.size())
            drawGrop(cardIds, style);
        // Rings use the odd styles and addLine the even one after each, so the steps are 1, 3, 5,
        // 7, 9, and later groups share 9. A group that is not drawn still uses up its step.
        style = std::min(style + 2, 9);
    }
}

// Finds the slot of each card, then rings them and joins them in the order of cardIds. A card that
// no slot holds is skipped.
void CurLineUpPlayer::drawGrop(const std::vector<int>& cardIds, int style) {
    std::vector<int> slots;
    for (int id : cardIds) {
        for (int i = 1; i < 12; ++i) {
            const auto& held = items_[static_cast<std::size_t>(i)]->player;
            if (held && held->id == id) {
                slots.push_back(i);
                break;
            }
        }
    }
    auto centre = [this](int slot) {
        Point p = itemPoint(type_, slot);
        return Point{p.x + kCentreX, p.y + kCentreY};
    };
    for (std::size_t k = 0; k < slots.size(); ++k) {
        Point c = centre(slots[k]);
        // Our ring frames are drawn at the size they are shown (120 square, a portrait wide): not scaled up.
        // The ring lies on the slot's face, under its name and strength, which stay readable through it.
        auto ring = LineupArt::loop("player_grop" + std::to_string(style) + "_");
        ring->setPivot(ring->width() / 2, ring->height() / 2);
        auto& face = items_[static_cast<std::size_t>(slots[k])]->portrait();
        // The ring inherits the portrait's scale through the overlay, so scale and position are
        // divided by it: at a face scale of 0.5 the ring is set to 2 and appears at its own size.
        ring->setScale(1 / face.scaleX());
        ring->setPosition(kCentreX / face.scaleX(), kCentreY / face.scaleY());
        face.overlay().addChild(ring);
        gropEffects.push_back(ring);
        if (k > 0) addLine(centre(slots[k - 1]), c, style);
    }
    // Closes the chain into a loop: slots 2, 5 and 9 get beams 2-5, 5-9 and 9-2. With two slots
    // this beam would lie on the first one.
    if (slots.size() >= 3) addLine(centre(slots.back()), centre(slots.front()), style);
}

// The beam goes to the layer below the slots, so its ends are hidden by the portraits it joins.
void CurLineUpPlayer::addLine(Point from, Point to, int style) {
    auto beam = LineupArt::loop("player_grop" + std::to_string(style + 1) + "_");
    LineupArt::stretch(*beam, from, to);
    lineLayer_->addChild(beam);
    gropEffects.push_back(beam);
}

}  // namespace dugout
