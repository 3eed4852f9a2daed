/*
 * Lays out the four packs, the two copy buttons and the bonus counter once; each later opening
 * only replays their fly-in. The packs pass taps to the market manager, and the copy buttons pass
 * their panel id to the callback given at creation. The normal pack and the counter both read the
 * team statistics and redraw on the same event, while the normal pack also polls its cooldown. A
 * claimed bonus card comes back through the counter, which puts the overlay on its own parent.
 */
#include "game/modules/view/transfer/DrawCard.h"

#include <algorithm>
#include <cmath>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/PlayerMarketManager.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "game/utils/DateUtil.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/core/Num.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "services/ActivityService.h"

namespace dugout {

namespace {
// The normal pack and the counter register for this in build and must remove the same handler in
// onDispose.
constexpr std::string_view kTeamStatEvent = "playerManager_update_teamstat";
// Layout sizes in design pixels; the pack's also set its pivot, so they must match the pack's
// picture.
constexpr double kPackW = 220, kPackH = 310, kCounterW = 300;
// The cooldown's plate lies over the pack's foot, below its count of draws: hung under the pack it reached
// the copy buttons beneath.
constexpr double kCountdownW = 132, kCountdownH = 38, kCountdownY = kPackH - 18;
}  // namespace

// ---- pack ----

std::shared_ptr<BagItem> BagItem::create(int code) {
    auto bag = std::make_shared<BagItem>(code);
    bag->build();
    return bag;
}

void BagItem::build() {
    art_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("btn" + std::to_string(code)), true);
    setName("bag" + std::to_string(code));
    setOpenScale(0.95);
    clickFun = Callback<>(this, &BagItem::onTap);
    // The other packs stop here, so their count, countdown and frame call stay null, which the
    // methods below have to allow for.
    if (code != BAG1) return;
    auto& team = *gm.playerManager->team;
    // The cap is read once, when the pack is built; later statistics change only the number of
    // draws left.
    cap_ = team.BrioVip ? PlayerMarketManager::DAILY_NORMAL_CAP_MEMBER : PlayerMarketManager::DAILY_NORMAL_CAP;
    remaining_ =
        UiFactory::creatTextField(this, 0, kPackH - 54, kPackW, 26, remainingText(), 22, 0xFFE27A, true, "center");
    // The wait stands on a dark pill at the pack's foot, whose picture, name and count all stay in view.
    countdownBg_ =
        UiFactory::creatQuad(this, (kPackW - kCountdownW) / 2, kCountdownY, kCountdownW, kCountdownH, 0.75, 0x0B1730);
    countdownBg_->setVisible(false);
    // The text spans the whole pack but centres over the plate: the plate runs from x 44 to 176,
    // and both have their middle at 110.
    countdown_ = UiFactory::creatTextField(this, 0, kCountdownY, kPackW, kCountdownH, "", 28, 0xFFFFFF, true, "center");
    countdown_->setVisible(false);
    EventDrive::registerEvent(kTeamStatEvent, EventHandler(this, &BagItem::onTeamStat));
    // A repeat count of 0 keeps the check running sixty times a second; the handle is kept so that
    // onDispose can stop it.
    frame_ = Juggler::main().delayCall(Callback<>(this, &BagItem::checkCooldown), 1.0 / 60, 0);
    checkCooldown();
}

// With a cap of 10 and 3 draws made today this reads "7/10".
std::string BagItem::remainingText() const {
    return std::to_string(cap_ - gm.playerManager->teamStat->dailyNormalCard) + "/" + std::to_string(cap_);
}

// Returning a reference needs a string that outlives the call, hence the static empty one for
// packs without a countdown.
const std::string& BagItem::countdownText() const {
    static const std::string none;
    return countdown_ ? countdown_->text() : none;
}

// The plate's visibility is the only record of the cooldown, so the answer is as fresh as the last
// checkCooldown.
bool BagItem::coolingDown() const {
    return countdown_ && countdown_->visible();
}

void BagItem::onTeamStat(const EventPayload&) {
    if (remaining_) remaining_->setText(remainingText());
}

