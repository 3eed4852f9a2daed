#include "game/modules/view/pkover/PKoverview.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/effect/VibrationScreen.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TaskManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/alertWithTallo/ShareFiveCircuitChengba.h"
#include "game/modules/view/com/BaseItem.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/core/Num.h"
#include "platform/display/Quad.h"

namespace dugout {

namespace {
constexpr int kAdvice = 1040;
constexpr int kTasks = 117;
constexpr double kCountUp = 1.0;
constexpr int kTrainingField = 605;
constexpr int kSearchTicks = 60;
constexpr int kRetryUntil = 55;
constexpr double kRetryDelay = 5.0;
constexpr int kVipTip = 50002130;
constexpr int kTaskGrade = 3;
// When each star starts after the first.
constexpr double kStarDelay[3] = {0, 0.3, 0.7};
// The stars' slots, side by side at the top centre under the score, and where each starts, below the middle.
// A star stands at 0.72 of its 96-pixel picture, so that the row keeps clear of the score's digits above it
// and of the panel's foot below it.
constexpr double kSlotX = 468, kSlotStep = 100, kSlotY = 252, kStarSize = 0.72;
constexpr double kFromX = 318, kFromStep = 250, kFromY = 520;
constexpr double kBurstScale = 1.5;
constexpr double kRowX = 193, kRowY = 392;
// The panels' way on, below the reward row.
constexpr double kButtonY = 548;
constexpr double kCardScale = 0.8;

PKManager* manager() {
    return GameManager::getInstance().pkManager.get();
}

const DataModules::Team* team() {
    auto& pm = GameManager::getInstance().playerManager;
    return pm ? pm->team.get() : nullptr;
}

int grade() {
    const auto* t = team();
    return t ? t->grade : 0;
}

std::shared_ptr<Button> wideButton(Sprite& parent, const char* texture, const std::string& label, double x, double y,
                                   double w, std::uint32_t color) {
    return pkdraw::deepButton(&parent, texture, label, x, y, w, 72, 28, color);
}

std::string twoDigits(int n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}
}  // namespace

// ---- counters

void FinshRewardItem::build(const std::string& icon, const std::string& label, int vipAdd) {
    pkdraw::image(this, "pkOverBox");
    icon_ = pkdraw::image(this, icon, 10, 8);
    icon_->setScale(0.5 * 48 / 24);
    label_ = pkdraw::text(this, 64, 4, 90, 56, label, 22, 0xCFE0FF, true);
    // The counter stands at the box's right, as the tip under it does: left-aligned, it ran on from a
    // four-character label ("战术积分+30").
    text_ = pkdraw::text(this, 150, 4, 96, 56, "+0", 28, 0xFFD34D, true, HAlign::Right);
    auto activity = ActivityConfigCofObj::getActiveConfig(VIP_TIP_ACTIVITY);
    if (activity && ActivityConfigCofObj::isOpen(activity.get(), Core::getServerTime())) {
        const auto* t = team();
        const bool member = t && t->BrioVip;
        // The tip is the counter's second line, inside its box: the counter rises to the box's upper part and
        // the tip stands under it, right-aligned with it. Below the box it floated over the reward row.
        text_->setY(2);
        text_->setSize(96, 40);
        tip_ = pkdraw::text(this, 64, 40, 180, 22, LanguageBag::getWords(kVipTip, {vipAdd}), 16,
                            member ? 0xFF9500 : 0x7F7F7F, true, HAlign::Right);
    }
}

void FinshRewardItem::setUnionState(const std::string& label) {
    icon_->setVisible(false);
    if (tip_) tip_->setVisible(false);
    text_->setY(4);
    text_->setSize(96, 56);
    label_->setText(label);
    // The label takes the icon's place. Label and counter stay where they are, in the middle of the box's
    // height: lowered by a further 10 px, as a union caption once was, they sat on the box's lower rim.
    label_->setX(20);
    label_->setWidth(120);
}

void FinshRewardItem::setRewardCount(int value) {
    count_ = value;
    text_->setText(value >= 0 ? "+" + std::to_string(value) : std::to_string(value));
}

void FinshRewardItem::countTo(int target, double seconds, std::function<void()> done) {
    // The count starts with the next frame: the frame that builds the result is a slow one (its pictures
    // are loaded), and a count started within it would take that time at its first step, so that the
    // first number seen is already a part of the way (+25 of +210) beside the membership bonus.
    auto self = sharedFrom(this);
    Juggler::main().delayCall(
        Callback<>::bind(self,
                         [this, target, seconds, done = std::move(done)]() mutable {
                             auto me = sharedFrom(this);
                             int from = count_;
                             auto tween = Juggler::main().tween(me, seconds);
                             tween->animate(
                                 [from](Object&) { return static_cast<double>(from); },
                                 [](Object& o, double v) { static_cast<FinshRewardItem&>(o).setRewardCount(toInt(v)); },
                                 target);
                             tween->onComplete(Callback<>::bind(me, [this, target, done = std::move(done)] {
                                 setRewardCount(target);
                                 if (done) done();
                             }));
                         }),
        0);
}

void FinshRewardItem::onDispose() {
    Juggler::main().removeTweens(this);
    Sprite::onDispose();
}

// ---- the union block, in either panel

void ResultPanel::setUnionCount(const PKResult& r) {
    // The headline (胜利, 失利, 平局) stays: it stands at the top, clear of the block below the counters, and a
    // union round without it told the player the score but not whether his club had won.
    unionBlock_ = std::make_shared<Sprite>();
    addChild(unionBlock_);
    // The band of the message starts below the counters; the card stands left of it, from a little above the
    // band down past it to above 结束, and the band and the buttons then begin right of it, so that the card
    // covers neither the band nor the buttons' words. The card is drawn no smaller than 0.375: below that it writes its
    // level larger to keep it readable, and the level and the worn pieces beside it rise into the footballer's name.
    constexpr double kBandX = 288, kBandY = 372, kBandW = 560, kBandH = 100, kCardScale = 0.375, kCardRise = 6;
    constexpr double kButtonsY = 484, kButtonW = 200, kCardGap = 12;
    auto bg = std::make_shared<Quad>(kBandW, kBandH, 0x0c1a33);
    bg->setAlpha(0.7);
    bg->setPosition(kBandX, kBandY);
    bg->setName("result_unionBand");
    unionBlock_->addChild(bg);
    const int flag = r.aiFlag;
    const bool withCard = flag >= 1 && flag <= 4;
    const bool withMessage = flag >= 1 && flag <= 6;
    const bool withTraining = flag >= 1 && flag <= 5;
    double textX = kBandX + 12;
    if (withCard) {
        // The club's card of the player the message is about; one the club does not hold shows the empty face.
        auto card = NewPlayerCardPanel::borrow();
        auto& pm = GameManager::getInstance().playerManager;
        card->setTeamPlayer(pm ? pm->getTeamPlayerByPlayerId(r.playerId) : nullptr, true);
        card->setScale(kCardScale);
        card->setPosition(kBandX + 8, kBandY - kCardRise);
        unionBlock_->addChild(card);
        unionCard_ = card;
        textX = card->x() + card->width() + kCardGap;
        bg->setX(textX - 8);
        bg->setWidth(kBandX + kBandW - bg->x());
    }
    if (withMessage) {
        pkdraw::text(unionBlock_.get(), textX, kBandY + 6, kBandX + kBandW - 12 - textX, kBandH - 12, r.aiMsg, 20,
                     0xFFFFFF);
    }
    auto make = [this](int id, const char* texture, double x) {
        auto b = Button::create(pkdraw::texture(texture));
        b->setName(id == 0 ? "result_training" : "result_next");
        b->setPosition(x, kButtonsY);
        b->setScaleWhenDown(0.95);
        b->onTriggered.add(Callback<>::bind(this, [this, id] { onUnionButton(id); }));
        unionBlock_->addChild(b);
        unionButtons_[id] = b;
    };
    // Two buttons share the band's width; beside a card, the room right of it.
    const double from = withCard ? textX : kBandX + 42, to = kBandX + kBandW;
    const double gap = withTraining ? std::max(8.0, (to - from - 2 * kButtonW) / 3) : 0;
    if (withTraining) make(0, "pkOverImg12", from + gap);
    make(1, "pkOverImg13", withTraining ? from + 2 * gap + kButtonW : kBandX + (kBandW - kButtonW) / 2 - 2);
    // The search's count stands right of the band, clear of the buttons.
    counter_ = pkdraw::text(unionBlock_.get(), to + 4, kButtonsY, 90, 60, "", 36, 0x5FE07F, true, HAlign::Center);
    makeRoomForUnion();
}

void ResultPanel::onUnionButton(int id) {
    auto* m = manager();
    if (!m || !unionButtons_[id == 0 ? 0 : 1]) return;
    if (id == 0) {
        m->destroy();
        PKLinks::get().openView(kTrainingField, true);
        return;
    }
    if (search_) return;
    setTouchable(false);
    counter_->setText("00");
    searchAt_ = 1 + toInt(3 * PKLinks::get().random());
    search_ = std::make_shared<Timer>(1000, kSearchTicks);
    search_->tick.add(Callback<>(this, &ResultPanel::searchTick));
    search_->complete.add(Callback<>::bind(this, [this] {
        endSearch();
        PKLinks::get().toast("匹配不到对手，请稍后重试");
    }));
    search_->start();
}

void ResultPanel::searchTick() {
    int n = search_ ? search_->currentCount() : 0;
    counter_->setText(twoDigits(n));
    if (n == searchAt_) sendSearch();
}

void ResultPanel::sendSearch() {
    std::weak_ptr<ResultPanel> weak = std::static_pointer_cast<ResultPanel>(sharedFrom(this));
    PKLinks::get().invoke(
        "PKService.startBattleUnionMatch", Value::object(),
        [weak](const Value&) {
            auto self = weak.lock();
            if (!self || self->isDisposed() || !self->search_) return;
            self->endSearch();
            if (auto* m = manager()) {
                m->destroy();
                m->getPkData();
            }
        },
        [weak](const Value&) {
            auto self = weak.lock();
            if (!self || self->isDisposed() || !self->search_) return;
            // Retried while there is time left on the counter.
            const std::string shown = self->counter_->text();
            if (shown.empty() || std::stoi(shown) >= kRetryUntil) return;
            self->retry_ = Juggler::main().delayCall(Callback<>::bind(self.get(),
                                                                      [self = self.get()] {
                                                                          if (self->search_) self->sendSearch();
                                                                      }),
                                                     kRetryDelay);
        },
        true);
}

void ResultPanel::endSearch() {
    if (search_) search_->stop();
    search_.reset();
    if (retry_) retry_->dispose();
    retry_.reset();
    counter_->setText("");
    setTouchable(true);
}

void ResultPanel::onDispose() {
    if (search_) search_->stop();
    search_.reset();
    if (retry_) retry_->dispose();
    retry_.reset();
    Sprite::onDispose();
}

// ---- the win panel

void WinV::init() {
    if (!built_) {
        built_ = true;
        pkdraw::image(this, "pkOverImg3", 0, 300);
        pkdraw::image(this, "pkOverImg4", 1136, 300)->setScaleX(-1);
        centre_ = pkdraw::image(this, "pkOverImg5", 418, 4);
        for (int i = 0; i < 3; ++i) {
            const double x = kSlotX + kSlotStep * i;
            auto slot = pkdraw::image(this, "pkOverImg8", x, kSlotY);
            slot->setPivot(48, 48);
            slot->setScale(kStarSize);
            slot->setAlpha(0.6);
            slots_.push_back(slot);
            auto burst = pkdraw::clip(this, "starBg1000_", 24);
            if (burst) {
                burst->setPivot(80, 80);
                burst->setPosition(x, kSlotY);
                burst->setScale(kBurstScale * kStarSize);
                burst->setLoop(false);
                burst->setVisible(false);
            }
            bursts_.push_back(burst);
            auto ring = pkdraw::image(this, "pkOverImg7", x, kSlotY);
            ring->setPivot(48, 48);
            ring->setVisible(false);
            rings_.push_back(ring);
            auto star = pkdraw::image(this, "pkOverImg7", x, kSlotY);
            star->setPivot(48, 48);
            star->setScale(kStarSize);
            stars_.push_back(star);
        }
        auto* m = manager();
        const bool flip = m && m->hasFanPai();
        auto& tasks = GameManager::getInstance().taskManager;
        const bool taskReady = grade() < kTaskGrade && tasks && tasks->hasTaskFinsh();
        const std::string label = flip || taskReady ? LanguageBag::getWords(103513) : std::string("继续比赛");
        if (num_ >= 3) {
            finshBtn = wideButton(*this, "buttonImg2", label, 423, kButtonY, 230, 0xFFFFFF);
            shareBtn = Button::create(pkdraw::texture("gamesharebtn"));
            shareBtn->setName("result_share");
            shareBtn->setPosition(663, kButtonY);
            shareBtn->setScaleWhenDown(0.9);
            addChild(shareBtn);
            // A guest may not share.
            shareShown_ = !m || !m->routes.notGuest || m->routes.notGuest();
            shareBtn->setVisible(shareShown_);
            shareBtn->setTouchable(shareShown_);
            shareBtn->onTriggered.add(Callback<>::bind(this, [] {
                if (auto* mm = manager(); mm && mm->routes.share) mm->routes.share();
            }));
        } else {
            finshBtn = wideButton(*this, "buttonImg2", label, 403, kButtonY, 330, 0xFFFFFF);
        }
        finshBtn->setName("result_finish");
        finshBtn->onTriggered.add(Callback<>(this, &WinV::onFinish));
    }
    if (centre_) centre_->setTexture(pkdraw::texture("pkOverImg5"));
    for (auto& s : stars_) s->setVisible(false);
    closed_ = false;
}

void WinV::setBtnGoBack() {
    if (finshBtn && finshBtn->label()) {
        if (auto* t = dynamic_cast<TextField*>(finshBtn->label().get())) t->setText("结束");
    }
}

void WinV::update(int stars, std::function<void()> done) {
    starNum = std::clamp(stars, 0, 3);
    init();
    landed_ = 0;
    done_ = std::move(done);
    if (starNum == 0) {
        auto d = std::move(done_);
        if (d) d();
        return;
    }
    for (int i = 0; i < starNum; ++i) {
        if (i == 0) {
            startStar(0);
        } else {
            Juggler::main().delayCall(Callback<>::bind(this, [this, i] { startStar(i); }), kStarDelay[i]);
        }
    }
}

void WinV::startStar(int i) {
    if (closed_) return;
    auto star = stars_[static_cast<std::size_t>(i)];
    const double slotX = kSlotX + kSlotStep * i;
    star->setVisible(true);
    star->setPosition(kFromX + kFromStep * i, kFromY);
    star->setScale(5 * kStarSize);
    star->setAlpha(0);
    Juggler::main()
        .tween(star, 0.4, Transition::EaseIn)
        ->moveTo(slotX, kSlotY)
        .scaleTo(kStarSize)
        .fadeTo(1)
        .onComplete(Callback<>::bind(this, [this, i] { landStar(i); }));
}

void WinV::landStar(int i) {
    if (closed_) return;
    PKLinks::get().playSound("game_win_getstar");
    // The whole game display shakes; without it (a screen on its own) the panel does.
    std::shared_ptr<DisplayObject> shaken;
    if (auto* g = Game::instance()) {
        shaken = sharedFrom(static_cast<DisplayObject*>(g));
    } else {
        shaken = sharedFrom(static_cast<DisplayObject*>(this));
    }
    VibrationScreen::start(shaken);
    ++landed_;
    auto ring = rings_[static_cast<std::size_t>(i)];
    ring->setVisible(true);
    ring->setScale(kStarSize);
    ring->setAlpha(1);
    Juggler::main().tween(ring, 0.5)->scaleTo(2 * kStarSize).fadeTo(0);
    const bool last = i == starNum - 1;
    auto settled = [this, last] {
        if (closed_ || !last) return;
        auto d = std::move(done_);
        if (d) d();
    };
    auto burst = bursts_[static_cast<std::size_t>(i)];
    if (!burst) {
        settled();
        return;
    }
    burst->setVisible(true);
    burst->setAlpha(1);
    burst->setScale(kBurstScale * kStarSize);
    burst->setCurrentFrame(0);
    burst->play();
    burst->onComplete.clear();
    burst->onComplete.add(Callback<>::bind(this, [this, burst, settled] {
        if (closed_) return;
        Juggler::main().tween(burst, 0.3)->fadeTo(0).onComplete(Callback<>::bind(this, [burst, settled] {
            burst->setVisible(false);
            settled();
        }));
    }));
}

void WinV::showCancelBtn() {
    if (!finshBtn) return;
    finshBtn->setVisible(false);
    if (shareBtn) shareBtn->setVisible(false);
    if (!cancelBtn) {
        cancelBtn = wideButton(*this, "buttonImg5", "取消挂机", 403, finshBtn->y(), 330, 0xFFFFFF);
        cancelBtn->setName("result_cancelAuto");
        cancelBtn->onTriggered.add(Callback<>(this, &WinV::cancelAuto));
    }
    cancelBtn->setVisible(true);
    auto* m = manager();
    std::weak_ptr<WinV> weak = std::static_pointer_cast<WinV>(sharedFrom(this));
    // The tower calls back when it cannot go on, at its top floor for one.
    if (m && m->routes.startEuropeAutoPk)
        m->routes.startEuropeAutoPk([weak] {
            if (auto self = weak.lock(); self && !self->isDisposed()) self->cancelAuto();
        });
}

void WinV::cancelAuto() {
    if (!cancelBtn || !cancelBtn->visible()) return;
    if (auto* m = manager(); m && m->routes.cancelEuropeAuto) m->routes.cancelEuropeAuto();
    cancelBtn->setVisible(false);
    finshBtn->setVisible(true);
    if (shareBtn) shareBtn->setVisible(shareShown_);
}

void WinV::makeRoomForUnion() {
    // A union result counts honours, not stars: no star lands, so the empty slots would only cover the score.
    for (auto& slot : slots_) slot->setVisible(false);
    if (finshBtn) finshBtn->setY(556);
    if (shareBtn) shareBtn->setY(556);
}

void WinV::clear() {
    closed_ = true;
    done_ = nullptr;
    for (auto& s : stars_) Juggler::main().removeTweens(s.get());
    for (auto& r : rings_) {
        Juggler::main().removeTweens(r.get());
        r->setVisible(false);
    }
    for (auto& b : bursts_) {
        if (!b) continue;
        Juggler::main().removeTweens(b.get());
        b->stop();
        b->setVisible(false);
    }
}

void WinV::onFinish() {
    auto& tasks = GameManager::getInstance().taskManager;
    clear();
    // A young club with a main-line reward to claim is shown its tasks first.
    if (grade() < kTaskGrade && tasks && tasks->isHasReward()) {
        PKLinks::get().openView(kTasks, true);
        return;
    }
    if (auto* m = manager()) m->pkOverFanPai();
}

// ---- the loss panel

void LostV::update(bool drawn) {
    if (!built_) {
        built_ = true;
        pkdraw::image(this, "pkOverImg1", 0, 300);
        pkdraw::image(this, "pkOverImg2", 1136, 300)->setScaleX(-1);
        centre_ = pkdraw::image(this, "pkOverImg6", 418, 4);
        button = wideButton(*this, "buttonImg2", LanguageBag::getWords(104830), 403, kButtonY, 330, 0xFFFFFF);
        button->setName("result_advice");
        button->onTriggered.add(Callback<>::bind(this, [] { PKLinks::get().openView(kAdvice, false); }));
    }
    // A draw keeps the loss panel and its way to the advice, but is not headed as a loss.
    if (centre_) centre_->setTexture(pkdraw::texture(drawn ? "pkOverDraw" : "pkOverImg6"));
}

void LostV::makeRoomForUnion() {
    if (button) button->setY(556);
}

// ---- the reward row

double RewardPlayer::restX(int i, int n) {
    return static_cast<double>(toInt((ROW_W - CARD_STEP * n) / 2)) + CARD_STEP * i - 10;
}

std::vector<std::string> RewardPlayer::images(const DropReward& reward) {
    std::vector<std::string> names;
    for (const auto& item : reward.prop) names.push_back(BaseItem::iconName(item));
    return names;
}

std::shared_ptr<Sprite> RewardPlayer::rewardProp(const ItemData& item) {
    auto card = std::make_shared<Sprite>();
    pkdraw::image(card.get(), "pkOverImg11");
    auto icon = pkdraw::image(card.get(), BaseItem::iconName(item), 22, 14);
    icon->setScale(0.8);
    pkdraw::text(card.get(), 4, 110, 132, 28, item.name, 18, 0xFFFFFF, true, HAlign::Center);
    // The count sits at the icon's lower right, large enough to read at the row's scale.
    if (item.count > 1)
        pkdraw::text(card.get(), 66, 76, 64, 34, std::to_string(item.count), 28, 0xFFD34D, true, HAlign::Right);
    return card;
}

// A dropped piece is drawn by its type and quality (a material by its id), an exclusive one too: the result
// screen does not name a piece by its footballer.
std::string RewardPlayer::equipIcon(const ItemData& item) {
    return PictureName::equipment(item.equipmentId, item.type, item.quality);
}

std::shared_ptr<Sprite> RewardPlayer::rewardEquip(const ItemData& item) {
    auto card = std::make_shared<Sprite>();
    pkdraw::image(card.get(), "pkOverImg11");
    auto icon = pkdraw::image(card.get(), equipIcon(item), 22, 14);
    icon->setScale(0.8);
    pkdraw::text(card.get(), 4, 104, 132, 26, item.name, 18, 0xFFFFFF, true, HAlign::Center);
    pkdraw::text(card.get(), 8, 8, 60, 22, LanguageBag::levelText(item.grade), 16, 0xFFD34D, true);
    // The first attribute the piece raises.
    if (auto it = EquipCofObj::dataHash.find(item.equipmentId); it != EquipCofObj::dataHash.end() && it->second) {
        const Equipment& e = *it->second;
        for (int value : {e.shoot, e.breakThrough, e.pass, e.velocity, e.interception, e.save, e.hitOut}) {
            if (value < 1) continue;
            pkdraw::text(card.get(), 4, 132, 132, 24, "+" + std::to_string(value), 18, 0x5FE07F, true, HAlign::Center);
            break;
        }
    }
    if (item.count > 1)
        pkdraw::text(card.get(), 60, 84, 70, 26, "x " + std::to_string(item.count), 20, 0xFFD34D, true, HAlign::Right);
    return card;
}

std::shared_ptr<Sprite> RewardPlayer::rewardPlayer(const std::shared_ptr<DataModules::TeamPlayer>& player) {
    auto card = std::make_shared<Sprite>();
    auto panel = NewPlayerCardPanel::borrow();
    panel->setTeamPlayer(player, true);
    panel->setScale(0.4);
    panel->setPosition(9, -10);
    card->addChild(panel);
    return card;
}

std::shared_ptr<Sprite> RewardPlayer::rewardChip(const PlayerChip& chip) {
    auto card = std::make_shared<Sprite>();
    pkdraw::image(card.get(), "pkOverImg11");
    if (auto p = chip.player()) {
        auto panel = FragmentPanel::create(*p, chip.count);
        panel->setScale(0.5);
        panel->setPosition(14, 8);
        card->addChild(panel);
        pkdraw::text(card.get(), 4, 136, 132, 28, p->name, 18, 0xFFFFFF, true, HAlign::Center);
    }
    return card;
}

void RewardPlayer::update(const DropReward& reward) {
    for (auto& c : cards_) c->removeFromParent(true);
    cards_.clear();
    for (const auto& item : reward.prop)
        cards_.push_back(item.category == ItemData::CATEGORY_EQUIP ? rewardEquip(item) : rewardProp(item));
    for (const auto& p : reward.teamPlayer) cards_.push_back(rewardPlayer(p));
    for (const auto& chip : reward.playerChip) cards_.push_back(rewardChip(chip));
    const int n = std::min<int>(MAX_CARDS, static_cast<int>(cards_.size()));
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        auto& card = cards_[i];
        card->setName("result_reward" + std::to_string(i));
        card->setScale(kCardScale);
        card->setPosition(-1136, 0);
        addChild(card);
        const int k = static_cast<int>(i);
        if (k >= n) continue;  // past the fifth: they stay off-screen
        Juggler::main().tween(card, 0.3, Transition::EaseOutBack)->setDelay(0.15 * (n - 1 - k)).moveTo(restX(k, n), 0);
    }
}

