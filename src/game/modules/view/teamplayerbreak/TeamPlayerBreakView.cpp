/*
 * Runs the screen on which a main card is broken through with material cards, from the entry
 * motion to the request and its animation. Until main_ is set the list offers main cards; after
 * that it offers materials for it, and a tap flies a copy of the card to its panel. main_ and
 * chosen_ hold the selection and shown_ the cards listed; refreshAdvance brings the button into
 * line after a change of selection. flights_ counts moves under way, and while it is above zero
 * card taps and player updates are ignored. leaving_ shuts out late answers once closing begins.
 */
#include "game/modules/view/teamplayerbreak/TeamPlayerBreakView.h"

#include <algorithm>
#include <cmath>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/EquipManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TeamPlayerBreakManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/GuideSourceAlert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfoManager.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/modules/view/teamplayerbreak/PlayerUpgradeEffect.h"
#include "game/modules/view/transfer/PlayerMarketView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "game/utils/LocalStorage.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr std::int64_t kTextNoneMayBreak = 106501;
constexpr std::int64_t kTextPromptChoose = 106502;
constexpr std::int64_t kTextNoMaterial = 106504;
constexpr std::int64_t kTextPromptChosen = 106505;
constexpr std::int64_t kTextChooseMain = 106500;
constexpr std::int64_t kTextNeedCards = 106200;
constexpr std::int64_t kTextCost = 106303;
constexpr std::int64_t kTextStrength = 50000015;
constexpr std::int64_t kTextHint = 600000100;
constexpr std::int64_t kTextLowEndDone = 600000102;
constexpr std::int64_t kTextSalaryCap = 10000032;
constexpr std::int64_t kTextWearsEquipment = 104986;
constexpr std::int64_t kTextTakeOff = 104987;
constexpr std::int64_t kTextCancel = 100355;
// Ids carried by the two plus buttons of the top bar, which share one handler; onPlus tells them
// apart by these.
constexpr int kShopButton = 1, kRechargeButton = 2;
// The gaps are steps from one card's origin to the next, not the space between edges.
constexpr double kListScale = 0.48, kColumnGap = 153, kRowGap = 235;
// The first column stands far enough in for the main-force badge, which sticks out at a card's left, to lie
// inside the list (it was cut at the list's edge); the third still ends inside it.
constexpr double kFirstColumnX = 4 + NewPlayerCardPanel::BADGE_OVERHANG * kListScale;
// Seconds a card takes to fly from the list to either panel. It is longer than the 0.3 s scroll of
// the material column, so the column stands still when the card lands.
constexpr double kFlight = 0.5;
constexpr std::uint32_t kGreen = 0x4CE87A;
// The column's scroll before the k-th chosen card is laid.
constexpr double kColumnScroll[] = {0, -208, -356};

void toast(std::int64_t id) {
    UpClew::addClew(LanguageBag::getWords(id));
}

// A nearly clear sheet that gives its parent a touch area of a fixed size without being seen.
std::shared_ptr<Quad> catcher(double w, double h) {
    auto q = std::make_shared<Quad>(w, h, 0x000000);
    q->setAlpha(0.0001);
    return q;
}

// Turns a card once around while it flies.
void spin(Tween& t) {
    // The value runs from 0 to a full turn and is wrapped to between minus pi and pi: three
    // quarters of a turn is set as minus a quarter, and the end, 2 pi, as 0, so the card lands
    // upright. The tween's target must be a DisplayObject, as the cast is unchecked.
    t.animate([](Object&) { return 0.0; },
              [](Object& o, double v) { static_cast<DisplayObject&>(o).setRotation(std::remainder(v, 2 * M_PI)); },
              2 * M_PI);
}
}  // namespace

// A card of the list: the card widget under a clear sheet that takes its touches.
class BreakListCell : public Sprite {
public:
    static std::shared_ptr<BreakListCell> create(const BreakCard& card) {
        auto c = std::make_shared<BreakListCell>();
        c->card = card;
        c->addChild(catcher(NewPlayerCardPanel::CARD_W, NewPlayerCardPanel::CARD_H));
        c->panel = NewPlayerCardPanel::borrow();
        // The panel lies over the sheet, so its own touches are off and they fall through to the
        // sheet.
        c->panel->setTouchable(false);
        c->panel->setTeamPlayer(card);
        // Cells start unmarked; addMaterial marks one when its copy has landed, and removeMaterial
        // clears the mark again.
        c->panel->unSelect();
        c->addChild(c->panel);
        // cellOf finds the cell by this name, so the two must build it in the same way.
        c->setName("card" + std::to_string(card->id));
        return c;
    }
    BreakCard card;
    std::shared_ptr<NewPlayerCardPanel> panel;

protected:
    void onDispose() override {
        // The cell gives up its borrowed panel itself, before the sprite goes.
        if (panel) panel->dispose();
        Sprite::onDispose();
    }
};

// ---- top bar ----

std::shared_ptr<TitleTop> TitleTop::create() {
    auto t = std::make_shared<TitleTop>();
    t->setName("break.top");
    UiFactory::creatImage(t.get(), 0, 0, UiFactory::texture("break_title_top"), false, 1136);
    // The strip names the screen by its feature's name at its left, clear of the wallet plate.
    // In a window that cuts the stage's sides the title keeps to its left edge and the wallet to its right.
    auto title = UiFactory::creatTextField(t.get(), Core::leftEdge(40), 12, 520, 40,
                                           LanguageBag::getFunInfo(UIType::TEAMPLAYER_BREAK), 30, 0xFFE27A, true);
    title->setName("break.title");
    UiFactory::creatImage(t.get(), Core::rightEdge(596), 6, UiFactory::texture("break_title_top_black"));
    UiFactory::creatImage(t.get(), Core::rightEdge(606), 10, UiFactory::texture("maingoldicon"));
    // Left blank here and filled by refresh at the end of create.
    t->fp_ = UiFactory::creatTextField(t.get(), Core::rightEdge(652), 16, 150, 32, "", 24, 0xFFE27A, true);
    t->fp_->setAutoScale(true);
    auto shop = UiFactory::creatButton(t.get(), Core::rightEdge(806), 12, UiFactory::texture("mainaddBtn"),
                                       ButtonL::Click(t, &TitleTop::onPlus), {}, Value(double{kShopButton}));
    shop->setName("break.shop");
    UiFactory::creatImage(t.get(), Core::rightEdge(866), 10, UiFactory::texture("mainmoneyicon"));
    t->fk_ = UiFactory::creatTextField(t.get(), Core::rightEdge(912), 16, 140, 32, "", 24, 0xFFFFFF, true);
    t->fk_->setAutoScale(true);
    auto recharge = UiFactory::creatButton(t.get(), Core::rightEdge(1056), 12, UiFactory::texture("mainaddBtn"),
                                           ButtonL::Click(t, &TitleTop::onPlus), {}, Value(double{kRechargeButton}));
    recharge->setName("break.recharge");
    // Must be paired with the removal in onDispose, which names the same event and method.
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(t, &TitleTop::onTeam));
    t->refresh();
    return t;
}