void BagItem::checkCooldown() {
    if (!countdown_) return;
    // Off the stage a pack at full alpha has nothing to update. A dimmed one is still checked, so
    // it recovers when its wait ends out of sight.
    if (!stage() && art_->alpha() == 1) return;
    const double until = gm.playerManager->teamStat->normalCardTime;
    const auto now = Core::getServerTime();
    // Both times are in milliseconds. An end equal to the current time no longer counts as
    // cooling, and NaN stands for no wait.
    const bool cooling = !std::isnan(until) && until > static_cast<double>(now);
    art_->setAlpha(cooling ? 0.5 : 1);
    countdown_->setVisible(cooling);
    countdownBg_->setVisible(cooling);
    // The end is passed in seconds but the current time in milliseconds, so the two arguments
    // differ in unit.
    if (cooling) countdown_->setText(DateUtil::cutDownAndTransformDateMS(toInt64(until / 1000), now));
}

void BagItem::onTap() {
    auto& market = *gm.playerMarketManager;
    // The tap goes on even while the pack is dimmed or its count is used up; nothing here checks
    // either.
    market.getCard(code, code);
    // The card-draw lesson moves on whatever the rules made of the tap.
    if (market.tutorial.setCurrentStep) market.tutorial.setCurrentStep(PlayerMarketManager::GUIDE_DRAW);
    if (market.tutorial.nextGuide) market.tutorial.nextGuide(PlayerMarketManager::GUIDE_DRAW);
}

// The event and the frame call both reach into the pack's children, so they are stopped before the
// base class disposes of it.
void BagItem::onDispose() {
    EventDrive::removeEvent(kTeamStatEvent, EventHandler(this, &BagItem::onTeamStat));
    if (frame_) Juggler::main().remove(frame_.get());
    frame_.reset();
    BaseSprint::onDispose();
}

// ---- bonus card overlay ----

std::shared_ptr<getPlayersEffect> getPlayersEffect::create(std::shared_ptr<DataModules::TeamPlayer> card) {
    auto effect = std::make_shared<getPlayersEffect>();
    effect->build(std::move(card));
    return effect;
}

// The steps are chained by callbacks: the stage darkens in 0.1 seconds, then the card grows and
// turns for 0.4, and only then may a touch close the overlay.
void getPlayersEffect::build(std::shared_ptr<DataModules::TeamPlayer> teamPlayer) {
    setName("market.bonusCard");
    auto dim = UiFactory::creatQuad(this, 0, 0, 1136, 640, 1, 0x000000, true);
    dim->setAlpha(0);
    card_ = NewPlayerCardPanel::borrow();
    card_->setTeamPlayer(std::move(teamPlayer));
    card_->setTouchable(false);
    // The pivot is the card's middle, so it grows and turns in place around 590, 310.
    card_->setPivot(NewPlayerCardPanel::CARD_W / 2, NewPlayerCardPanel::CARD_H / 2);
    card_->setPosition(590, 310);
    card_->setScale(0);
    addChild(card_);
    auto& juggler = Juggler::main();
    juggler.tween(dim, 0.1)->fadeTo(0.8).onComplete(Callback<>::bind(this, [this] {
        auto spin = Juggler::main().tween(card_, 0.4);
        card_->setRotation(0);
        spin->scaleTo(1);
        // One full turn counter-clockwise; the rotation is kept within a half turn, so turn it by hand.
        // One full turn counter-clockwise; the stored rotation wraps at a half turn, so the tween counts
        // the angle itself from 0.
        spin->animate([](Object&) { return 0.0; },
                      [](Object& o, double v) { static_cast<DisplayObject&>(o).setRotation(-v); }, 2 * M_PI);
        // The turn ends at minus a full circle, so the angle is set back to exactly 0 before the
        // overlay becomes closable.
        spin->onComplete(Callback<>::bind(this, [this] {
            card_->setRotation(0);
            closable_ = true;
        }));
    }));
    addEventListener(Event::kTouch, EventListener(this, &getPlayersEffect::onTouch));
}

// The dark layer covers the full 1136 by 640 stage, so a touch released anywhere on it counts. One
// released 0.3 seconds after opening is ignored, and the overlay stays.
void getPlayersEffect::onTouch(Event& event) {
    auto* touch = static_cast<TouchEvent&>(event).getTouch(*this, TouchPhase::Ended);
    if (!touch || !closable_) return;
    removeFromParent(true);
}