void RewardPlayer::onDispose() {
    for (auto& c : cards_) Juggler::main().removeTweens(c.get());
    Sprite::onDispose();
}

// ---- the screen

PKoverview::PKoverview() : BaseView(UIType::PK_RESULT) {
    addAtlas("pkOverResource");
    addAtlas("newCard");
    isDestroyAts = true;
}

void PKoverview::loadResourceOver() {
    if (!openState) return;
    std::vector<std::string> images;
    if (auto* m = manager(); m && m->pkResult) {
        images = {PictureName::crest(m->pkResult->homeTeam.teamLogo),
                  PictureName::crest(m->pkResult->awayTeam.teamLogo)};
        if (m->pkResult->homeTeam.reward) {
            for (auto& name : RewardPlayer::images(*m->pkResult->homeTeam.reward)) images.push_back(name);
        }
    }
    pkdraw::loadImages(images, Callback<double>(this, &PKoverview::onImages));
}

void PKoverview::onImages(double ratio) {
    if (ratio < 1 || isInit || !openState) return;
    BaseView::loadResourceOver();
}

const std::shared_ptr<Button>& PKoverview::finshBtn() const {
    static const std::shared_ptr<Button> none;
    return winV_ ? winV_->finshBtn : none;
}

const std::shared_ptr<Button>& PKoverview::loseBtn() const {
    static const std::shared_ptr<Button> none;
    return lostV_ ? lostV_->button : none;
}

