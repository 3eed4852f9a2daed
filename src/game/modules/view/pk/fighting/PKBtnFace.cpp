/*
 * Draws the press and shot buttons and turns touches on them into driver operations, 1 for a press
 * and 2 for a shot. changeStatue opens and closes both buttons from the state it is given and from
 * the press cooldown, which onSecond counts down. A shot state also starts the timing bar;
 * touching the shot button stops the bar, and the grade it returns decides the shot's level and
 * the percentage shown a second later. init has to run before the other methods, since it builds
 * the parts they use.
 */
#include "game/modules/view/pk/fighting/PKBtnFace.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/TimerManager.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/core/Num.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
constexpr double kDimmed = 0.6;

// Null when the manager or its driver is missing, so callers check it each time and don't keep the
// pointer.
PKCenter* center() {
    auto* m = GameManager::getInstance().pkManager.get();
    return m ? m->pkCenter.get() : nullptr;
}

void burst(Sprite& parent, const char* prefix, double x, double y) {
    auto mc = pkdraw::clip(&parent, prefix, 24);
    if (!mc) return;
    mc->setPosition(x, y);
    mc->setLoop(false);
    // The clip itself holds this callback, so capturing a strong pointer would keep the clip alive
    // through its own handler.
    std::weak_ptr<MovieClip> weak = mc;
    mc->onComplete.add(Callback<>::bind(mc, [weak] {
        if (auto m = weak.lock()) m->setVisible(false);
    }));
    mc->play();
}
}  // namespace

// The upper bounds are inclusive: 2000 is level 1, 2001 is level 2, 8001 is level 3, and anything
// above 16000 gives 0.
int PKBtnFace::shotLevel(int v) {
    if (v <= 2000) return 1;
    if (v <= 8000) return 2;
    return v <= 16000 ? 3 : 0;
}

void PKBtnFace::init() {
    pkdraw::image(this, "btndownbg", 806, 0)->setAlpha(0.45);
    fangshouBt = Button::create(pkdraw::texture("pkbtn_fangshou_disbg"));
    fangshouBt->setPosition(846, 110);
    fangshouBt->setName("pk_press");
    addChild(fangshouBt);
    fangshouGlow_ = pkdraw::clip(&fangshouBt->contents(), "pkbtn_lv1bg_", 12);
    if (fangshouGlow_) {
        fangshouGlow_->setScale(2);
        fangshouGlow_->setPosition(-20, -20);
        fangshouGlow_->setVisible(false);
    }
    fangshouIcon_ = pkdraw::image(&fangshouBt->contents(), "pkbtn_fangshou_disicon", 28, 28);
    fangshouBt->onTriggered.add(Callback<>(this, &PKBtnFace::onPress));
    fangshouBt->setEnabled(false);
    // Keeps the disabled button fully opaque, as its closed look comes from the textures
    // changeStatue swaps in.
    fangshouBt->setAlphaWhenDisabled(1);

    shemenBtn = std::make_shared<Sprite>();
    shemenBtn->setPosition(976, 40);
    shemenBtn->setName("pk_shoot");
    addChild(shemenBtn);
    shemenBack_ = pkdraw::image(shemenBtn.get(), "pkbtn_shemen_disbg");
    shemenBack_->setName("back");
    // The backing takes the finger: the button is a plain container, and its pictures take no touches.
    shemenBack_->setTouchable(true);
    shemenGlow_ = pkdraw::clip(shemenBtn.get(), "pkbtn_lv2bg_", 12);
    if (shemenGlow_) {
        shemenGlow_->setScale(2);
        shemenGlow_->setPosition(-25, -25);
        shemenGlow_->setVisible(false);
    }
    shemenIcon_ = pkdraw::image(shemenBtn.get(), "pkbtn_shemen_disicon", 33, 33);
    fire_ = pkdraw::image(shemenBtn.get(), "pkbtn_fire", -8, -40);
    fire_->setScale(1.5);
    fire_->setVisible(false);
    shemenBtn->addEventListener(Event::kTouch, EventListener(this, &PKBtnFace::onShotTouch));
    level_ = pkdraw::text(this, 990, 190, 120, 30, "", 22, 0xFFD34D, true, HAlign::Center);
    cdText_ = pkdraw::text(this, 846, 120, 120, 100, "", 64, 0xFFFFFF, true, HAlign::Center);
    cdText_->setVisible(false);
    pkShootCD = std::make_shared<PKBtnShootCD>();
    // The timing bar spans the stage from its left end, wherever the buttons stand.
    pkShootCD->setPosition(-Core::rightEdge(0), -120);
    addChild(pkShootCD);
    pkShootCD->build();
    EventDrive::registerEvent(TimerManager::SECOND, EventHandler(this, &PKBtnFace::onSecond));
    // Comes last because it touches the pictures, the texts and both buttons; it starts the panel
    // with both buttons closed.
    changeStatue({0, 0});
}

