/*
 * Builds and redraws the middle block of a player's detail page. CenterRegion takes a card,
 * chooses between the skill bar and the goalkeeper's plate by the player's position, and hands the
 * card on to its parts. The skill bar and the equipment slots also listen for manager events and
 * redraw themselves between two cards, while the salary line changes only when it is handed a
 * card. Both listening parts remove their handlers in onDispose.
 */
#include "game/modules/view/newPlayerInfos/CenterRegion.h"

#include <cmath>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/EquipManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/com/EquipGrid.h"
#include "game/modules/view/equipChange/EquipChangeView.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfoManager.h"
#include "game/modules/view/newPlayerInfos/PlayerSkillView.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Touch.h"

namespace dugout {
namespace {
constexpr TextId kSkillCaption{50001009}, kSkillAtMax{103090}, kSalary{50000040};
constexpr int kEquipFeature = 4001;
constexpr int kDetailsView = UIType::NEW_PLAYER_INFOS_VIEW;

// A card without a player record matches no type, so it is treated as an ordinary player: upgrade
// button enabled, slots not forced shut.
bool ofType(const DataModules::TeamPlayer& card, int type) {
    auto p = card.player();
    return p && p->type == type;
}
}  // namespace

// --- the shooting-skill bar ---

std::shared_ptr<PlayerSkillBar> PlayerSkillBar::create() {
    auto b = std::make_shared<PlayerSkillBar>();
    auto* s = b.get();
    UiFactory::creatImage(s, 0, 0, UiFactory::texture("playerSkillBarBg"));
    UiFactory::creatImage(s, 12, 10, UiFactory::texture("playerSkillIcon"), false, 44, 36);
    UiFactory::creatTextField(s, 66, 6, 150, 40, LanguageBag::getWords(kSkillCaption), 24, 0xC9D8EE, true);
    b->level_ = UiFactory::creatTextField(s, 210, 6, 110, 40, "", 26, 0xFFD34D, true);
    b->max_ = UiFactory::creatTextField(s, 300, 6, 70, 40, "MAX", 24, 0xFF7A5C, true);
    b->button_ = UiFactory::creatScale3Button(s, 370, 4, "buttonImg2", Callback<int>(s, &PlayerSkillBar::onUpgrade),
                                              124, LanguageBag::getWords(70300012), 1, 0xFFFFFF, -4, 24, 48);
    EventDrive::registerEvent(PlayerManager::UPDATE_Player, EventHandler(b, &PlayerSkillBar::onPlayer));
    return b;
}

void PlayerSkillBar::setTeamplayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    card_ = std::move(card);
    reflesh();
}

// The button stays enabled at the maximum, because onUpgrade answers that tap with a message. With
// a skill of 10 out of 10 the MAX label shows and the button still works; only an experience card
// disables it.
void PlayerSkillBar::reflesh() {
    if (!card_) return;
    level_->setText(LanguageBag::levelText(card_->shootSkill));
    max_->setVisible(card_->shootSkill >= card_->maxShootSkill);
    button_->setEnabled(!ofType(*card_, Player::TYPE_EXP));
}

// Every card's change reaches every bar; each redraws from its own card's record.
void PlayerSkillBar::onPlayer(const EventPayload&) {
    if (!card_ || !gm.playerManager) return;
    // The manager's record replaces the held one, since an update may have put a new object under
    // the same id. When the manager knows no such id, the bar keeps the card it was given, so
    // cards outside the squad still draw.
    if (auto own = gm.playerManager->getTeamPlayerById(card_->id)) card_ = own;
    reflesh();
}

void PlayerSkillBar::onUpgrade(int) {
    if (!card_) return;
    if (card_->shootSkill >= card_->maxShootSkill) {
        UpClew::addClew(LanguageBag::getWords(kSkillAtMax));
        return;
    }
    PlayerSkillView::show(card_);
}

void PlayerSkillBar::onDispose() {
    // The handler must name the same object and method as the one registered in create(), or the
    // event would still reach this bar after disposal.
    EventDrive::removeEvent(PlayerManager::UPDATE_Player, EventHandler(this, &PlayerSkillBar::onPlayer));
    BaseSprint::onDispose();
}