const std::shared_ptr<Button>& PKoverview::cancelBtn() const {
    static const std::shared_ptr<Button> none;
    return winV_ ? winV_->cancelBtn : none;
}

ResultPanel& PKoverview::panel() const {
    return won_ ? static_cast<ResultPanel&>(*winV_) : static_cast<ResultPanel&>(*lostV_);
}

void PKoverview::initView() {
    auto* m = manager();
    if (!m || !m->pkResult) return;
    const PKResult& r = *m->pkResult;
    // Over the match the result dims the pitch. After a sweep or a quick match no match stands beneath it, and
    // it stands on the stadium as a full screen does, not on black.
    const auto& links = PKLinks::get();
    if (!links.isOpenView || !links.isOpenView(UIType::PK))
        pkdraw::image(this, "mainFaceBg")->setName("pkOver.backdrop");
    auto shade = std::make_shared<Quad>(1136, 640, 0x000000);
    shade->setAlpha(0.55);
    addChild(shade);
    pkdraw::image(this, "pkOverPanel", 68, 40);
    buildClubs();

    const DropReward none;
    const DropReward& drop = r.homeTeam.reward ? *r.homeTeam.reward : none;
    reward1 = std::make_shared<FinshRewardItem>();
    reward1->setPosition(300, 300);
    addChild(reward1);
    if (drop.tacticalIntegral > 0) {
        reward1->build("teamIntegral", LanguageBag::getWords(101532), drop.tacIntegralAdd);
    } else if (drop.coachExp > 0) {
        reward1->build("teamIntegral", LanguageBag::getWords(21600046), drop.coachExpAdd);
    } else {
        reward1->build("teamexpvalue", LanguageBag::getWords(104840), drop.expAdd);
    }
    reward2 = std::make_shared<FinshRewardItem>();
    reward2->setPosition(586, 300);
    addChild(reward2);
    if (drop.prestige > 0) {
        reward2->build("teamPrestige", LanguageBag::getWords(50000021), 0);
    } else {
        reward2->build("teamMoneyvalue", LanguageBag::getWords(104841), drop.fpAdd);
    }

    rewardPlayer_ = std::make_shared<RewardPlayer>();
    rewardPlayer_->setPosition(kRowX, kRowY);
    addChild(rewardPlayer_);
    winV_ = std::make_shared<WinV>(PKResult::getStar(r.homeTeam.score - r.awayTeam.score));
    addChild(winV_);
    lostV_ = std::make_shared<LostV>();
    addChild(lostV_);
    winV_->init();
    fill();
    if (r.homeTeam.score > r.awayTeam.score) {
        if (auto& career = GameManager::getInstance().circuitManager) career->receiveReward();
    }
}

