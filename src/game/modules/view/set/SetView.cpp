/*
 * Builds the settings screen and keeps its three switches in step with the sound and notice
 * managers. Taps, knob releases and the public setters all meet in setSwitch, which records the
 * choice, moves the knob and lit face, and passes the choice on through applyTo, at once or when
 * the slide ends. The rows are built in initView, which then loads the managers' stored choices
 * over the recorded ones. The remaining buttons hand over to the view manager, the network layer
 * or the SDK manager.
 */
#include "game/modules/view/set/SetView.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/SoundManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "net/ServiceManager.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

constexpr TextId kTitle{80000040};
constexpr TextId kVersion{21600048};
// The state texts of each switch, on and off.
constexpr std::int64_t kOnText[] = {80000043, 80000045, 80000041};
constexpr std::int64_t kOffText[] = {80000044, 80000046, 80000042};
constexpr double kSlideSeconds = 0.2;
// Four rows of height 88 at a pitch of 94 leave 6 between them: they start at 166, 260, 354 and
// 448, and the last ends at 536, above the buttons at the foot.
constexpr double kRowX = 118, kRowW = 900, kRowH = 88, kFirstRowY = 166, kRowPitch = 94;
constexpr double kKnobY = 8;

// Turns a switch id into the index shared by rows_ and the two text tables, so all three must keep
// the same order. The ids have a gap, as 3 belongs to the logout: 1 gives 0, 2 gives 1 and 4 gives
// 2. An unknown id also gives 2, which keeps the index inside the arrays.
int slot(int id) {
    switch (id) {
        case SetView::kMusic: return 0;
        case SetView::kEffects: return 1;
        default: return 2;
    }
}

}  // namespace

SetView::SetView() : BaseView(UIType::SET_VIEW) {
    setName("set");
    addAtlas("setViewResource");
    isDestroyAts = true;
}

SetView::Row& SetView::row(int id) {
    return rows_[static_cast<std::size_t>(slot(id))];
}

// Gives null until addSwitchRow has made the knob; knobX then answers 0, a value outside the
// knob's real range of 12 to 144.
const SetView::Row* SetView::findRow(int id) const {
    const Row& r = rows_[static_cast<std::size_t>(slot(id))];
    return r.knob ? &r : nullptr;
}

double SetView::knobX(int id) const {
    const Row* r = findRow(id);
    return r ? r->knob->x() : 0;
}

void SetView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    addChild(TeamInfoFace::getInstance());
    UiFactory::creatImage(this, kRowX, 82, UiFactory::texture("funbtn_set"));
    auto title =
        UiFactory::creatTextField(this, kRowX + 70, 82, 220, 76, LanguageBag::getWords(kTitle), 34, 0xFFF4B0, true);
    title->setVAlign(VAlign::Center);
    UiFactory::creatTextField(this, 1136 - 430, 96, 400, 40, LanguageBag::getWords(kVersion, {Config::gameVersion}), 24,
                              0xCFE0FF, false, "right");

    addSwitchRow(kMusic, "setviewsoundbg", kFirstRowY);
    addSwitchRow(kEffects, "setviewsoundeff", kFirstRowY + kRowPitch);
    addSwitchRow(kNotices, "setsysmgbtn", kFirstRowY + 2 * kRowPitch);
    // The logout row borrows the look and pitch of the switch rows but has no entry in rows_, so
    // the switch code never touches it.
    double logoutY = kFirstRowY + 3 * kRowPitch;
    UiFactory::creatImage(this, kRowX, logoutY, UiFactory::texture("setrowbg"), false, kRowW, kRowH);
    UiFactory::creatImage(this, kRowX + 20, logoutY + 8, UiFactory::texture("setplayerouticon"));
    auto logout = UiFactory::creatButton(this, kRowX + 320, logoutY + 8, UiFactory::texture("setplayeroutbtn"),
                                         ButtonL::Click(this, &SetView::onLogout), {}, Value(kLogout));
    logout->setName("logout");

    auto back = UiFactory::creatButton(this, Core::leftEdge(30), 552, UiFactory::texture("funBtn_back"),
                                       ButtonL::Click(this, &SetView::onBack));
    back->setName("back");
    auto service = UiFactory::creatButton(this, 1136 - 118 - 240, 556, UiFactory::texture("customer_enter_service"),
                                          ButtonL::Click(this, &SetView::onService));
    service->setName("service");
    bind_ = UiFactory::creatScale3Button(this, (1136 - 255) / 2.0, 558, "buttonImg17",
                                         Callback<int>(this, &SetView::onBind), 255, "账号绑定", -1, 0xFFFFFF, -4, 30);
    bind_->setName("bind");

    // The switches show the stored choices; nothing slides on opening.
    SoundManager* sound = gm.soundManager.get();
    // The rows must exist by now, because setSwitch skips the display and the manager when there
    // is no knob. Without a manager a switch shows on.
    setSwitch(kEffects, sound ? sound->soundEffOpen() : true, false);
    setSwitch(kMusic, sound ? sound->soundBgOpen() : true, false);
    setSwitch(kNotices, gm.noticeManager ? gm.noticeManager->systemMsgOpen() : true, false);
    updateShow();
}