// --- the equipment slots ---

std::shared_ptr<EquipCenterRegion> EquipCenterRegion::create() {
    auto r = std::make_shared<EquipCenterRegion>();
    for (std::size_t i = 0; i < r->grids_.size(); ++i) {
        auto g = EquipGrid::create(UiFactory::texture("equip_null_big_bg"), 0.9, "gridDeactiveIcon");
        g->index = static_cast<int>(i);
        // The four slots start at x = 0, 116, 232 and 348.
        g->setPosition(PITCH * static_cast<double>(i), 0);
        g->addEventListener(Event::kTouch, EventListener(r, &EquipCenterRegion::onGridTouch));
        r->addChild(g);
        r->grids_[i] = g;
    }
    EventDrive::registerEvent(GET_EQUIP_GRIDE_Y, EventHandler(r, &EquipCenterRegion::onQuery));
    return r;
}

void EquipCenterRegion::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    card_ = std::move(card);
    EventDrive::registerEvent(EquipManager::UPDATE_EQUIP, EventHandler(this, &EquipCenterRegion::refresh));
    refresh();
}

void EquipCenterRegion::refresh(const EventPayload&) {
    if (!card_) return;
    // Stands in for the worn pieces when there is no equipment manager, so every slot then draws
    // as empty.
    static const EquipManager::Pieces none;
    const auto& worn = gm.equipManager ? gm.equipManager->getPlayerEquipsById(card_->id) : none;
    int count = static_cast<int>(worn.size());
    int open = PlayerConfigCofobj::getEquipOpenGridByQuality(card_->quality());
    bool material = ofType(*card_, Player::TYPE_EXP) || ofType(*card_, Player::TYPE_FP);
    for (int i = 0; i < static_cast<int>(grids_.size()); ++i) {
        auto& g = *grids_[static_cast<std::size_t>(i)];
        g.clear();
        // Status 1 is a filled slot, 2 an open empty one and 3 a closed one. With one piece worn
        // and three slots open for the card's quality, the four slots get 1, 2, 3, 3. A worn piece
        // wins over the quality limit, and experience and FP cards get 3 throughout.
        g.setStatus(material ? 3 : i < count ? 1 : i < open ? 2 : 3);
        if (i < count) {
            const auto& piece = *worn[static_cast<std::size_t>(i)];
            g.setItemData(piece);
            bool exclusive = piece.exclusivePlayerId != 0;
            g.changBg(UiFactory::texture(exclusive ? "equip_small_bg_2" : "equip_big_bg"));
            // An exclusive piece names the one player it belongs to; the slot is marked red when
            // somebody else wears it.
            if (exclusive && piece.exclusivePlayerId != card_->playerId) g.showRed();
        } else {
            g.changBg(UiFactory::texture("equip_null_big_bg"));
        }
    }
}

// Every slot row on display hears the question, so only the one whose card id matches replies. A
// payload that is not a Value makes the cast give null and is ignored. The reply repeats the id,
// so that the asker can match it, and carries the row's top left corner in global coordinates.
void EquipCenterRegion::onQuery(const EventPayload& payload) {
    const Value* ask = std::any_cast<Value>(&payload);
    if (!card_ || !ask || (*ask)["id"].asInt() != card_->id) return;
    Point at = localToGlobal({0, 0});
    Value answer = Value::object();
    answer.set("id", card_->id);
    Value point = Value::object();
    point.set("x", at.x);
    point.set("y", at.y);
    answer.set("globalPoint", point);
    EventDrive::doEvent(RETURN__EQUIP_GRIDE_Y, answer);
}

void EquipCenterRegion::onGridTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    // The current target is the slot the listener sits on, whichever of its children was actually
    // touched.
    auto* grid = dynamic_cast<EquipGrid*>(event.currentTarget());
    if (!grid) return;
    if (const Touch* t = te->getTouch(*grid, TouchPhase::Began)) {
        // Positions are divided by the screen scale, so the 20-unit limit below means the same on
        // every screen. At scale 2 a finger that moves 30 global pixels has gone 15 units and
        // still taps; at 40 pixels it reaches 20 and counts as a swipe.
        downX_ = t->globalX / Core::scale;
        downY_ = t->globalY / Core::scale;
        return;
    }
    const Touch* t = te->getTouch(*grid, TouchPhase::Ended);
    if (!t) return;
    // A tap goes no further than its slot; a swipe that began on it goes on to turn the page.
    if (std::abs(t->globalX / Core::scale - downX_) >= 20 || std::abs(t->globalY / Core::scale - downY_) >= 20) return;
    // Runs only for a real tap, after the distance check, so a swipe's events still reach the
    // parents.
    event.stopPropagation();
    onGridTap(grid->index);
}