// Writes the team's current fp and fk. It reads them straight from the player manager, so the
// manager and its team must exist before the bar is created.
void TitleTop::refresh() {
    const auto& team = *gm.playerManager->team;
    fp_->setText(std::to_string(team.fp));
    fk_->setText(std::to_string(team.fk));
}

void TitleTop::onTeam(const EventPayload&) {
    refresh();
}

// An id other than the shop button's takes the recharge branch, which does nothing when no
// recharge port is set.
void TitleTop::onPlus(const Value& id) {
    if (id.asInt() == kShopButton) {
        if (gm.storeManager) gm.storeManager->openStore(StoreManager::PROP_COIN_PACK);
    } else if (auto& recharge = gm.playerManager->ports.recharge) {
        recharge();
    }
}

void TitleTop::onDispose() {
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &TitleTop::onTeam));
    BaseSprint::onDispose();
}

// ---- bottom bar ----

std::shared_ptr<TitleBottom> TitleBottom::create() {
    auto b = std::make_shared<TitleBottom>();
    b->setName("break.bottom");
    UiFactory::creatImage(b.get(), 0, 0, UiFactory::texture("break_title_bottom"), false, 1136);
    // The market button keeps to the window's right edge; the hint, from its left edge, ends before it.
    const double marketX = Core::rightEdge(910), hintX = Core::leftEdge(96);
    // With the edges at 910 and 96 the room is 910 - 12 - 96 = 802, so the limit of 800 applies;
    // in a narrower window the room itself becomes the width, and auto scaling fits the text to
    // it.
    b->hint_ = UiFactory::creatTextField(b.get(), hintX, 20, std::min(800.0, marketX - 12 - hintX), 30,
                                         LanguageBag::getWords(kTextHint), 20, 0xFFE27A);
    b->hint_->setAutoScale(true);
    auto blink = Juggler::main().tween(b->hint_, 1);
    blink->fadeTo(0.3);
    blink->setReverse(true);
    // A count of 0 blinks without end, so onDispose has to remove the tween.
    blink->setRepeatCount(0);
    auto market = UiFactory::creatButton(b.get(), marketX, 4, UiFactory::texture("breakCopyBtn"),
                                         ButtonL::Click(b, &TitleBottom::onMarket));
    market->setName("break.market");
    return b;
}

void TitleBottom::onMarket(const Value&) {
    PlayerMarketView::show(1);
}

void TitleBottom::onDispose() {
    if (hint_) Juggler::main().removeTweens(hint_.get());
    BaseSprint::onDispose();
}

// ---- advance button ----

std::shared_ptr<ButtonAdvance> ButtonAdvance::create(Callback<> press) {
    auto b = std::make_shared<ButtonAdvance>();
    b->press_ = std::move(press);
    auto out = UiFactory::creatImage(b.get(), 0, 0, UiFactory::texture("break_btnBreak_out_circle"));
    // Half the outer circle's width serves as the centre on both axes. With an outer circle of 100
    // and an inner one of 80, the inner one is placed at 10, 10.
    const double c = out->width() / 2;
    auto in = UiFactory::creatImage(b.get(), 0, 0, UiFactory::texture("break_btnbreak_in_circle"));
    in->setPosition(c - in->width() / 2, c - in->height() / 2);
    b->block_ = UiFactory::creatImage(b.get(), 0, 0, UiFactory::texture("break_btnbreak_block"));
    // The pivot in the middle makes the block turn on the spot; its position then names its
    // centre, not its corner.
    b->block_->setPivot(b->block_->width() / 2, b->block_->height() / 2);
    b->block_->setPosition(c, c);
    b->face_ = UiFactory::creatButton(b.get(), 0, 0, UiFactory::texture("break_btn_content"),
                                      ButtonL::Click(b, &ButtonAdvance::onPress));
    b->face_->setPosition(c - b->face_->width() / 2, c - b->face_->height() / 2);
    b->face_->setName("break.advance");
    // The text a disabled button gives as its reason; refreshAdvance changes it as the selection
    // grows.
    b->face_->setRefusal(LanguageBag::getWords(kTextChooseMain));
    // Brings the face into line with the starting state, since no main card is placed yet.
    b->setEnabled(false);
    return b;
}

// Switches the face and the turning block together. Enabling twice starts only one turn, because
// the tween is made only on the change from disabled; disabling removes it and leaves the block at
// the angle it had reached.
void ButtonAdvance::setEnabled(bool enabled) {
    auto& juggler = Juggler::main();
    if (enabled && !enabled_) {
        // Half a radian a second, without end, from 1.2 s after enabling.
        auto turn = juggler.tween(block_, 360);
        // The goal is counted from the present angle, so a block stopped halfway goes on from
        // there without a jump.
        turn->animate(TweenProperty::Rotation, block_->rotation() + 180);
        turn->setDelay(1.2);
        turn->setRepeatCount(0);
    } else if (!enabled) {
        juggler.removeTweens(block_.get());
    }
    enabled_ = enabled;
    face_->setEnabled(enabled);
}

void ButtonAdvance::onPress(const Value&) {
    // The state is checked again here, so a press does nothing while the button is disabled or has
    // no callback.
    if (enabled_ && press_) press_();
}

void ButtonAdvance::onDispose() {
    // The turn has no end of its own and must be taken off the juggler with the button.
    if (block_) Juggler::main().removeTweens(block_.get());
    BaseSprint::onDispose();
}

// ---- main panel ----