void getPlayersEffect::onDispose() {
    removeEventListeners();
    if (card_) card_->dispose();
    Sprite::onDispose();
}

// ---- bonus counter ----

std::shared_ptr<getPlayers> getPlayers::create() {
    auto counter = std::make_shared<getPlayers>();
    counter->build();
    return counter;
}

void getPlayers::build() {
    setName("market.counter");
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("tranferImg1"));
    UiFactory::creatTextField(this, 16, 10, 268, 30, "至尊卡包累计奖励", 22, 0xFFE27A, true);
    text_ = UiFactory::creatTextField(this, 196, 44, 90, 30, "", 24, 0xFFFFFF, true, "right");
    UiFactory::creatImage(this, 14, 50, UiFactory::texture("tranferImg2"));
    // The filled bar keeps its full length; the cover is added after it and hides the part not yet
    // reached.
    fill_ = UiFactory::creatImage(this, 16, 52, UiFactory::texture("tranferImg3"));
    cover_ = UiFactory::creatQuad(this, 16, 52, kBarWidth, 16, 1, 0x000000);
    UiFactory::creatTextField(this, 16, 80, 170, 30, "集满可领取一名球员", 18, 0xB8C6E0);
    claim_ = UiFactory::creatButton(this, 180, 72, UiFactory::texture("tranferImg4"),
                                    ButtonL::Click(this, &getPlayers::onClaim));
    claim_->setName("market.claim");
    EventDrive::registerEvent(kTeamStatEvent, EventHandler(this, &getPlayers::onTeamStat));
    // The event reports only later changes, so the first text, bar and button state are set here.
    refresh();
}

// Half the target gives half the bar, cut to whole pixels. Draws beyond the target are held at the
// full width, so the cover's width never turns negative.
int getPlayers::barWidth(int times, int target) {
    // No target means nothing to fill toward: the bar stays empty.
    if (target <= 0) return 0;
    return std::clamp(toInt(kBarWidth / target * times), 0, static_cast<int>(kBarWidth));
}

const std::string& getPlayers::counterText() const {
    return text_->text();
}

void getPlayers::refresh() {
    const int target = ConfigCofObj::extremeCardCount();
    const int times = GameManager::getInstance().playerManager->teamStat->extremeCardTimes;
    text_->setText(std::to_string(times) + "/" + std::to_string(target));
    const int filled = barWidth(times, target);
    // The black cover shrinks from the left as the bar fills.
    cover_->setX(16 + filled);
    // Position and width change by the same amount, which keeps the cover's right end fixed at 16
    // plus the bar's width.
    cover_->setWidth(kBarWidth - filled);
    cover_->setVisible(filled < kBarWidth);
    // With a target of 0, zero draws would already satisfy the second test, so the target must
    // also be positive.
    claim_->setVisible(target > 0 && times >= target);
}

void getPlayers::onTeamStat(const EventPayload&) {
    refresh();
}

// Nothing on the counter changes here; its numbers follow with the next statistics event.
void getPlayers::onClaim(const Value&) {
    if (auto service = NetManager::activityService)
        service->getExtremeCardAward(ServiceManager::Reply(this, &getPlayers::onAward));
}

// Only the first player of the reply is shown, and an empty or absent list shows nothing. The
// counter may have left its parent while the request was under way, so the parent is checked
// before the overlay is added.
void getPlayers::onAward(const Value& message) {
    const Value& list = message["rsp"]["playerList"];
    if (!list.isArray() || list.elements().empty()) return;
    auto card = DataModules::TeamPlayer::getData(list.elements().front());
    auto* parent = rawParent();
    if (!parent) return;
    // Added last to the parent, the overlay covers the packs and buttons as well, which it could
    // not do as reliably from inside the counter.
    parent->addChild(getPlayersEffect::create(card));
}

void getPlayers::onDispose() {
    EventDrive::removeEvent(kTeamStatEvent, EventHandler(this, &getPlayers::onTeamStat));
    Sprite::onDispose();
}

// ---- panel ----

std::shared_ptr<DrawCard> DrawCard::create(Callback<int> changShow) {
    auto panel = std::make_shared<DrawCard>();
    panel->changShow_ = std::move(changShow);
    panel->build();
    return panel;
}

