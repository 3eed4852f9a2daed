/*
 * Draws the own club's row and runs the switch that buys it protection for a while. setData()
 * copies the club's fields into the row and has the switch read its state from the same Team
 * object. A confirmed press sends the request, writes the returned end time into that Team and
 * reads the state again. While protected, the switch sits on the main juggler, whose advanceTime()
 * calls renew the time left and open the switch once the end has passed.
 */
#include "game/modules/view/friendly/MyMatchInfoItem.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/friendly/FriendlyHead.h"
#include "game/modules/view/friendly/FriendlyMatchView.h"
#include "game/modules/view/friendly/FriendlyRow.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/utils/DateUtil.h"
#include "platform/anim/Juggler.h"

namespace dugout {

namespace {
constexpr int kOpenTip = 102590;
constexpr int kConfirm = 102591;
constexpr int kOk = 100451;
constexpr int kCancel = 100355;
constexpr int kPrice = 20;
constexpr int kHours = 12;
// The switch's track and its round knob, and the 34 px marks: the state's on the knob, the other one dimmed
// on the free end of the track.
constexpr double kBodyW = 130, kBodyH = 52, kBodyY = 30, kMark = 34;
// Centres for the open state: the knob at 52 / 2 = 26, the free end at 52 + 78 / 2 - 4 = 87. The
// protected state mirrors both within the 130 width.
constexpr double kKnobX = kBodyH / 2, kFreeX = kBodyH + (kBodyW - kBodyH) / 2 - 4;

DataModules::Team* ownTeam() {
    // Null while the player manager or its team is absent, so callers check the result.
    auto& pm = GameManager::getInstance().playerManager;
    return pm ? pm->team.get() : nullptr;
}
}  // namespace

std::shared_ptr<ProtectSwitch> ProtectSwitch::create() {
    auto s = std::make_shared<ProtectSwitch>();
    s->build();
    return s;
}

void ProtectSwitch::build() {
    tip_ = pkdraw::text(this, -40, 2, 210, 26, "", 20, 0xFFD34D, true, HAlign::Center);
    body_ = Button::create(pkdraw::texture("friendMatch_purple_btn"));
    body_->setPosition(0, kBodyY);
    body_->setScaleWhenDown(0.95);
    body_->setAlphaWhenDisabled(1);
    body_->onTriggered.add(Callback<>::bind(this, [this] { press(); }));
    addChild(body_);
    other_ = pkdraw::image(this, "friendMatch_Z", 0, kBodyY + (kBodyH - kMark) / 2);
    // The marks lie over the button as its siblings, not its children, so they must let touches
    // through to it.
    other_->setTouchable(false);
    other_->setAlpha(0.45);
    mark_ = pkdraw::image(this, "friendMatch__sun", 0, kBodyY + (kBodyH - kMark) / 2);
    mark_->setTouchable(false);
}

void ProtectSwitch::setState() {
    auto* team = ownTeam();
    // Without a team the switch shows as open.
    setProtected(team && !team->canChallenge(Core::getServerTime()));
}

void ProtectSwitch::setProtected(bool on) {
    protected_ = on;
    body_->setEnabled(!on);
    // The open switch is the body turned left to right, its knob (the sun) on the left; protected, the
    // knob slides right and sleeps.
    auto& skin = *body_->skin();
    // A scale of -1 flips the skin about its left edge, so it is also moved right by 130 to cover
    // the same place.
    skin.setScaleX(on ? 1 : -1);
    skin.setX(on ? 0 : kBodyW);
    mark_->setTexture(pkdraw::texture(on ? "friendMatch_Z" : "friendMatch__sun"));
    other_->setTexture(pkdraw::texture(on ? "friendMatch__sun" : "friendMatch_Z"));
    const double knob = on ? kBodyW - kKnobX : kKnobX, free = on ? kBodyW - kFreeX : kFreeX;
    // From centre to left edge: open puts the marks at 26 - 17 = 9 and 87 - 17 = 70, protected at
    // 104 - 17 = 87 and 43 - 17 = 26.
    mark_->setX(knob - kMark / 2);
    other_->setX(free - kMark / 2);
    if (on) {
        // Writes the time left at once, without waiting for a frame. If the end has already
        // passed, this call re-enters setProtected(false), hence the second look at protected_
        // before joining the juggler.
        advanceTime(0);
        if (protected_ && !ticking_) {
            ticking_ = true;
            Juggler::main().add(sharedFrom(this));
        }
    } else {
        tip_->setText(LanguageBag::getWords(kOpenTip));
        if (ticking_) {
            ticking_ = false;
            Juggler::main().remove(this);
        }
    }
}

void ProtectSwitch::advanceTime(double) {
    if (!protected_) return;
    auto* team = ownTeam();
    // A missing team counts as an end time of 0, which is long past, so the switch opens below.
    std::int64_t until = team ? team->beginPkTime : 0;
    tip_->setText(DateUtil::cutDownAndTransformDate(until / 1000, Core::getServerTime()));
    if (until < Core::getServerTime()) setProtected(false);
}

void ProtectSwitch::press() {
    if (protected_) return;
    auto& pm = GameManager::getInstance().playerManager;
    if (!pm || !pm->judgeFK(kPrice)) return;
    Alert::show(LanguageBag::getWords(kConfirm, {kPrice, kHours}),
                Callback<>::bind(this,
                                 [this] {
                                     PKLinks::get().invoke(
                                         "FriendService.startAvoidWar", Value::object(),
                                         [self = std::weak_ptr<ProtectSwitch>(sharedFrom(this))](const Value& reply) {
                                             // The reply can arrive after the row is gone; the
                                             // weak pointer does not keep the switch alive, and a
                                             // dead or disposed one is left alone.
                                             auto s = self.lock();
                                             if (!s || s->isDisposed()) return;
                                             if (auto* team = ownTeam())
                                                 team->beginPkTime = reply["rsp"]["date"].asInt64();
                                             // Must follow the write above, since the state is
                                             // worked out from the team.
                                             s->setState();
                                         },
                                         {}, true);
                                 }),
                LanguageBag::getWords(kOk), LanguageBag::getWords(kCancel));
}

void ProtectSwitch::onDispose() {
    // ticking_ mirrors membership of the juggler, which must drop the switch before the base class
    // tears it down.
    if (ticking_) Juggler::main().remove(this);
    ticking_ = false;
    Sprite::onDispose();
}

std::shared_ptr<MyMatchInfoItem> MyMatchInfoItem::create() {
    auto item = std::make_shared<MyMatchInfoItem>();
    item->build();
    return item;
}

void MyMatchInfoItem::build() {
    // Laid out as the friends' rows under it, the switch in their right-hand slot.
    const auto l = FriendlyRow::Layout::of(FriendlyMatchView::rowWidth());
    pkdraw::image(this, "friendMatch__Myingo_bg")->setWidth(l.width);
    head_ = FriendlyHead::create();
    head_->onTap = Callback<>::bind(this, [] {
        // The team is looked up at the tap, so it need not exist yet when the row is built.
        if (auto* team = ownTeam()) FriendlyMatchView::lookTeam(team->teamId);
    });
    addChild(head_);
    line1_ = pkdraw::text(this, 176, 8, l.line1W, 32, "", 24, 0xFFE08A, true);
    auto bar = pkdraw::image(this, "friendMatch__bar_bg", 170, 46);
    bar->setWidth(l.barW);
    bar->setTouchable(false);
    line2_ = pkdraw::text(this, 180, 46, l.line2W, 30, "", 20, 0xFFFFFF);
    cap_ = pkdraw::text(this, l.capX, 46, 160, 30, "", 20, 0xFFD34D, true, HAlign::Right);
    switchBtn = ProtectSwitch::create();
    switchBtn->setPosition(l.slotX + 30, 2);
    addChild(switchBtn);
}

void MyMatchInfoItem::setData() {
    auto* team = ownTeam();
    // Without a team the row keeps whatever it showed before.
    if (!team) return;
    head_->setClub(team->logoId, team->figureurl);
    line1_->setText(LanguageBag::levelText(team->grade) + " " + team->nickName);
    line2_->setText(team->teamName);
    cap_->setText(std::to_string(team->cap));
    switchBtn->setState();
}

}  // namespace dugout