// A level of 0 or less just hides the label; skillLevel keeps its former value, and startShoot
// goes on using it.
void PKBtnFace::setSkillLevel(int level) {
    if (level <= 0) {
        level_->setVisible(false);
        return;
    }
    skillLevel = level;
    level_->setText(LanguageBag::levelText(level));
    level_->setVisible(true);
}

// Reads only state[0]: 1 offers the press, 2 the shot, and other values close both. A running
// cooldown keeps the press closed even in state 1.
void PKBtnFace::changeStatue(const std::array<int, 2>& state) {
    int s = state[0];
    bool pressOn = s == 1 && _btnCd == 0;
    // Compares with the button's state before it is updated below, so the burst plays on opening
    // and not on each repeated call.
    if (pressOn && !fangshouBt->enabled()) {
        burst(*this, "pkbtn_effect_blue", 846, 110);
        if (fangshouGlow_) fangshouGlow_->setVisible(true);
        fangshouIcon_->setTexture(pkdraw::texture("pkbtn_fangshou_icon"));
    }
    if (!pressOn) {
        if (fangshouGlow_) fangshouGlow_->setVisible(false);
        fangshouIcon_->setTexture(pkdraw::texture("pkbtn_fangshou_disicon"));
    }
    fangshouBt->setEnabled(pressOn);
    fangshouBt->setUpState(pkdraw::texture(pressOn ? "pkbtn_fangshou_bg" : "pkbtn_fangshou_disbg"));
    cdText_->setVisible(_btnCd > 0);
    cdText_->setText(std::to_string(_btnCd));
    if (s == 1 || s == 2) _currentType = s;
    bool shot = s == 2;
    // The fire picture is checked too because the glow clip may be null. Both still show the
    // previous state here, so burst and sound mark only the change into a shot.
    if (shot && !(shemenGlow_ && shemenGlow_->visible()) && !fire_->visible()) {
        burst(*shemenBtn, "pkbtn_effect_red", -10, -10);
        PKLinks::get().playSound("soccer_game_ball_shoot" + std::to_string(toInt(PKLinks::get().random() * 3)));
    }
    if (shemenGlow_) shemenGlow_->setVisible(shot);
    fire_->setVisible(shot);
    double a = shot ? 1 : kDimmed;
    shemenBack_->setAlpha(a);
    shemenIcon_->setAlpha(a);
    shemenBack_->setTexture(pkdraw::texture(shot ? "pkbtn_shemen_bg" : "pkbtn_shemen_disbg"));
    shemenIcon_->setTexture(pkdraw::texture(shot ? "pkbtn_shemen_icon" : "pkbtn_shemen_disicon"));
    if (!shot) {
        shemenBtn->setTouchable(false);
        return;
    }
    std::weak_ptr<Sprite> weakBtn = shemenBtn;
    // The shot button can't be touched until the bar runs this callback, so a shot can't be taken
    // before there is a bar to stop.
    pkShootCD->init([weakBtn] {
        if (auto b = weakBtn.lock()) b->setTouchable(true);
    });
}

// Only the count changes here; the number shown and the button follow at the next changeStatue.
void PKBtnFace::onSecond(const EventPayload&) {
    if (_btnCd > 0) --_btnCd;
}

