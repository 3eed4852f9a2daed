#include "game/modules/view/pkover/PKoverview.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/TaskManager.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/core/Num.h"
#include "platform/display/Quad.h"

namespace dugout {

namespace {
constexpr int kAdvice = 1040;
constexpr double kCountUp = 1.0;
constexpr int kTrainingField = 605;
constexpr int kSearchTicks = 60;
constexpr int kRetryUntil = 55;
constexpr double kRetryDelay = 5.0;
// When each star starts after the first.
constexpr double kStarDelay[3] = {0, 0.3, 0.7};

PKManager* manager() {
    return GameManager::getInstance().pkManager.get();
}

std::shared_ptr<Button> wideButton(Sprite& parent, const char* texture, const std::string& label, double x, double y,
                                   double w, std::uint32_t color) {
    auto b = Button::create(pkdraw::texture(texture));
    b->skin()->setSize(w, 72);
    b->setPosition(x, y);
    b->setScaleWhenDown(0.95);
    b->setLabel(pkdraw::text(nullptr, 0, 0, w, 72, label, 28, color, true, HAlign::Center));
    parent.addChild(b);
    return b;
}
}  // namespace

void FinshRewardItem::build(const std::string& icon, const std::string& label) {
    pkdraw::image(this, "pkOverBox");
    icon_ = pkdraw::image(this, icon, 10, 8);
    icon_->setScale(0.5 * 48 / 24);
    label_ = pkdraw::text(this, 64, 4, 90, 56, label, 22, 0xCFE0FF, true);
    text_ = pkdraw::text(this, 150, 4, 96, 56, "+0", 28, 0xFFD34D, true);
}

void FinshRewardItem::setUnionState(const std::string& label) {
    icon_->setVisible(false);
    label_->setText(label);
    label_->setY(label_->y() + 10);
    text_->setY(text_->y() + 10);
}

void FinshRewardItem::setRewardCount(int value) {
    count_ = value;
    text_->setText(value >= 0 ? "+" + std::to_string(value) : std::to_string(value));
}

void FinshRewardItem::countTo(int target, double seconds, std::function<void()> done) {
    auto self = sharedFrom(this);
    int from = count_;
    auto tween = Juggler::main().tween(self, seconds);
    tween->animate([from](Object&) { return static_cast<double>(from); },
                   [](Object& o, double v) { static_cast<FinshRewardItem&>(o).setRewardCount(toInt(v)); }, target);
    tween->onComplete(Callback<>::bind(self, [this, target, done = std::move(done)] {
        setRewardCount(target);
        if (done) done();
    }));
}

void FinshRewardItem::onDispose() {
    Juggler::main().removeTweens(this);
    Sprite::onDispose();
}

PKoverview::PKoverview() : BaseView(UIType::PK_RESULT) {
    addAtlas("pkOverResource");
    isDestroyAts = true;
}

void PKoverview::loadResourceOver() {
    if (!openState) return;
    std::vector<std::string> crests;
    if (auto* m = manager(); m && m->pkResult) {
        crests = {"t_" + std::to_string(m->pkResult->homeTeam.teamLogo),
                  "t_" + std::to_string(m->pkResult->awayTeam.teamLogo)};
    }
    pkdraw::loadImages(crests, Callback<double>(this, &PKoverview::onImages));
}

void PKoverview::onImages(double ratio) {
    if (ratio < 1 || isInit || !openState) return;
    BaseView::loadResourceOver();
}

void PKoverview::initView() {
    auto* m = manager();
    if (!m || !m->pkResult) return;
    const PKResult& r = *m->pkResult;
    auto shade = std::make_shared<Quad>(1136, 640, 0x000000);
    shade->setAlpha(0.55);
    addChild(shade);
    pkdraw::image(this, "pkOverPanel", 68, 40);
    buildClubs();
    // A draw counts as a loss here.
    won_ = r.homeTeam.score > r.awayTeam.score;
    starNum_ = PKResult::getStar(r.homeTeam.score - r.awayTeam.score);
    const DropReward none;
    const DropReward& drop = r.homeTeam.reward ? *r.homeTeam.reward : none;
    reward1 = std::make_shared<FinshRewardItem>();
    reward1->setPosition(300, 310);
    addChild(reward1);
    int leftTarget = drop.exp;
    if (drop.tacticalIntegral > 0) {
        reward1->build("teamIntegral", LanguageBag::getWords(101532));
        leftTarget = drop.tacticalIntegral;
    } else if (drop.coachExp > 0) {
        reward1->build("teamIntegral", LanguageBag::getWords(21600046));
        leftTarget = drop.coachExp;
    } else {
        reward1->build("teamexpvalue", LanguageBag::getWords(104840));
    }
    reward2 = std::make_shared<FinshRewardItem>();
    reward2->setPosition(586, 310);
    addChild(reward2);
    int rightTarget = drop.fp;
    if (drop.prestige > 0) {
        reward2->build("teamPrestige", LanguageBag::getWords(50000021));
        rightTarget = drop.prestige;
    } else {
        reward2->build("teamMoneyvalue", LanguageBag::getWords(104841));
    }
    if (won_) {
        buildWin();
        PKLinks::get().playSound("pk_game_win");
    } else {
        buildLose();
        PKLinks::get().playSound("pk_game_lose");
    }
    reward1->countTo(leftTarget, kCountUp);
    // The stars and the way on follow the count-up, with or without a drop to count.
    reward2->countTo(rightTarget, kCountUp, [this] {
        if (closed_) return;
        if (won_) {
            playStars();
        }
    });
    if (won_ && (r.gameType == PKMain::GAME_TYPE_WORLD_BOSS || r.gameType == PKMain::GAME_TYPE_UNION_MATCH)) {
        enableFinish();
    }
    if (r.gameType == PKMain::GAME_TYPE_UNION_MATCH) {
        if (emblem_) emblem_->setVisible(false);
        addUnionBlock();
        reward1->setUnionState("个人荣誉");
        reward2->setUnionState("公会荣誉");
        // Without a drop these are the numbers that stay; a drop's count-up, started first, ends later.
        if (!r.homeTeam.reward) {
            reward1->countTo(r.reputation, kCountUp);
            reward2->countTo(r.reputation, kCountUp);
        }
    }
    if (r.gameType == PKMain::GAME_TYPE_EUROPEAN_CHANGLLEN) {
        auto& routes = m->routes;
        if (!won_) {
            if (routes.setEuropeAuto) routes.setEuropeAuto(false);
        } else if (routes.europeAuto && routes.europeAuto()) {
            showCancelBtn();
        }
    }
}

void PKoverview::addUnionBlock() {
    const PKResult& r = *manager()->pkResult;
    unionBlock_ = std::make_shared<Sprite>();
    addChild(unionBlock_);
    auto bg = std::make_shared<Quad>(560, 86, 0x0c1a33);
    bg->setAlpha(0.7);
    bg->setPosition(288, 386);
    unionBlock_->addChild(bg);
    int flag = r.aiFlag;
    bool withCard = flag >= 1 && flag <= 4;
    bool withMessage = flag >= 1 && flag <= 6;
    bool withTraining = flag >= 1 && flag <= 5;
    if (withCard) {
        // The club's card of the player the message is about; an unknown player shows the empty face.
        std::string face = "p_" + std::to_string(r.playerId);
        auto card = pkdraw::image(unionBlock_.get(), pkdraw::texture(face) ? face : "pkOverImg11", 296, 390);
        card->setWidth(78);
        card->setHeight(78);
    }
    if (withMessage) {
        pkdraw::text(unionBlock_.get(), withCard ? 384 : 300, 390, withCard ? 456 : 540, 78, r.aiMsg, 20, 0xFFFFFF);
    }
    auto make = [this](int id, const char* texture, double x) {
        auto b = Button::create(pkdraw::texture(texture));
        b->setPosition(x, 484);
        b->setScaleWhenDown(0.95);
        b->onTriggered.add(Callback<>::bind(this, [this, id] { onUnionButton(id); }));
        unionBlock_->addChild(b);
        unionButtons_[id] = b;
    };
    if (withTraining) make(0, "pkOverImg12", 330);
    make(1, "pkOverImg13", withTraining ? 600 : 466);
    counter_ = pkdraw::text(unionBlock_.get(), 760, 484, 90, 60, "", 36, 0x5FE07F, true, HAlign::Center);
    // The panel's own way on stays, under the block.
    if (finish_) finish_->setY(556);
    if (lose_) lose_->setY(556);
}

void PKoverview::onUnionButton(int id) {
    auto* m = manager();
    if (!m) return;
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
    search_->tick.add(Callback<>(this, &PKoverview::searchTick));
    search_->complete.add(Callback<>::bind(this, [this] {
        endSearch();
        PKLinks::get().toast("匹配不到对手，请稍后重试");
    }));
    search_->start();
}

void PKoverview::searchTick() {
    int n = search_ ? search_->currentCount() : 0;
    counter_->setText(n < 10 ? "0" + std::to_string(n) : std::to_string(n));
    if (n == searchAt_) sendSearch();
}

void PKoverview::sendSearch() {
    std::weak_ptr<PKoverview> weak = std::static_pointer_cast<PKoverview>(sharedFrom(this));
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

void PKoverview::endSearch() {
    if (search_) search_->stop();
    search_.reset();
    if (retry_) retry_->dispose();
    retry_.reset();
    counter_->setText("");
    setTouchable(true);
}

void PKoverview::showCancelBtn() {
    if (!finish_) return;
    finish_->setVisible(false);
    cancel_ = wideButton(*this, "buttonImg5", "取消挂机", 403, 440, 330, 0xFFFFFF);
    cancel_->onTriggered.add(Callback<>(this, &PKoverview::cancelAuto));
    auto& routes = manager()->routes;
    std::weak_ptr<PKoverview> weak = std::static_pointer_cast<PKoverview>(sharedFrom(this));
    // The tower calls back when it cannot go on, at its top floor for one.
    if (routes.startEuropeAutoPk)
        routes.startEuropeAutoPk([weak] {
            if (auto self = weak.lock(); self && !self->isDisposed()) self->cancelAuto();
        });
}

void PKoverview::cancelAuto() {
    if (!cancel_ || !cancel_->visible()) return;
    if (auto* m = manager(); m && m->routes.cancelEuropeAuto) m->routes.cancelEuropeAuto();
    cancel_->setVisible(false);
    finish_->setVisible(true);
}

void PKoverview::buildClubs() {
    const PKResult& r = *manager()->pkResult;
    auto block = [&](const PKTeamResult& t, bool home) {
        double x = home ? 110 : 660;
        HAlign align = home ? HAlign::Right : HAlign::Left;
        auto crest = pkdraw::image(this, "t_" + std::to_string(t.teamLogo), home ? x + 250 : x, 70);
        crest->setScale(0.8);
        double tx = home ? x : x + 120;
        pkdraw::text(this, tx, 70, 240, 40, t.teamName, 28, 0xFFFFFF, true, align);
        pkdraw::text(this, tx, 112, 240, 30, std::to_string(t.teamCap), 22, 0xFFD34D, true, align);
        pkdraw::text(this, tx, 144, 240, 30, LanguageBag::getLineUpStr(t.teamLineUp), 20, 0xCFE0FF, false, align);
    };
    block(r.homeTeam, true);
    block(r.awayTeam, false);
    emblem_ = pkdraw::image(this, "pkOverImg10", 526, 92);
    emblem_->setScale(0.6);
    pkdraw::text(this, 418, 150, 300, 90, std::to_string(r.homeTeam.score) + " - " + std::to_string(r.awayTeam.score),
                 64, 0xFFFFFF, true, HAlign::Center);
}

void PKoverview::buildWin() {
    auto* m = manager();
    pkdraw::image(this, "pkOverImg3", 0, 300);
    pkdraw::image(this, "pkOverImg4", 1136, 300)->setScaleX(-1);
    pkdraw::image(this, "pkOverImg5", 418, -4);
    for (int i = 0; i < 3; ++i) {
        pkdraw::image(this, "pkOverImg8", 420 + 100.0 * i, 210)->setAlpha(0.6);
        auto star = pkdraw::image(this, "pkOverImg7", 468 + 100.0 * i, 258);
        star->setPivot(48, 48);
        star->setVisible(false);
        starSlots_.push_back(star);
    }
    const PKResult& r = *m->pkResult;
    std::string label = m->hasFanPai() || taskWaits(false) ? LanguageBag::getWords(103513) : std::string("继续比赛");
    if (r.gameType == PKMain::GAME_TYPE_WORLD_BOSS || r.gameType == PKMain::GAME_TYPE_UNION_MATCH) label = "结束";
    finish_ = wideButton(*this, "buttonImg2", label, 403, 440, 330, 0xFFFFFF);
    finish_->setName("pkoverFinish");
    finish_->setEnabled(false);
    finish_->onTriggered.add(Callback<>(this, &PKoverview::onFinish));
}

void PKoverview::buildLose() {
    pkdraw::image(this, "pkOverImg1", 0, 300);
    pkdraw::image(this, "pkOverImg2", 1136, 300)->setScaleX(-1);
    pkdraw::image(this, "pkOverImg6", 418, -4);
    lose_ = wideButton(*this, "buttonImg2", LanguageBag::getWords(104830), 403, 440, 330, 0xFFFFFF);
    lose_->setName("pkoverLose");
    lose_->onTriggered.add(Callback<>(this, &PKoverview::onLose));
}

void PKoverview::playStars() {
    for (int i = 0; i < starNum_; ++i) {
        Juggler::main().delayCall(Callback<>::bind(this, [this, i] { landStar(i); }), kStarDelay[i]);
    }
}

void PKoverview::landStar(int i) {
    if (closed_) return;
    auto star = starSlots_[static_cast<std::size_t>(i)];
    double slotX = star->x(), slotY = star->y();
    star->setVisible(true);
    star->setPosition(318 + 250.0 * i, 520);
    star->setScale(5);
    star->setAlpha(0);
    Juggler::main()
        .tween(star, 0.4, Transition::EaseIn)
        ->moveTo(slotX, slotY)
        .scaleTo(1)
        .fadeTo(1)
        .onComplete(Callback<>::bind(this, [this, i, slotX, slotY] {
            if (closed_) return;
            PKLinks::get().playSound("game_win_getstar");
            if (auto mc = pkdraw::clip(this, "starBg1000_", 24)) {
                mc->setPivot(80, 80);
                mc->setPosition(slotX, slotY);
                mc->setScale(1.5);
                mc->setLoop(false);
                mc->play();
            }
            ++landed_;
            if (i == starNum_ - 1) enableFinish();
        }));
}

void PKoverview::enableFinish() {
    if (finish_) finish_->setEnabled(true);
}

// Below grade 3 a finished task is what the club plays for next: the finish button leads to it.
bool PKoverview::taskWaits(bool mainLine) {
    auto& gm = GameManager::getInstance();
    if (!gm.taskManager || PKLinks::get().userGrade() >= 3) return false;
    return mainLine ? gm.taskManager->isHasReward() : gm.taskManager->hasTaskFinsh();
}

void PKoverview::onFinish() {
    closed_ = true;
    // The match state stays: the task list is opened over it, as the card flip would be.
    if (taskWaits(true)) {
        PKLinks::get().openView(UIType::TASK, true);
        return;
    }
    if (auto* m = manager()) m->pkOverFanPai();
}

void PKoverview::onLose() {
    PKLinks::get().openView(kAdvice, false);
}

void PKoverview::close() {
    closed_ = true;
    if (search_) search_->stop();
    if (retry_) retry_->dispose();
    if (reward1) Juggler::main().removeTweens(reward1.get());
    if (reward2) Juggler::main().removeTweens(reward2.get());
    BaseView::close();
}

}  // namespace dugout