std::shared_ptr<PanelMainCard> PanelMainCard::create(Callback<> tapCard, Callback<> advance) {
    // Lays the slot's back, the shine, the card and a clear button over it, then the preview of
    // the figures and the advance button. Taps are passed on through tapCard and advance; the
    // panel changes no selection itself.
    auto p = std::make_shared<PanelMainCard>();
    p->setName("break.main");
    p->tapCard_ = std::move(tapCard);
    UiFactory::creatImage(p.get(), 0, 0, UiFactory::texture("break_back_A"));
    p->shine_ = UiFactory::creatImage(p.get(), kSlotX - 12, kSlotY - 10, UiFactory::texture("cardback_shine"));
    p->cardPanel_ = NewPlayerCardPanel::borrow();
    // The same scale that flyToMain ends on, so the flying copy and this panel coincide when one
    // replaces the other.
    p->cardPanel_->setScale(0.51);
    p->cardPanel_->setPosition(kSlotX, kSlotY);
    p->cardPanel_->setTouchable(false);
    p->cardPanel_->setVisible(false);
    p->addChild(p->cardPanel_);
    // The card takes no touches, so this clear button of the card's size takes them for it.
    p->cardButton_ = ButtonL::create(nullptr, ButtonL::Click(p, &PanelMainCard::onCardTap));
    p->cardButton_->contents().addChild(catcher(NewPlayerCardPanel::CARD_W * 0.51, NewPlayerCardPanel::CARD_H * 0.51));
    p->cardButton_->setPosition(kSlotX, kSlotY);
    // A factor of 1 keeps the button from shrinking under a press.
    p->cardButton_->setScaleWhenDown(1);
    p->cardButton_->setName("break.mainCard");
    p->addChild(p->cardButton_);

    // The figures share one sprite so that setMainCard can show or hide them together.
    p->preview_ = std::make_shared<Sprite>();
    p->preview_->setTouchable(false);
    p->addChild(p->preview_);
    auto* v = p->preview_.get();
    const double y0 = 266;
    UiFactory::creatTextField(v, 4, y0, 112, 26, LanguageBag::getWords(kTextStrength), 20, 0xB8C6E0, false, "center");
    UiFactory::creatTextField(v, 120, y0, 112, 26, "等级上限", 20, 0xB8C6E0, false, "center");
    p->capNow_ = UiFactory::creatTextField(v, 0, y0 + 30, 52, 28, "", 22, 0xFFFFFF, true, "right");
    p->levelNow_ = UiFactory::creatTextField(v, 118, y0 + 30, 50, 28, "", 22, 0xFFFFFF, true, "right");
    UiFactory::creatImage(v, 56, y0 + 35, UiFactory::texture("break_triangle"));
    UiFactory::creatImage(v, 172, y0 + 35, UiFactory::texture("break_triangle"));
    p->capNext_ = UiFactory::creatTextField(v, 72, y0 + 30, 50, 28, "", 22, kGreen, true);
    p->levelNext_ = UiFactory::creatTextField(v, 188, y0 + 30, 48, 28, "", 22, kGreen, true);
    for (auto* t : {p->capNow_.get(), p->levelNow_.get(), p->capNext_.get(), p->levelNext_.get()})
        t->setAutoScale(true);
    p->cost_ = UiFactory::creatTextField(v, 4, y0 + 66, 228, 26, "", 20, 0xFFE27A, true, "center");
    p->advance_ = ButtonAdvance::create(std::move(advance));
    p->advance_->setPosition((kWidth - p->advance_->width()) / 2, 372);
    p->addChild(p->advance_);
    // Sets the empty state, and comes after the preview, card and shine exist because it uses
    // them.
    p->setMainCard(nullptr);
    return p;
}

// Shows the card with its present and next figures, or the empty slot when given null.
void PanelMainCard::setMainCard(const BreakCard& card) {
    card_ = card;
    preview_->setVisible(card != nullptr);
    cardPanel_->setVisible(card != nullptr);
    cardPanel_->setTeamPlayer(card);
    // The shine invites a choice only while the slot is empty.
    pulse(card == nullptr);
    // The old figures stay in their fields, unseen, because the preview is hidden.
    if (!card) return;
    capNow_->setText(std::to_string(card->displayCapValue()));
    levelNow_->setText(std::to_string(card->maxLevel));
    capNext_->setText(std::to_string(DataModules::TeamPlayer::getTeamPlayerBreakCap(*card)));
    levelNext_->setText(std::to_string(card->nextBreakMaxLevel()));
    // onAdvance takes the cost from the same function, so the amount shown is the amount checked.
    cost_->setText(LanguageBag::getWords(kTextCost) +
                   std::to_string(PlayerConfigCofobj::getNeedBreakFpByQuality(card->quality())));
}

void PanelMainCard::pulse(bool on) {
    auto& juggler = Juggler::main();
    // A pulse cut short could leave the shine half faded, so the old tween goes first and the
    // alpha returns to 1 before a new one may begin.
    juggler.removeTweens(shine_.get());
    shine_->setAlpha(1);
    if (!on) return;
    auto t = juggler.tween(shine_, 0.4);
    t->fadeTo(0.3);
    t->setReverse(true);
    // Limited to 20 repeats, unlike the endless blink of the bottom bar's hint.
    t->setRepeatCount(20);
}

void PanelMainCard::onCardTap(const Value&) {
    // A tap on the empty slot does nothing.
    if (card_ && tapCard_) tapCard_();
}

void PanelMainCard::onDispose() {
    if (shine_) Juggler::main().removeTweens(shine_.get());
    if (cardPanel_) cardPanel_->dispose();
    BaseSprint::onDispose();
}

// ---- material slot ----

std::shared_ptr<BreakCardItem> BreakCardItem::create(Callback<int> tap, int index) {
    // A slot shows the kind of card still wanted, under a dark mask that sets it apart from a
    // chosen card. It is made once, hidden, and reused for each main card.
    auto s = std::make_shared<BreakCardItem>();
    s->tap_ = std::move(tap);
    s->index_ = index;
    s->panel_ = NewPlayerCardPanel::borrow();
    s->panel_->setScale(PanelAdditionalCard::kCardScale);
    s->panel_->setTouchable(false);
    s->panel_->setVisible(false);
    s->addChild(s->panel_);
    auto mask = UiFactory::creatQuad(s.get(), 0, 0, NewPlayerCardPanel::CARD_W * PanelAdditionalCard::kCardScale,
                                     NewPlayerCardPanel::CARD_H * PanelAdditionalCard::kCardScale, 0.5, 0x000000);
    mask->setName("mask");
    s->catcher_ = ButtonL::create(nullptr, ButtonL::Click(s, &BreakCardItem::onTap));
    s->catcher_->contents().addChild(catcher(NewPlayerCardPanel::CARD_W * PanelAdditionalCard::kCardScale,
                                             NewPlayerCardPanel::CARD_H * PanelAdditionalCard::kCardScale));
    // No shrinking under a press, so the touch area stays the size of the card.
    s->catcher_->setScaleWhenDown(1);
    s->catcher_->setName("break.slot" + std::to_string(index));
    s->addChild(s->catcher_);
    s->setVisible(false);
    return s;
}

// Null is allowed and leaves the slot hidden, which setUp relies on when no look can be made for a
// player.
void BreakCardItem::showFootballer(const BreakCard& card) {
    card_ = card;
    panel_->setTeamPlayer(card);
    panel_->setVisible(card != nullptr);
    setVisible(card != nullptr);
}