void PKBtnFace::onPress() {
    if (!fangshouBt->enabled()) return;
    // Set before the driver is told, so a changeStatue that follows finds the cooldown running and
    // closes the button.
    _btnCd = kPressCooldown;
    if (auto* c = center()) c->operate(1);
    PKLinks::get().overPkGuide();
}

void PKBtnFace::onShotTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    // The shot counts from the moment the finger lands; moving or lifting it does nothing more.
    if (te && te->getTouch(*shemenBtn, TouchPhase::Began)) onShoot();
}

void PKBtnFace::onShoot() {
    int grade = pkShootCD->stop();
    startShoot(grade);
    PKLinks::get().overPkGuide();
}

void PKBtnFace::startShoot(int grade) {
    // An absent setting gives 0, and so the lowest level.
    int v = ConfigCofObj::getSkillShootProbability(grade, skillLevel);
    // Runs a second later, by which time probability below has been set for the banner to show.
    bannerTimer_ = Juggler::main().delayCall(Callback<>(this, &PKBtnFace::playOkEff), 1.0);
    int level = shotLevel(v);
    // Adds up to a tenth for show, after the level has been taken from the plain value: v = 7900
    // with a draw of 0.5 shows 8295 yet stays level 2.
    probability = toInt(v + v * PKLinks::get().random() * 0.1);
    bool effectAlreadyShown = isPlayShoot;
    // The driver gets the flag as it stood before this shot; a level 2 shot then sets it for the
    // shots after.
    if (auto* c = center()) c->operate(2, level, isPlayShoot);
    if (level == 2 && !effectAlreadyShown) isPlayShoot = true;
}

void PKBtnFace::playOkEff() {
    auto top = PKLinks::get().topLayer();
    if (!top) return;
    auto banner = pkdraw::image(top.get(), "pkbtn_wenzibg");
    banner->setPivot(banner->quadWidth() / 2, banner->quadHeight() / 2);
    banner->setPosition(568, 320);
    banner->setHeight(16);
    auto text = pkdraw::text(top.get(), 268, 290, 600, 60, LanguageBag::getWords(104402, {Value(probability)}), 40,
                             0x36C46A, true, HAlign::Center);
    // Moving the pivot by (300, 30) and the position from (268, 290) to (568, 320) leaves the text
    // in place but makes it grow from its centre.
    text->setPivot(300, 30);
    text->setPosition(568, 320);
    text->setVisible(false);
    auto& j = Juggler::main();
    std::weak_ptr<Image> wb = banner;
    std::weak_ptr<TextField> wt = text;
    // The banner and text hang on the top layer, not on this panel, so the steps hold weak
    // pointers to them and never use the panel itself.
    auto fadeOut = [wb, wt] {
        auto& jj = Juggler::main();
        if (auto b = wb.lock()) {
            jj.tween(b, 0.1)->fadeTo(0).onComplete(Callback<>::bind(b, [wb] {
                if (auto bb = wb.lock()) bb->removeFromParent(true);
            }));
        }
        if (auto t = wt.lock()) {
            jj.tween(t, 0.1)->fadeTo(0).scaleTo(2.612).onComplete(Callback<>::bind(t, [wt] {
                if (auto tt = wt.lock()) tt->removeFromParent(true);
            }));
        }
    };
    // The banner opens for 0.6 s, the text then stands for 0.733 s, and both fade in 0.1 s, about
    // 1.43 s in all.
    j.tween(banner, 0.6)->animate(TweenProperty::Height, 256).onComplete(Callback<>::bind(banner, [wt, fadeOut] {
        if (auto t = wt.lock()) t->setVisible(true);
        Juggler::main().delayCall(Callback<>::unowned(fadeOut), 0.733);
    }));
}

void PKBtnFace::onDispose() {
    if (pkShootCD) pkShootCD->clear();
    // Cancels a banner still waiting out its second, so that it does not appear after the panel
    // has gone.
    if (bannerTimer_) Juggler::main().remove(bannerTimer_.get());
    EventDrive::removeEvent(TimerManager::SECOND, EventHandler(this, &PKBtnFace::onSecond));
    Sprite::onDispose();
}

}  // namespace dugout
