#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/effect/EffectUtile.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/tips/TipsManager.h"
#include "game/uiComponent/BarL.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/TextfieldWithAnimation.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/UiSound.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/display/Touch.h"

namespace dugout {
namespace {
constexpr int kVip = 1004;
constexpr int kShopCoinProp = 192;
constexpr int kCoinButton = 15;
constexpr int kCouponButton = 16;
constexpr int kRechargeButton = 17;
constexpr double kRechargeX = 512, kNameWidth = 300, kIdGap = 20, kBarGap = 8;
constexpr double kFlyFromX = 550, kFlyFromY = 330;

std::shared_ptr<TeamInfoFace>& holder() {
    static std::shared_ptr<TeamInfoFace> bar;
    return bar;
}
}  // namespace

std::shared_ptr<TeamInfoFace> TeamInfoFace::getInstance() {
    auto& bar = holder();
    // A view that disposed the bar with its children leaves a fresh bar for the next view.
    if (bar && bar->isDisposed()) bar.reset();
    if (!bar) {
        bar = std::make_shared<TeamInfoFace>();
        bar->build();
    } else {
        bar->initIcon();
        bar->stopAnimation();
    }
    bar->update();
    return bar;
}

void TeamInfoFace::build() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("mainuitopbg"), false, 1136);
    lvTxt_ = UiFactory::creatTextField(this, 150, 4, 90, 36, "", 30, 0x0C6395, true, "center");
    lvTxt_->setAutoScale(true);
    nameTxt_ = UiFactory::creatTextField(this, 250, 6, kNameWidth, 32, "", 24, 0x000000, true, "left", "");
    nameTxt_->setAutoScale(true);
    nameTxt_->setWordWrap(false);
    idTf_ = UiFactory::creatTextField(this, 0, 6, 160, 32, "", 30, 0x989898, false, "left", "");
    idTf_->setWordWrap(false);
    UiFactory::creatImage(this, 150, 44, UiFactory::texture("mainexpbg"));
    UiFactory::creatImage(this, 150, 44, UiFactory::texture("mainexptxt"));
    expBar_ = UiFactory::creatBar(this, 200, 48, "mainexpbardown", "mainexpbarup", 328, 2, 0);
    expArea_ = UiFactory::creatQuad(this, 150, 0, 400, 55, 0.0001, 0x000000, true);
    expArea_->addEventListener(Event::kTouch, EventListener(this, &TeamInfoFace::onExpTouch));
    auto click = ButtonL::Click(this, &TeamInfoFace::onButton);
    UiFactory::creatButton(this, kRechargeX, 11, UiFactory::texture("mainRechargeBtn"), click, {}, kRechargeButton);
    UiFactory::creatImage(this, 640, 14, UiFactory::texture("mainmonerybg"), false, 210);
    UiFactory::creatImage(this, 656, 18, UiFactory::texture("maingoldicon"));
    fpNum_ = std::make_shared<TextfieldWithAnimation>(110, 30, "", "SimHei", 28, 0xFEE74C);
    fpNum_->setHAlign(HAlign::Left);
    fpNum_->setPosition(700, 20);
    addChild(fpNum_);
    // The coupons end inside the middle 960 of the stage, which every screen shows whole.
    UiFactory::creatImage(this, 866, 14, UiFactory::texture("mainmonerybg"), false, 180);
    UiFactory::creatImage(this, 878, 18, UiFactory::texture("mainmoneyicon"));
    fkNum_ = std::make_shared<TextfieldWithAnimation>(90, 30, "", "SimHei", 28, 0xAEFDBC);
    fkNum_->setHAlign(HAlign::Left);
    fkNum_->setPosition(920, 20);
    addChild(fkNum_);
    for (auto [x, id] : {std::pair{820.0, kCoinButton}, std::pair{1006.0, kCouponButton}}) {
        auto plus = UiFactory::creatButton(this, x, 12, UiFactory::texture("mainaddBtn"), click, {}, id);
        plus->setName(id == kCoinButton ? "addCoins" : "addCoupons");
        // The touch area reaches over the number to the button's left.
        auto area = UiFactory::creatQuad(nullptr, -150, -5, 225, 55, 0.0001, 0x000000, true);
        plus->contents().addChildAt(area, 0);
    }
    initIcon();
}

void TeamInfoFace::initIcon() {
    auto team = services.team ? services.team() : std::nullopt;
    const std::string url = team ? PictureName::url(PictureName::crest(team->logoId)) : "";
    // The crest on show stays while it is the club's: made anew each time a screen takes the bar, it went blank
    // while its picture loaded again (after a purchase the bar showed no crest for a while).
    if (logo_ && !logo_->isDisposed() && logo_->rawParent() == this) {
        logo_->updateTextureByUrl(url);
        return;
    }
    if (logo_) {
        logo_->clear();
        logo_->removeFromParent(true);
    }
    logo_ = ImageL::getInstance(url, 0, 1, 1, 0, true);
    logo_->setPosition(88, 3);
    logo_->setScale(0.5);
    logo_->addEventListener(Event::kTouch, EventListener(this, &TeamInfoFace::onLogoTouch));
    addChild(logo_);
}

void TeamInfoFace::stopAnimation() {
    fpNum_->stopAnimation();
    fkNum_->stopAnimation();
}

bool TeamInfoFace::attached() const {
    return rawParent() != nullptr && const_cast<TeamInfoFace*>(this)->stage() != nullptr;
}