void BreakCardItem::hideCard() {
    // Dropping the card also makes onTap ignore the slot.
    card_.reset();
    panel_->setTeamPlayer(nullptr);
    panel_->setVisible(false);
    setVisible(false);
}

void BreakCardItem::onTap(const Value&) {
    // Only the index is handed over; the panel knows which card it stands for.
    if (card_ && tap_) tap_(index_);
}

void BreakCardItem::onDispose() {
    if (panel_) panel_->dispose();
    BaseSprint::onDispose();
}

// ---- material panel ----

std::shared_ptr<PanelAdditionalCard> PanelAdditionalCard::create(Callback<const BreakCard&> removeCard) {
    auto p = std::make_shared<PanelAdditionalCard>();
    p->setName("break.material");
    p->removeCard_ = std::move(removeCard);
    UiFactory::creatImage(p.get(), 0, 0, UiFactory::texture("break_back_B"));
    // The heading keeps clear of the panel's right edge: the first-use overlay frames the card list with a
    // blinking edge that stands over the last 28 pixels of the panel, and the choose-a-card heading ran
    // under it.
    p->heading_ = UiFactory::creatTextField(p.get(), 5, 6, 154, 48, "", 14, 0xFFFFFF, true, "center");
    UiFactory::creatImage(p.get(), 53, 54, UiFactory::texture("break_boderback"));
    p->counter_ = UiFactory::creatTextField(p.get(), 53, 56, 80, 34, "00", 26, 0xFFE27A, true, "center");
    p->column_ = ScrollSprint::create(177, 420, false, 0, 0, -1, -1, false);
    p->column_->setPosition(5, 96);
    p->addChild(p->column_);
    for (int i = 0; i < maxCardCount; ++i) {
        // The slots go into the column before any chosen card, so a card laid later at the same
        // place covers its slot.
        auto slot = BreakCardItem::create(Callback<int>(p, &PanelAdditionalCard::onSlot), i);
        slot->setPosition(12, kSlotGap * i);
        p->column_->addItem(slot);
        p->slots_[static_cast<std::size_t>(i)] = slot;
    }
    // Gives the start state: hidden slots, the choose-a-card heading and a counter of 00. It needs
    // the heading, counter, column and slots built above.
    p->empty();
    return p;
}

// Fills the first count slots with the look of a wanted card and hides the others; a count of 1
// fills slot 0 alone. Without a main card no slot is shown. Cards already chosen are left as they
// are.
void PanelAdditionalCard::setUp(const BreakCard& main, int count) {
    main_ = main;
    heading_->setText(LanguageBag::getWords(kTextNeedCards, {Value(double(count))}));
    for (int i = 0; i < maxCardCount; ++i) {
        auto& slot = *slots_[static_cast<std::size_t>(i)];
        if (i < count && main) {
            // The look is built from the player's id rather than taken from the squad, and then
            // given the main card's break count so that both show the same stage.
            auto look = DataModules::TeamPlayer::getTeamPlayerByPlayerId(main->playerId);
            if (look) look->breakCount = main->breakCount;
            slot.showFootballer(look);
        } else {
            slot.hideCard();
        }
    }
}

// Returns the panel to its state without a main card: chosen cards and their touch areas removed,
// slots hidden, column scrolled to the top. The slots themselves stay for the next setUp.
void PanelAdditionalCard::empty() {
    for (auto& c : cards_) c->removeFromParent(true);
    cards_.clear();
    for (auto& c : catchers_) c->removeFromParent(true);
    catchers_.clear();
    for (auto& s : slots_) s->hideCard();
    main_.reset();
    column_->setContentXY(0);
    heading_->setText(LanguageBag::getWords(kTextChooseMain));
    // Comes after cards_ is cleared, as the counter is written from its size.
    writeCounter();
}

void PanelAdditionalCard::writeCounter() {
    // The fixed zero gives two digits while fewer than ten cards are chosen: 2 is written as 02.
    counter_->setText("0" + std::to_string(cards_.size()));
}

void PanelAdditionalCard::scrollTo(int k) {
    // The clamp keeps the index inside the three entries of the table: 1 scrolls to -208, and 2 or
    // more to -356.
    const double to = kColumnScroll[std::clamp(k, 0, 2)];
    auto t = Juggler::main().tween(column_, 0.3, Transition::EaseInOutBack);
    t->animate([](Object& o) { return static_cast<ScrollSprint&>(o).contentXY(); },
               [](Object& o, double v) { static_cast<ScrollSprint&>(o).setContentXY(v); }, to);
}

// Lays the card hidden at the next free place and returns the point, in this panel's coordinates,
// where the flying copy should land. reveal shows the card when the copy arrives.
Point PanelAdditionalCard::prepare(const BreakCard& card) {
    // Read before the card is added, so it is the new card's own index: 0 for the first.
    const int k = static_cast<int>(cards_.size());
    scrollTo(k);
    auto panel = NewPlayerCardPanel::borrow();
    panel->setScale(kCardScale);
    panel->setTouchable(false);
    panel->setTeamPlayer(card);
    panel->setPosition(12, kSlotGap * k);
    panel->setVisible(false);
    column_->addItem(panel);
    cards_.push_back(panel);
    auto tap = ButtonL::create(nullptr, ButtonL::Click(this, &PanelAdditionalCard::onCardTap));
    tap->contents().addChild(catcher(NewPlayerCardPanel::CARD_W * kCardScale, NewPlayerCardPanel::CARD_H * kCardScale));
    tap->setScaleWhenDown(1);
    // onCardTap finds the card by this id, which stays right when cards move up after a removal;
    // the name's index has to be rewritten then.
    tap->id = Value(double(card->id));
    tap->setName("break.chosen" + std::to_string(k));
    tap->setPosition(12, kSlotGap * k);
    column_->addItem(tap);
    catchers_.push_back(tap);
    // The counter includes the card while it is still in flight.
    writeCounter();
    // Uses the scroll the column is heading for, not the one it has now. For the second card that
    // is x 5 + 12 = 17 and y 96 - 208 + kSlotGap.
    return {column_->x() + 12, column_->y() + kColumnScroll[std::clamp(k, 0, 2)] + kSlotGap * k};
}

// Matches by card id; a card that was removed in the meantime matches nothing.
void PanelAdditionalCard::reveal(const BreakCard& card) {
    for (auto& c : cards_) {
        if (c->teamPlayer() && c->teamPlayer()->id == card->id) c->setVisible(true);
    }
}