void EquipCenterRegion::onGridTap(int index) {
    if (!card_ || index < 0 || index >= static_cast<int>(grids_.size())) return;
    // A slot with a piece shows the piece's tips through its own icon.
    if (grids_[static_cast<std::size_t>(index)]->itemData()) return;
    if (ofType(*card_, Player::TYPE_EXP)) return;
    // Without a feature manager the gate counts as open.
    if (gm.funManager && !gm.funManager->isCanOpenView(kEquipFeature)) return;
    EquipChangeView::show(card_, kDetailsView);
}

void EquipCenterRegion::onDispose() {
    EventDrive::removeEvent(GET_EQUIP_GRIDE_Y, EventHandler(this, &EquipCenterRegion::onQuery));
    EventDrive::removeEvent(EquipManager::UPDATE_EQUIP, EventHandler(this, &EquipCenterRegion::refresh));
    // The slots are emptied while they are still children of this row, before the base class takes
    // it apart.
    for (auto& g : grids_)
        if (g) g->clear();
    BaseSprint::onDispose();
}

// --- the salary line ---

std::shared_ptr<PriceRegion> PriceRegion::create() {
    auto r = std::make_shared<PriceRegion>();
    UiFactory::creatImage(r.get(), 0, 0, UiFactory::texture("playerSalaryBg"));
    UiFactory::creatImage(r.get(), 440, 2, UiFactory::texture("maingoldicon"));
    r->salary_ = UiFactory::creatTextField(r.get(), 10, 0, 420, 46, "", 24, 0xFFFFFF, true, "right");
    return r;
}

void PriceRegion::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    // A null card blanks the line instead of leaving the last salary standing.
    salary_->setText(card ? LanguageBag::getWords(kSalary, {Value(card->salary)}) : "");
}

// --- the region ---

std::shared_ptr<CenterRegion> CenterRegion::create() {
    auto r = std::make_shared<CenterRegion>();
    r->setClipRect(Rectangle{0, 0, W, H});
    // Covers the whole clip window, including the gaps between the parts.
    UiFactory::creatQuad(r.get(), 0, 0, W, H, 0.0001, 0x000000, true);
    r->skill_ = PlayerSkillBar::create();
    r->addChild(r->skill_);
    r->keeper_ = UiFactory::creatImage(r.get(), 0, 0, UiFactory::texture("keepGoalBg"));
    r->keeper_->setVisible(false);
    r->equip_ = EquipCenterRegion::create();
    // Placed once from the skill bar's height, so the slots stay put when the goalkeeper's plate
    // replaces the bar.
    r->equip_->setPosition(0, r->skill_->height() + 20);
    r->addChild(r->equip_);
    r->price_ = PriceRegion::create();
    // Kept on purpose 18 pixels higher than 230 below the skill bar: our salary bar is 46 high and would
    // otherwise reach past the foot of the 260-high window that clips the region.
    r->price_->setPosition(0, 212);
    r->addChild(r->price_);
    return r;
}

void CenterRegion::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    card_ = std::move(card);
    reflesh();
}

// A null card returns early and leaves the previous player on display. For a goalkeeper the hidden
// skill bar is not given the card and keeps the last outfield player's; it gets the current one
// before it matters again, when the next outfield player is set.
void CenterRegion::reflesh() {
    if (!card_) return;
    auto p = card_->player();
    bool keeper = p && p->position == Player::POSITION_GK;
    keeper_->setVisible(keeper);
    skill_->setVisible(!keeper);
    if (!keeper) skill_->setTeamplayer(card_);
    equip_->setTeamPlayer(card_);
    price_->setTeamPlayer(card_);
}

}  // namespace dugout