void PKoverview::fill() {
    auto* m = manager();
    if (!m || !m->pkResult) return;
    const PKResult& r = *m->pkResult;
    if (winV_->finshBtn) winV_->finshBtn->setEnabled(false);
    if (winV_->shareBtn) winV_->shareBtn->setEnabled(false);
    reward1->setRewardCount(0);
    reward2->setRewardCount(0);
    // A draw takes the loss panel, unless a shoot-out decided it; the panel then heads it as a draw.
    won_ = r.outcome() == PKResult::RESULT_WIN;
    winV_->setVisible(won_);
    lostV_->setVisible(!won_);
    const bool unionMatch = r.gameType == PKMain::GAME_TYPE_UNION_MATCH;
    auto unionCount = [&](ResultPanel& panel) {
        if (emblem_) emblem_->setVisible(false);
        panel.setUnionCount(r);
        reward1->setUnionState("个人荣誉");
        reward2->setUnionState("公会荣誉");
        reward1->countTo(r.reputation, kCountUp);
        reward2->countTo(r.reputation, kCountUp);
    };
    if (won_) {
        PKLinks::get().playSound("pk_game_win");
        if (r.gameType == PKMain::GAME_TYPE_WORLD_BOSS) {
            winV_->finshBtn->setEnabled(true);
            winV_->setBtnGoBack();
        } else if (unionMatch) {
            winV_->finshBtn->setEnabled(true);
            if (winV_->shareBtn) winV_->shareBtn->setEnabled(true);
            winV_->setBtnGoBack();
            unionCount(*winV_);
        } else if (r.gameType == PKMain::GAME_TYPE_EUROPEAN_CHANGLLEN && m->routes.europeAuto &&
                   m->routes.europeAuto() && m->routes.startEuropeAutoPk) {
            winV_->showCancelBtn();
        }
    } else {
        lostV_->update(r.outcome() == PKResult::RESULT_DRAW);
        if (unionMatch) unionCount(*lostV_);
        if (r.gameType == PKMain::GAME_TYPE_EUROPEAN_CHANGLLEN && m->routes.setEuropeAuto)
            m->routes.setEuropeAuto(false);
        PKLinks::get().playSound("pk_game_lose");
    }
    // The count-up of the drop; started after the union one, it sets the final numbers. A win without a
    // drop counts to nothing, so that its stars still land and the way on opens.
    const DropReward none;
    const bool hasDrop = r.homeTeam.reward.has_value();
    const DropReward& drop = hasDrop ? *r.homeTeam.reward : none;
    if (!hasDrop && !won_) return;
    if (!hasDrop && unionMatch) return;
    const int left = drop.tacticalIntegral > 0 ? drop.tacticalIntegral : drop.coachExp > 0 ? drop.coachExp : drop.exp;
    const int right = drop.prestige > 0 ? drop.prestige : drop.fp;
    reward1->countTo(left, kCountUp);
    reward2->countTo(right, kCountUp, [this] {
        if (closed_ || !won_) return;
        auto* mm = manager();
        if (!mm || !mm->pkResult) return;
        const PKResult& res = *mm->pkResult;
        winV_->update(PKResult::getStar(res.homeTeam.score - res.awayTeam.score), [this] { afterStars(); });
    });
}