// Scrolls to the card, fades it out, closes the gap and only then calls done. The caller keeps the
// screen locked until done runs, so every path has to reach it.
void PanelAdditionalCard::remove(const BreakCard& card, Callback<> done) {
    auto it = std::find_if(cards_.begin(), cards_.end(),
                           [&](const auto& c) { return c->teamPlayer() && c->teamPlayer()->id == card->id; });
    if (it == cards_.end()) {
        // The caller has already counted this removal as a flight, so done must run even when
        // there is nothing to remove.
        if (done) done();
        return;
    }
    const auto k = static_cast<std::size_t>(it - cards_.begin());
    scrollTo(static_cast<int>(k));
    // Keeps the panel alive for the fade after it has left cards_.
    auto panel = *it;
    cards_.erase(it);
    catchers_[k]->removeFromParent(true);
    // cards_ and catchers_ run in parallel, so both lose the same index at once.
    catchers_.erase(catchers_.begin() + static_cast<std::ptrdiff_t>(k));
    auto fade = Juggler::main().tween(panel, 0.15);
    fade->fadeTo(0);
    // Waits out the 0.3 s scroll, so the card fades where the player can see it.
    fade->setDelay(0.3);
    fade->onComplete(Callback<>::bind(this, [this, panel, k, done] {
        panel->removeFromParent(true);
        // Cards behind the gap move up one place. If the first of three went, the old second and
        // third now have indexes 0 and 1 and slide to 0 and kSlotGap, while their touch areas jump
        // there and are renamed.
        for (std::size_t i = k; i < cards_.size(); ++i) {
            Juggler::main().tween(cards_[i], 0.15)->moveTo(12, kSlotGap * static_cast<double>(i));
            catchers_[i]->setPosition(12, kSlotGap * static_cast<double>(i));
            catchers_[i]->setName("break.chosen" + std::to_string(i));
        }
        writeCounter();
        if (done) done();
    }));
}

// The index is not needed: the slots all stand for the main card's player.
void PanelAdditionalCard::onSlot(int) {
    if (!main_) return;
    GuidePlayerAlert::show("", main_->player());
}

void PanelAdditionalCard::onCardTap(const Value& id) {
    for (auto& c : cards_) {
        if (c->teamPlayer() && c->teamPlayer()->id == id.asInt()) {
            // Holds the card on its own, because the callback can lead to remove, which erases the
            // entry this loop is standing on.
            auto card = c->teamPlayer();
            if (removeCard_) removeCard_(card);
            // Leaving at once is required, since the callback may have changed cards_.
            return;
        }
    }
}

void PanelAdditionalCard::onDispose() {
    if (column_) Juggler::main().removeTweens(column_.get());
    for (auto& c : cards_) {
        // Tweens are taken off before the panels are disposed, as a card may still be sliding up.
        Juggler::main().removeTweens(c.get());
        c->dispose();
    }
    BaseSprint::onDispose();
}

// ---- screen ----

TeamPlayerBreakView::TeamPlayerBreakView() : BaseView(UIType::TEAMPLAYER_BREAK) {
    setName("break");
    addAtlas("viewBg9Resource");
    addAtlas("teamPlayerBreakView");
    addAtlas("teamplyerlist");
    addAtlas("newCard");
    // These two are left out on low-end machines, where onBroken gives a toast in place of the
    // animation.
    if (!Config::isLowEndMachine()) {
        addAtlas("cardComEffect");
        addAtlas("cardComEffect1");
    }
    isDestroyAts = true;
}

// The view is opened by its type alone, so the card travels as an id in presetCardId; null becomes
// 0, which means no preset.
void TeamPlayerBreakView::openView(const BreakCard& card) {
    presetCardId = card ? card->id : 0;
    auto& gm = GameManager::getInstance();
    if (gm.viewManager) gm.viewManager->openView(UIType::TEAMPLAYER_BREAK);
}

// The card is looked up again by id when the screen builds, so it is the squad's present card and
// not the one held when the screen was asked for.
BreakCard TeamPlayerBreakView::presetCard() {
    if (presetCardId == 0) return nullptr;
    auto& gm = GameManager::getInstance();
    auto card = gm.playerManager ? gm.playerManager->getTeamPlayerById(presetCardId) : nullptr;
    // A card sold, broken or no longer at its cap since it was preset is not placed.
    return card && card->canBreak() ? card : nullptr;
}

void TeamPlayerBreakView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("viewBg9"), false, 1136, 640);
    top_ = TitleTop::create();
    addChild(top_);
    bottom_ = TitleBottom::create();
    bottom_->setPosition(0, 640 - 60);
    addChild(bottom_);
    // The two card panels and the card list, side by side: in a window that cuts the stage's sides they shrink
    // together to lie between its left edge and the close button, which keeps to its right edge, centred in
    // height between the two bars.
    group_ = std::make_shared<Sprite>();
    group_->setName("break.panels");
    addChild(group_);
    listBack_ = UiFactory::creatQuad(group_.get(), kListX - 6, kListY - 4, kListW + 12, kListH + 8, 0.5, 0x000000);
    // Stays hidden until onLanded has the data to fill the list.
    listBack_->setVisible(false);
    list_ = ScrollSprint::create(kListW, static_cast<int>(kListH), false, 0, 0, -1, -1, false);
    list_->setPosition(kListX, kListY);
    list_->setName("break.list");
    // Taps are delivered for cells of this type; onListTap decides what they mean.
    list_->addClickFunction<BreakListCell>(Callback<DisplayObject&>(this, &TeamPlayerBreakView::onListTap));
    group_->addChild(list_);
    materialPanel_ =
        PanelAdditionalCard::create(Callback<const BreakCard&>(this, &TeamPlayerBreakView::removeMaterial));
    materialPanel_->setPosition(332, 64);
    group_->addChild(materialPanel_);
    // Added after the material panel, so it lies over that panel where they meet.
    mainPanel_ = PanelMainCard::create(Callback<>(this, &TeamPlayerBreakView::removeMain),
                                       Callback<>(this, &TeamPlayerBreakView::onAdvance));
    mainPanel_->setPosition(72, 64);
    group_->addChild(mainPanel_);
    arrow_ = UiFactory::creatImage(group_.get(), 306, 296, UiFactory::texture("break_arrow"));
    const double closeX = Core::rightEdge(1050);
    auto close = UiFactory::creatButton(this, closeX, 72, UiFactory::texture("closebtn2"),
                                        ButtonL::Click(this, &TeamPlayerBreakView::onClose));
    close->setName("break.close");
    // An invisible touch area twice the button's size, centred on it.
    auto area = catcher(close->width() * 2, close->height() * 2);
    // For a button 40 wide the area is 80 wide and starts at -20, reaching 20 beyond each side.
    area->setPosition(-close->width() / 2, -close->height() / 2);
    // Put at the very back, so it covers nothing of the button's face.
    close->contents().addChildAt(area, 0);
    constexpr double kGroupRight = kListX + kListW + 6, kGroupTop = kListY - 4, kGroupBottom = kListY + kListH + 4;
    // The width from the window's left edge to 8 short of the close button. The group is scaled
    // only when its right end does not fit.
    const double room = closeX - 8 - Core::leftEdge(0);
    if (room < kGroupRight) {
        const double scale = room / kGroupRight;
        group_->setScale(scale);
        // The first term keeps the top in place and the second adds half the height lost. With a
        // top of 100, a bottom of 500 and a scale of 0.9 the offset is 10 + 20 = 30, and the
        // panels span 120 to 480, still centred on 300.
        group_->setPosition(Core::leftEdge(0), kGroupTop * (1 - scale) + (kGroupBottom - kGroupTop) * (1 - scale) / 2);
    }

    EventDrive::registerEvent("playerManager_update_players", EventHandler(this, &TeamPlayerBreakView::onPlayers));
    // Tells close that there is a handler to remove; a screen closed before it was built has none.
    registered_ = true;
    // Placed before the list is filled, so the first fill already offers materials for this card.
    if (auto preset = presetCard()) placeMain(preset);
    // Comes last because it takes the positions set above as the places to move to.
    entryMotion();
}