void SetView::addSwitchRow(int id, const char* label, double y) {
    UiFactory::creatImage(this, kRowX, y, UiFactory::texture("setrowbg"), false, kRowW, kRowH);
    UiFactory::creatImage(this, kRowX + 20, y + 8, UiFactory::texture(label));
    Row& r = row(id);
    r.track = std::make_shared<Sprite>();
    r.track->setName("switch" + std::to_string(id));
    r.track->setPosition(kRowX + 320, y + 8);
    addChild(r.track);
    // The button carries the row's id as its value, which is how the one handler onSwitchTap knows
    // which switch was tapped.
    UiFactory::creatButton(r.track.get(), 0, 0, UiFactory::texture("setmoveBtn"),
                           ButtonL::Click(this, &SetView::onSwitchTap), {}, Value(id));
    r.lit = UiFactory::creatImage(r.track.get(), 0, 0, UiFactory::texture("setmoveBtnOn"));
    // The lit face covers the button, so it must let touches through or the track could not be
    // tapped.
    r.lit->setTouchable(false);
    r.knob = UiFactory::creatImage(r.track.get(), kKnobOn, kKnobY, UiFactory::texture("setmoveBtnUp"), true);
    r.knob->setName("knob");
    r.knob->addEventListener(Event::kTouch, EventListener::bind(this, [this, id](Event& e) { onKnobTouch(id, e); }));
    r.state = UiFactory::creatTextField(this, kRowX + 570, y + 22, 300, 44, {}, 28, 0xFFFFFF, true);
    r.state->setName("state" + std::to_string(id));
}

void SetView::setSoundBgOpen(bool on) {
    setSwitch(kMusic, on, true);
}

void SetView::setSoundEffOpen(bool on) {
    setSwitch(kEffects, on, true);
}

void SetView::setSysmsgOpen(bool on) {
    setSwitch(kNotices, on, true);
}

// The flag is stored before anything else, so the getters and the next tap see the new choice
// while the knob is still sliding. Before the row is built, storing the flag is all that happens.
void SetView::setSwitch(int id, bool on, bool slide) {
    (id == kMusic ? _soundBgOpen : id == kEffects ? _soundEffOpen : _sysmsgOpen) = on;
    Row& r = row(id);
    if (!r.knob) return;
    int s = slot(id);
    r.state->setText(LanguageBag::getWords(on ? kOnText[s] : kOffText[s]));
    double end = on ? kKnobOn : kKnobOff;
    // A slide still running from an earlier choice would go on pulling the knob and the lit face
    // toward the old end.
    Juggler::main().removeTweens(r.knob.get());
    if (r.lit) Juggler::main().removeTweens(r.lit.get());
    if (!slide) {
        r.knob->setX(end);
        if (r.lit) r.lit->setAlpha(on ? 1 : 0);
        apply(id, on);
        return;
    }
    Juggler::main().tween(r.knob, kSlideSeconds)->animate(TweenProperty::X, end);
    if (r.lit) Juggler::main().tween(r.lit, kSlideSeconds)->animate(TweenProperty::Alpha, on ? 1 : 0);
    // The choice takes effect when the knob arrives, even when the screen has closed by then.
    if (r.pending) Juggler::main().remove(r.pending.get());
    // The delayed call holds the game manager and not this view, which may be gone when the call
    // runs; applyTo is static for the same reason.
    GameManager* root = &gm;
    // The call waits as long as the slide lasts. With two taps inside 0.2 seconds the first call
    // has been removed above, so only the last choice reaches the manager.
    r.pending =
        Juggler::main().delayCall(Callback<>::unowned([root, id, on] { applyTo(*root, id, on); }), kSlideSeconds);
}

void SetView::apply(int id, bool on) {
    applyTo(gm, id, on);
}

// A missing manager is passed over without a word: the switch still moves, but nothing is applied.
void SetView::applyTo(GameManager& gm, int id, bool on) {
    switch (id) {
        case kMusic:
            if (gm.soundManager) gm.soundManager->soundBgHnadler(on);
            break;
        case kEffects:
            if (gm.soundManager) gm.soundManager->soundEffHnadler(on);
            break;
        default:
            // Switching notices off also closes a banner that is scrolling.
            if (gm.noticeManager) gm.noticeManager->setSystemMsgOpen(on);
            break;
    }
}