void PKoverview::afterStars() {
    if (closed_) return;
    auto* m = manager();
    // The union block stands where the row would; a union result shows its honours instead.
    if (m && m->pkResult && m->pkResult->homeTeam.reward && !winV_->unionBlock())
        rewardPlayer_->update(*m->pkResult->homeTeam.reward);
    if (winV_->finshBtn) winV_->finshBtn->setEnabled(true);
    if (winV_->shareBtn) winV_->shareBtn->setEnabled(true);
    auto& career = GameManager::getInstance().circuitManager;
    if (career && career->showShareType > 0) ShareFiveCircuitChengba::show(career->showShareType);
}

void PKoverview::buildClubs() {
    const PKResult& r = *manager()->pkResult;
    const bool shootOut = r.homeTeam.score == r.awayTeam.score && r.homeTeam.penalty + r.awayTeam.penalty > 0;
    auto block = [&](const PKTeamResult& t, bool home) {
        double x = home ? 110 : 660;
        HAlign align = home ? HAlign::Right : HAlign::Left;
        auto crest = pkdraw::image(this, PictureName::crest(t.teamLogo), home ? x + 250 : x, 70);
        crest->setScale(0.8);
        double tx = home ? x : x + 120;
        pkdraw::text(this, tx, 70, 240, 40, t.teamName, 28, 0xFFFFFF, true, align);
        // A strength the server left out is shown as nothing rather than as a 0.
        if (t.teamCap > 0) pkdraw::text(this, tx, 112, 240, 30, std::to_string(t.teamCap), 22, 0xFFD34D, true, align);
        pkdraw::text(this, tx, 144, 240, 30, LanguageBag::getLineUpStr(t.teamLineUp), 20, 0xCFE0FF, false, align);
        // A level knockout was decided from the spot: each side's shoot-out goals under its line-up, so that a
        // win or a loss beside a level score says how it came.
        if (shootOut)
            pkdraw::text(this, tx, 176, 240, 30, "点球 " + std::to_string(t.penalty), 22, 0xFFFFFF, true, align)
                ->setName(home ? "pkOver.shootOut.home" : "pkOver.shootOut.away");
    };
    block(r.homeTeam, true);
    block(r.awayTeam, false);
    emblem_ = pkdraw::image(this, "pkOverImg10", 526, 92);
    emblem_->setScale(0.6);
    // Under the VS and above the stars' row.
    score_ = pkdraw::text(this, 418, 140, 300, 76,
                          std::to_string(r.homeTeam.score) + " - " + std::to_string(r.awayTeam.score), 64, 0xFFFFFF,
                          true, HAlign::Center);
}

void PKoverview::onFinish() {
    if (winV_ && winV_->finshBtn) winV_->finshBtn->onTriggered.emit();
}

void PKoverview::onLose() {
    PKLinks::get().openView(kAdvice, false);
}

void PKoverview::onShare() {
    if (auto* m = manager(); m && m->routes.share) m->routes.share();
}

void PKoverview::cancelAuto() {
    if (winV_) winV_->cancelAuto();
}

void PKoverview::close() {
    closed_ = true;
    if (reward1) Juggler::main().removeTweens(reward1.get());
    if (reward2) Juggler::main().removeTweens(reward2.get());
    if (winV_) winV_->clear();
    BaseView::close();
}

}  // namespace dugout