void TeamPlayerBreakView::entryMotion() {
    auto& juggler = Juggler::main();
    // Remembers where the object stands, puts it at its start and moves it back. The tween is
    // returned so that a fade or a callback can be chained to it.
    auto slide = [&](const std::shared_ptr<DisplayObject>& o, double fromX, double fromY, double seconds, double delay,
                     Transition tr = Transition::Linear) {
        const double x = o->x(), y = o->y();
        o->setPosition(fromX, fromY);
        auto t = juggler.tween(o, seconds, tr);
        t->moveTo(x, y).setDelay(delay);
        return t;
    };
    slide(top_, 0, -top_->height(), 0.25, 0.5);
    slide(bottom_, 0, 640, 0.25, 0.75);
    for (auto& [o, at] : {std::pair<std::shared_ptr<DisplayObject>, double>{materialPanel_, 0.9}, {arrow_, 1.0}}) {
        o->setAlpha(0);
        juggler.tween(o, 0.15)->fadeTo(1).setDelay(at);
    }
    mainPanel_->setAlpha(0);
    // The last motion to end, at 1.05 + 0.15 = 1.2 s, so its completion stands for the whole entry
    // and leads on to loading the list.
    slide(mainPanel_, -mainPanel_->width(), mainPanel_->y(), 0.15, 1.05, Transition::EaseOutBack)
        ->fadeTo(1)
        .onComplete(Callback<>(this, &TeamPlayerBreakView::onLanded));
}

void TeamPlayerBreakView::onLanded() {
    gm.teamPlayerBreakManager->initBreakFp(Callback<>::bind(this, [this] {
        // The answer can arrive after the player has begun to close the screen, when the list must
        // stay empty.
        if (leaving_) return;
        // From here on onPlayers may rebuild the list; earlier updates are ignored.
        filled_ = true;
        listBack_->setVisible(true);
        fillList(true);
    }));
}

// Shows a hint over the screen once for a team. The stored mark goes by team and not by text, so
// after one prompt a call with another text returns at once.
void TeamPlayerBreakView::prompt(std::int64_t text) {
    const long long teamId = gm.playerManager->team->teamId;
    if (LocalStorage::getPlayerBreakHasPrompt(teamId)) return;
    // The message is set before the mask is opened, and a mask already open is closed first, so
    // the new one opens with this text.
    gm.playerManager->trainingAndBreakMaskmsg = LanguageBag::getWords(text);
    gm.viewManager->closeView(UIType::TRAINING_AND_BREAK_MASK);
    gm.viewManager->openView(UIType::TRAINING_AND_BREAK_MASK, false);
    LocalStorage::setPlayerBreakHasPrompt(teamId);
}

void TeamPlayerBreakView::closeMask() {
    gm.viewManager->closeView(UIType::TRAINING_AND_BREAK_MASK);
}

// Picks the list by the state of the selection: possible main cards without main_, materials once
// it is set. tips allows the toast about an empty result; the first fill passes true and a refill
// after a player update false.
void TeamPlayerBreakView::fillList(bool tips) {
    auto& rules = *gm.teamPlayerBreakManager;
    if (!main_) {
        shown_ = rules.forMainCardTeamPlayers();
        if (shown_.empty() && tips) {
            toast(kTextNoneMayBreak);
        } else {
            prompt(kTextPromptChoose);
        }
    } else {
        shown_ = rules.getAddCardByMainCardList(*main_);
        // Repeated here because a preset main card was placed before the list's data had arrived.
        materialPanel_->setUp(main_, TeamPlayerBreakManager::getBreakNeedCardsByTeamPlayer(main_.get()));
        if (shown_.empty() && tips) {
            toast(kTextNoMaterial);
        } else {
            prompt(kTextPromptChosen);
        }
    }
    rebuildList(0.2);
}

void TeamPlayerBreakView::releaseList() {
    for (auto& c : cells_) Juggler::main().removeTweens(c.get());
    // A screen closed before it was built has no list.
    if (list_) list_->clear(true, true);
    cells_.clear();
    // The choice goes with the list, because the marks stood on cells that no longer exist. A
    // rebuilt list therefore starts with nothing chosen.
    chosen_.clear();
}

// A plain switch and not a count: one unlock frees the list however many times it was locked.
void TeamPlayerBreakView::lockList(bool locked) {
    list_->setTouchable(!locked);
}

// Replaces the cells with shown_, three to a row, fading them in one after another from the given
// delay. The list is locked until enough of them are visible.
void TeamPlayerBreakView::rebuildList(double delay) {
    releaseList();
    // An empty list says why where its cards would stand, and stays saying it once the toast has gone.
    list_->setEmptyText(LanguageBag::getWords(main_ ? kTextNoMaterial : kTextNoneMayBreak));
    lockList(true);
    const std::size_t n = shown_.size();
    if (n == 0) {
        // Without cells there is no fade to unlock the list, so it is done here.
        lockList(false);
        return;
    }
    auto& juggler = Juggler::main();
    for (std::size_t i = 0; i < n; ++i) {
        auto cell = BreakListCell::create(shown_[i]);
        cell->setScale(kListScale);
        // Card 4, counted from 0, stands in column 1 of row 1: 153 plus kFirstColumnX across and
        // 235 down.
        cell->setPosition(kColumnGap * static_cast<double>(i % 3) + kFirstColumnX,
                          kRowGap * static_cast<double>(i / 3));
        cell->setAlpha(0);
        list_->addItem(cell);
        cells_.push_back(cell->panel);
        auto t = juggler.tween(cell, 0.1);
        t->fadeTo(1).setDelay(delay + 0.08 * static_cast<double>(i));
        // Unlocks at the last card or the tenth, whichever comes first, so a long list need not
        // fade in fully. With a delay of 0.2, five cards take 0.2 + 0.32 + 0.1 = 0.62 s and the
        // tenth card ends at 1.02 s.
        if (i + 1 == n || i == 9) t->onComplete(Callback<>::bind(this, [this] { lockList(false); }));
    }
    // A throw settles on a row; the whole column scrolls, every card reachable.
    list_->setScrollSize(static_cast<int>(kRowGap));
}