// Flips the recorded choice, not the knob's position, so a second tap during the slide turns the
// switch back.
void SetView::onSwitchTap(const Value& id) {
    int which = static_cast<int>(id.asInt());
    bool now = which == kMusic ? _soundBgOpen : which == kEffects ? _soundEffOpen : _sysmsgOpen;
    setSwitch(which, !now, true);
}

// Follows one drag of a knob. Moves and releases count only after a Began has set dragging_, which
// the three rows share. Nothing is recorded or applied until the release.
void SetView::onKnobTouch(int id, Event& event) {
    auto* te = event.as<TouchEvent>();
    Row& r = row(id);
    if (!te || !r.knob) return;
    const Touch* t = te->getTouch(*r.knob);
    if (!t) return;
    event.stopPropagation();
    if (t->phase == TouchPhase::Began) {
        dragging_ = true;
        // The finger takes over from a slide in progress, which would otherwise move the knob away
        // from under it.
        Juggler::main().removeTweens(r.knob.get());
        if (r.lit) Juggler::main().removeTweens(r.lit.get());
    } else if (t->phase == TouchPhase::Moved && dragging_) {
        // The finger's travel on the screen, in design pixels.
        double dx = (t->globalX - t->previousGlobalX) / std::max(0.01, Core::scale);
        // With the knob at 60 and a scale of 0.5, a finger travel of 10 gives dx 20 and the knob
        // moves to 80. The lit face then has alpha (80 - 12) / 132, about 0.52. The lower bound on
        // the scale keeps the division from blowing up near zero.
        r.knob->setX(std::clamp(r.knob->x() + dx, kKnobOff, kKnobOn));
        if (r.lit) r.lit->setAlpha((r.knob->x() - kKnobOff) / (kKnobOn - kKnobOff));
    } else if (t->phase == TouchPhase::Ended && dragging_) {
        dragging_ = false;
        // The position alone decides: 78 or more is on, so a release at 80 switches on and one at
        // 77 off. Pressing a resting knob without moving it therefore keeps the choice, unlike a
        // tap on the track.
        setSwitch(id, r.knob->x() >= kKnobMiddle, true);
    }
}

// Does nothing before initView has made the button. Without an SDK manager the player does not
// count as a guest, and the button stays hidden.
void SetView::updateShow() {
    if (!bind_) return;
    bool guest = gm.sdkManger && !gm.sdkManger->notGuestState(false);
    bind_->setVisible(guest);
    bind_->setTouchable(guest);
}

void SetView::onBack(const Value&) {
    closeBtnHandler(UIType::MAIN_FACE);
}

void SetView::onService(const Value&) {
    if (gm.viewManager) gm.viewManager->openView(UIType::CUSTOMERSERVICEMAIN_VIEW);
}

void SetView::onLogout(const Value&) {
    // After the next login the main face offers a guest the binding once more.
    if (gm.sdkManger) gm.sdkManger->isAlertGuessTip = true;
    SDKManger* sdk = gm.sdkManger.get();
    // The connection is closed before the SDK logs out, and it is closed even when there is no SDK
    // manager.
    if (NetManager::serviceManager) NetManager::serviceManager->close();
    NetManager::closeServer();
    if (sdk) sdk->logout();
}

void SetView::onBind(int) {
    auto platforms = std::make_shared<Sprite>();
    auto brio = UiFactory::creatButton(platforms.get(), 0, 0, UiFactory::texture("gamebrioicom"),
                                       ButtonL::Click(this, &SetView::onPlatform), {}, Value(1));
    brio->setName("bindBrio");
    auto tallo = UiFactory::creatButton(platforms.get(), 220, 0, UiFactory::texture("gametallofriend"),
                                        ButtonL::Click(this, &SetView::onPlatform), {}, Value(2));
    tallo->setName("bindTallo");
    // Without the app its button stays in view at half strength but takes no touch. The value on
    // each button, 1 or 2, is what onPlatform hands to loginByBinding.
    bool talloThere = gm.sdkManger && gm.sdkManger->isTalloInstalled();
    tallo->setTouchable(talloThere);
    if (!talloThere) tallo->setAlpha(0.5);
    platforms->setPosition((710 - 340) / 2.0, 170);
    Alert::PopContent(platforms, "", "请选择绑定平台", {}, "取消", "");
}

void SetView::onPlatform(const Value& id) {
    Alert::close();
    // Raised before the login call, so whatever that call sets off already finds it true.
    Core::ShakeBindingStatus = true;
    if (gm.sdkManger) gm.sdkManger->loginByBinding(static_cast<int>(id.asInt()));
}

// The knob listeners call back into this view, so they come off before the base class disposes of
// it. Rows that were never built are skipped. A pending choice is left to run.
void SetView::onDispose() {
    for (auto& r : rows_) {
        if (r.knob) r.knob->removeEventListeners(Event::kTouch);
    }
    BaseView::onDispose();
}

}  // namespace dugout