void DrawCard::build() {
    // Left to right: normal, fragment, sutra, extreme; the fragment pack lies on top, the normal pack below.
    for (int code : {BagItem::BAG1, BagItem::BAG10, BagItem::BAG5, BagItem::BAG100}) {
        // The packs get no position here; open places them. The order of adding decides which lies
        // on top where they overlap during the fly-in.
        auto bag = BagItem::create(code);
        bags_.push_back(bag);
        addChild(bag);
    }
    copyChip_ =
        UiFactory::creatButton(this, Core::leftEdge(40), 440, UiFactory::texture("copyChipBtn"),
                               ButtonL::Click(this, &DrawCard::onCopy), {}, Value(PlayerMarketView::COPY_CHIP_PANEL));
    copyChip_->setName("market.copyChip");
    copyPlayer_ =
        UiFactory::creatButton(this, Core::leftEdge(226), 440, UiFactory::texture("copyPlayerBtn"),
                               ButtonL::Click(this, &DrawCard::onCopy), {}, Value(PlayerMarketView::COPY_PLAYER_PANEL));
    copyPlayer_->setName("market.copyPlayer");
    counter_ = getPlayers::create();
    counter_->setPosition(counterX(), 424);
    addChild(counter_);
}

// The reward box ends a gap before the chat button, which stands at the lower right of what the window
// shows.
double DrawCard::counterX() {
    return Game::leftOfSpeaker(kCounterW);
}

// Null for a code that has no pack.
BagItem* DrawCard::bag(int code) const {
    for (const auto& b : bags_) {
        if (b->code == code) return b.get();
    }
    return nullptr;
}

void DrawCard::open() {
    // Each pack drops in tilted from above the screen and settles with an overshoot.
    static constexpr Rest rests[] = {
        {BagItem::BAG1, 90, 92, 0.5, -0.5},
        {BagItem::BAG100, 330, 92, 0.7, -0.5},
        {BagItem::BAG5, 570, 92, 0.6, 0.5},
        {BagItem::BAG10, 810, 92, 0.6, 0.5},
    };
    auto& juggler = Juggler::main();
    // A fly-in still running from the last opening gives way to the new one.
    for (auto& t : flyIns_) juggler.remove(t.get());
    flyIns_.clear();
    for (const auto& r : rests) {
        std::shared_ptr<BagItem> held;
        for (auto& b : bags_) {
            if (b->code == r.code) held = b;
        }
        if (!held) continue;
        // With the pivot in the middle, a left edge of 90 and a top of 92 become a resting point
        // of 200, 247. The start at y -310 keeps the tilted pack wholly above the screen.
        held->setPivot(kPackW / 2, kPackH / 2);
        held->setPosition(r.x + kPackW / 2, -kPackH);
        held->setRotation(r.tilt);
        auto t = juggler.tween(held, r.seconds, Transition::EaseOutBack);
        t->moveTo(r.x + kPackW / 2, r.y + kPackH / 2).rotateTo(0);
        // Each tween is kept so that the next opening can stop it; two running at once would pull
        // the pack in different directions.
        flyIns_.push_back(t);
    }
    // The copy buttons and the reward box keep to the window's edges where it cuts the stage's sides.
    counter_->setX(1136);
    // The two buttons start 186 pixels apart, the same as their resting places at 40 and 226, so
    // they slide in as a pair. The counter comes from the right edge.
    copyChip_->setX(-400);
    copyPlayer_->setX(-214);
    flyIns_.push_back(juggler.tween(counter_, 0.7, Transition::EaseOutBack));
    // The target is worked out anew at each opening, so it follows the current window.
    flyIns_.back()->moveTo(counterX(), 424);
    flyIns_.push_back(juggler.tween(copyChip_, 0.7, Transition::EaseOutBack));
    flyIns_.back()->moveTo(Core::leftEdge(40), 440);
    flyIns_.push_back(juggler.tween(copyPlayer_, 0.7, Transition::EaseOutBack));
    flyIns_.back()->moveTo(Core::leftEdge(226), 440);
}

// The id is the panel constant given to the tapped button in build, so one handler serves both.
void DrawCard::onCopy(const Value& id) {
    changShow_(id.asInt());
}

}  // namespace dugout