// Null when the list no longer holds the card, for instance after a rebuild; callers test for it.
DisplayObject* TeamPlayerBreakView::cellOf(int cardId) const {
    return list_->content().childByName("card" + std::to_string(cardId)).get();
}

// Makes a card that looks like the cell and lies exactly over it, ready to be moved. The cell must
// be a BreakListCell, as the cast is unchecked; the caller removes the copy when it lands.
std::shared_ptr<NewPlayerCardPanel> TeamPlayerBreakView::flyingCopy(DisplayObject& cell) {
    auto copy = NewPlayerCardPanel::borrow();
    copy->setTeamPlayer(static_cast<BreakListCell&>(cell).card);
    copy->setTouchable(false);
    // It flies within the panels' group, where the slots it lands on lie.
    const auto local = group_->globalToLocal(cell.localToGlobal({0, 0}));
    copy->setPosition(local.x, local.y);
    // The list lies in the same group, so the cell's own scale fits even when the whole group has
    // been shrunk.
    copy->setScale(kListScale);
    group_->addChild(copy);
    return copy;
}

// The first tap chooses the main card; later taps add a material or take it back. Nothing is
// accepted while a card is moving or the screen is closing.
void TeamPlayerBreakView::onListTap(DisplayObject& item) {
    auto* cell = dynamic_cast<BreakListCell*>(&item);
    if (!cell || !cell->card || leaving_ || flights_ > 0) return;
    auto card = cell->card;
    if (!main_) {
        flyToMain(*cell, card);
        return;
    }
    closeMask();
    prompt(kTextPromptChosen);
    // Compared by id, so a second object for the same card counts as chosen too.
    const bool chosen =
        std::any_of(chosen_.begin(), chosen_.end(), [&](const BreakCard& c) { return c->id == card->id; });
    if (chosen) {
        removeMaterial(card);
    } else {
        addMaterial(*cell, card);
    }
}

// Moves a copy into the main slot and sets main_ only when it lands. Until then flights_ keeps a
// second tap from starting another flight.
void TeamPlayerBreakView::flyToMain(DisplayObject& cell, const BreakCard& card) {
    lockList(true);
    ++flights_;
    auto copy = flyingCopy(cell);
    auto t = Juggler::main().tween(copy, kFlight, Transition::EaseOut);
    // The slot's place is given within the main panel, so the panel's own position is added to
    // reach the group's coordinates in which the copy moves.
    t->moveTo(mainPanel_->x() + PanelMainCard::kSlotX, mainPanel_->y() + PanelMainCard::kSlotY).scaleTo(0.51);
    spin(*t);
    t->onComplete(Callback<>::bind(this, [this, copy, card] {
        --flights_;
        copy->removeFromParent(true);
        if (main_) return;  // placed meanwhile
        placeMain(card);
        shown_ = gm.teamPlayerBreakManager->getAddCardByMainCardList(*card);
        rebuildList(0);
        // rebuildList has just locked the list for its fade; this opens it at once.
        lockList(false);
        closeMask();
        if (shown_.empty()) {
            toast(kTextNoMaterial);
        } else {
            prompt(kTextPromptChosen);
        }
    }));
}

// Shared by the preset and the landing flight. It does nothing when a main card is already there,
// so removeMain has to come before a change of card.
void TeamPlayerBreakView::placeMain(const BreakCard& card) {
    if (main_) return;
    main_ = card;
    mainPanel_->setMainCard(card);
    materialPanel_->setUp(card, TeamPlayerBreakManager::getBreakNeedCardsByTeamPlayer(card.get()));
    refreshAdvance();
}

// Runs on a tap on the main card and takes the materials back with it, as they were chosen for
// that card.
void TeamPlayerBreakView::removeMain() {
    if (!main_ || flights_ > 0) return;
    main_.reset();
    chosen_.clear();
    mainPanel_->setMainCard(nullptr);
    materialPanel_->empty();
    // The list returns to the cards that may be broken; shown_ must be set before rebuildList
    // reads it.
    shown_ = gm.teamPlayerBreakManager->forMainCardTeamPlayers();
    rebuildList(0);
    // With no main card the button is disabled and asks for one again.
    refreshAdvance();
}

void TeamPlayerBreakView::addMaterial(DisplayObject& cell, const BreakCard& card) {
    const int need = TeamPlayerBreakManager::getBreakNeedCardsByTeamPlayer(main_.get());
    // Further taps are ignored once enough cards are chosen: with a need of 2, the third does
    // nothing.
    if (static_cast<int>(chosen_.size()) >= need) return;
    // A card wearing equipment is not taken as material. The player is asked instead, and agreeing
    // opens the card's details.
    if (gm.equipManager && !gm.equipManager->getPlayerEquipsById(card->id).empty()) {
        auto details = Callback<>::bind(
            this, [this, card] { gm.newPlayerInfoManager->showNewPlayerDetailsView(card, UIType::TEAMPLAYER_BREAK); });
        Alert::show(LanguageBag::getWords(kTextWearsEquipment), details, LanguageBag::getWords(kTextTakeOff),
                    LanguageBag::getWords(kTextCancel));
        return;
    }
    // Counted at the start of the flight, while the mark in the list and the button follow on
    // landing.
    chosen_.push_back(card);
    lockList(true);
    ++flights_;
    // Called before the flight because it both reserves the hidden place and returns where the
    // copy has to go.
    const Point at = materialPanel_->prepare(card);
    auto copy = flyingCopy(cell);
    auto t = Juggler::main().tween(copy, kFlight, Transition::EaseOut);
    t->moveTo(materialPanel_->x() + at.x, materialPanel_->y() + at.y).scaleTo(PanelAdditionalCard::kCardScale);
    spin(*t);
    t->onComplete(Callback<>::bind(this, [this, copy, card] {
        --flights_;
        copy->removeFromParent(true);
        materialPanel_->reveal(card);
        // The cell may have gone with a rebuilt list; the cast then gives null and the mark is
        // skipped.
        if (auto* c = dynamic_cast<BreakListCell*>(cellOf(card->id))) c->panel->select();
        lockList(false);
        refreshAdvance();
    }));
}