void TeamInfoFace::update() {
    EventDrive::registerEvent("playerManager_update_team", EventHandler(this, &TeamInfoFace::onTeamChanged));
    auto team = services.team ? services.team() : std::nullopt;
    // Without a club record there is nothing to show: the bar keeps what it had.
    if (!team) return;
    // Who the club is shows at once, always; only the rises of its purse and experience may wait.
    if (logo_) logo_->updateTextureByUrl(PictureName::url(PictureName::crest(team->logoId)));
    // The name and the id after it end before the recharge button: a long name shrinks into what the id
    // leaves it, rather than pushing "ID 1000x" under the button.
    idTf_->setText("ID " + std::to_string(team->teamId));
    const double room = kRechargeX - kBarGap - nameTxt_->x() - kIdGap - idTf_->textWidth();
    nameTxt_->setWidth(std::clamp(room, 60.0, kNameWidth));
    nameTxt_->setText(team->teamName);
    idTf_->setX(nameTxt_->x() + std::min(nameTxt_->textWidth(), nameTxt_->boxWidth()) + kIdGap);
    // While the reward fly-in layer shows the gains first, a bar that has shown the club holds the rises
    // back for the layer to let go. A bar built meanwhile (its view disposed the one before) has nothing to
    // rise from: it shows the purse and the level as they stand.
    if (services.flyDeferred && services.flyDeferred() && shownExp_ >= 0) {
        if (fkNum_->value() >= team->fk) fkNum_->setValue(team->fk);
        return;
    }
    lvTxt_->setText(LanguageBag::levelText(team->grade));
    if (team->fp > fpNum_->value())
        flyCoins(*team);
    else
        fpNum_->setValue(team->fp);
    fkNum_->setValue(team->fk);
    // Setting a counter to 0 when its target is already 0 changes nothing, and a new counter's text is empty:
    // an empty purse shows its 0.
    for (auto* counter : {fpNum_.get(), fkNum_.get()})
        if (counter->value() == 0 && !counter->counting()) counter->stopAnimation();
    // A level risen to the same experience (a level's exact amount) still flies in and celebrates.
    if (team->exp != shownExp_ || team->grade != shownGrade_) flyExp(*team);
}

void TeamInfoFace::onTeamChanged(const EventPayload&) {
    update();
}

void TeamInfoFace::flyCoins(const TeamRecord& team) {
    Game* root = Game::instance();
    if (attached() && root && fpNum_->value() != 0) {
        root->lockWord(true);
        UiSound::play("getmoney");
        EffectUtile::ghost("teamMoneyvalue", root->uiContainer, kFlyFromX, kFlyFromY, 656, 18, Callback<>::unowned([] {
                               if (Game* g = Game::instance()) g->lockWord(false);
                           }));
    }
    fpNum_->setValue(team.fp);
}

void TeamInfoFace::flyExp(const TeamRecord& team) {
    Game* root = Game::instance();
    bool first = shownExp_ < 0;
    shownExp_ = team.exp;
    shownGrade_ = team.grade;
    if (attached() && root && !first) {
        root->lockWord(true);
        // The lock is let go even when the bar has gone meanwhile; only the level-up needs the bar.
        std::weak_ptr<TeamInfoFace> self = std::static_pointer_cast<TeamInfoFace>(sharedFrom(this));
        EffectUtile::ghost("teamexpvalue", root->uiContainer, kFlyFromX, kFlyFromY, 154, 35,
                           Callback<>::unowned([self] {
                               auto bar = self.lock();
                               if (bar && !bar->isDisposed() && bar->attached() && bar->services.takeLevelUp &&
                                   bar->services.takeLevelUp() && bar->services.playLevelUp)
                                   bar->services.playLevelUp(bar->services.openFun);
                               if (Game* g = Game::instance()) g->lockWord(false);
                           }));
    }
    expBar_->update(team.exp, team.maxExp);
}

void TeamInfoFace::onButton(const Value& id) {
    auto& vm = GameManager::getInstance().viewManager;
    switch (id.asInt()) {
        case kCoinButton:
            if (services.showShopProp) services.showShopProp(kShopCoinProp);
            break;
        case kCouponButton:
            if (services.recharge) services.recharge();
            break;
        case kRechargeButton:
            // The recharge button leads through the VIP screen, whose own button recharges; while the game
            // has no VIP screen it recharges at once.
            if (vm && vm->isRegistered(kVip))
                vm->openView(kVip);
            else if (services.recharge)
                services.recharge();
            break;
        default: break;
    }
}

void TeamInfoFace::onLogoTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te || !logo_ || !te->getTouch(*logo_, TouchPhase::Ended)) return;
    auto team = services.team ? services.team() : std::nullopt;
    if (team && services.lookTeamInfo) services.lookTeamInfo(team->teamId);
}

void TeamInfoFace::onExpTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    if (const Touch* t = te->getTouch(*expArea_, TouchPhase::Began)) {
        auto team = services.team ? services.team() : std::nullopt;
        std::optional<LevelExp> info;
        if (team) info = LevelExp{team->grade, team->exp, team->maxExp};
        // The tip stands clear below the experience bar (its trough ends 74 pixels down the bar).
        const double below = localToGlobal({0, 78}).y / Core::scale;
        TipsManager::showTeamExpTips(info, static_cast<int>(t->globalX / Core::scale),
                                     static_cast<int>(t->globalY / Core::scale), below);
    } else if (te->getTouch(*expArea_, TouchPhase::Ended)) {
        TipsManager::destroyAll();
    }
}

}  // namespace dugout