// Reached from a second tap in the list and from a tap on the card in the material panel.
void TeamPlayerBreakView::removeMaterial(const BreakCard& card) {
    if (flights_ > 0) return;
    auto it = std::find_if(chosen_.begin(), chosen_.end(), [&](const BreakCard& c) { return c->id == card->id; });
    if (it == chosen_.end()) return;
    lockList(true);
    // The fade counts as a flight, so other changes wait until it has ended.
    ++flights_;
    const int id = card->id;
    materialPanel_->remove(card, Callback<>::bind(this, [this, id] {
                               --flights_;
                               // The card leaves chosen_ only now, together with its mark in the
                               // list.
                               std::erase_if(chosen_, [id](const BreakCard& c) { return c->id == id; });
                               if (auto* c = dynamic_cast<BreakListCell*>(cellOf(id))) c->panel->unSelect();
                               lockList(false);
                               refreshAdvance();
                           }));
}

// Sets the button from main_ and chosen_. With a need of 2, one chosen card leaves it disabled and
// the second enables it. To be called after a change to either.
void TeamPlayerBreakView::refreshAdvance() {
    // The number matters only with a main card: both uses below test main_ first.
    const int need = TeamPlayerBreakManager::getBreakNeedCardsByTeamPlayer(main_.get());
    auto& advance = mainPanel_->advance();
    // Disabled, the button still says what it waits for: a main card, or its material cards.
    advance.face().setRefusal(main_ ? LanguageBag::getWords(kTextNeedCards, {Value(need)})
                                    : LanguageBag::getWords(kTextChooseMain));
    advance.setEnabled(main_ && static_cast<int>(chosen_.size()) >= need);
}

// Checks the price first and the salary cap second, and sends the request only when both allow it.
// The selection is left alone here; onPlayers resets it when the squad is updated.
void TeamPlayerBreakView::onAdvance() {
    if (!main_ || leaving_) return;
    const int cost = PlayerConfigCofobj::getNeedBreakFpByQuality(main_->quality());
    if (!gm.playerManager->judgeFP(cost)) return;
    auto& rules = *gm.teamPlayerBreakManager;
    if (rules.xinJinChaoChu(*main_)) {
        toast(kTextSalaryCap);
        return;
    }
    // A copy of the card as it is now, because main_ can be reset or changed before the answer
    // arrives and the animation still has to show the old state.
    auto before = main_->copy();
    std::string ids;
    // The ids are joined by commas with none in front: cards 7 and 12 give 7,12.
    for (const auto& c : chosen_) ids += (ids.empty() ? "" : ",") + std::to_string(c->id);
    Value params = Value::object();
    params.set("id", Value(double(main_->id)));
    params.set("idStr", Value(ids));
    // Without a send function the press ends here.
    if (!rules.send) return;
    rules.send("TeamPlayerService.breakTeamPlayer", std::move(params),
               Callback<const Value&>::bind(this, [this, before](const Value& rsp) { onBroken(before, rsp); }));
}

// Plays the animation from the copy taken before the request to the card in the answer. The list
// is not touched here.
void TeamPlayerBreakView::onBroken(const BreakCard& before, const Value& rsp) {
    if (leaving_) return;
    if (Config::isLowEndMachine()) {
        toast(kTextLowEndDone);
        return;
    }
    auto after = DataModules::TeamPlayer::getData(rsp["teamPlayer"]);
    // An animation still running is replaced, so two never lie on top of each other.
    if (effect_) effect_->removeFromParent(true);
    effect_ = PlayerUpgradeEffect::create(before, after);
    // May be set after create has started the animation, since onEnd is first read when it
    // finishes.
    effect_->onEnd = Callback<>::bind(this, [this] { effect_.reset(); });
    addChild(effect_);
}

// A change in the squad may have used up or altered chosen cards, so the whole selection is
// dropped and the list is fetched anew, without the toast for an empty one.
void TeamPlayerBreakView::onPlayers(const EventPayload&) {
    if (!filled_ || leaving_ || flights_ > 0) return;
    main_.reset();
    chosen_.clear();
    mainPanel_->setMainCard(nullptr);
    materialPanel_->empty();
    refreshAdvance();
    fillList(false);
}

void TeamPlayerBreakView::onClose(const Value&) {
    if (leaving_) return;
    // Set first, so a second press and any answer still on its way find the screen closing.
    leaving_ = true;
    setTouchable(false);
    auto& juggler = Juggler::main();
    juggler.tween(arrow_, 0.15)->fadeTo(0);
    juggler.tween(mainPanel_, 0.15)->moveTo(-mainPanel_->width(), mainPanel_->y()).fadeTo(0).setDelay(0.15);
    juggler.tween(materialPanel_, 0.15)->fadeTo(0).setDelay(0.3);
    juggler.tween(top_, 0.25)->moveTo(0, -top_->height()).setDelay(0.45);
    juggler.tween(bottom_, 0.25)->moveTo(0, 640).setDelay(0.45).onComplete(Callback<>::bind(this, [this] {
        main_.reset();
        chosen_.clear();
        gm.viewManager->openView(UIType::TEAMPLAYER_CULTIVATE);
        // Cleared so that the next opening does not place the same card again.
        presetCardId = 0;
    }));
    releaseList();
    // Otherwise the emptied list would show its reason text during the closing motion.
    list_->setEmptyText("");
    listBack_->setVisible(false);
    gm.playerManager->trainingAndBreakMaskmsg.clear();
}

// Undoes what initView set up and also works on a screen that was never built, where the flag is
// false and the parts are null.
void TeamPlayerBreakView::close() {
    if (registered_) {
        EventDrive::removeEvent("playerManager_update_players", EventHandler(this, &TeamPlayerBreakView::onPlayers));
        registered_ = false;
    }
    auto& juggler = Juggler::main();
    // Removes the entry or closing motions still running, along with the callbacks that would load
    // the list or open the next screen.
    for (auto* o : std::initializer_list<DisplayObject*>{top_.get(), bottom_.get(), mainPanel_.get(),
                                                         materialPanel_.get(), arrow_.get()}) {
        if (o) juggler.removeTweens(o);
    }
    releaseList();
    if (effect_) effect_->removeFromParent(true);
    effect_.reset();
    // The hint lies in a view of its own and would stay open after this one.
    if (gm.viewManager) gm.viewManager->closeView(UIType::TRAINING_AND_BREAK_MASK);
    BaseView::close();
}

}  // namespace dugout
