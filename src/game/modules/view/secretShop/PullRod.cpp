/*
 * Runs the lever from tap to callback: onBall checks and asks, pull animates ball and stick side
 * by side, and pulled reports the end. Both parts are driven by the main juggler, and rest is what
 * brings them back to a known start before a new pull.
 */
#include "game/modules/view/secretShop/PullRod.h"

#include "game/modules/view/activities/CommonUtils.h"
#include "game/modules/view/alert/Alert.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Image.h"

namespace dugout {

namespace {
// Ball and stick use the same two durations, down and back, so they turn and arrive together.
constexpr double kDown = 0.35, kBack = 0.166;
}

std::shared_ptr<PullRod> PullRod::create() {
    auto rod = std::make_shared<PullRod>();
    rod->setName("lever");
    rod->stick_ = UiFactory::creatImage(rod.get(), kStickX, kStickY, UiFactory::texture("secretShopStick"));
    rod->stickH_ = rod->stick_->height();
    rod->ball_ =
        UiFactory::creatButton(rod.get(), kBallX, kBallY, UiFactory::texture("secretShopBall"),
                               ButtonL::Click::bind(rod.get(), [r = rod.get()](const Value&) { r->onBall(); }));
    rod->ball_->setName("ball");
    // The ball does not shrink under the finger: the pull is its answer.
    rod->ball_->setScaleWhenDown(1);
    return rod;
}

void PullRod::onBall() {
    // The check, the question and the price named in it use the same refreshNeed. Cancelling has
    // no callback, so the lever stays still.
    if (!CommonUtils::FkConditionCheck(refreshNeed)) return;
    Alert::show("确定消费" + std::to_string(refreshNeed) + "点卷刷新商店?", Callback<>(this, &PullRod::pull), "确定",
                "取消", kNoRemindId);
}

void PullRod::rest() {
    auto& juggler = Juggler::main();
    // The tweens go before the positions are reset; a running one would otherwise move the parts
    // again. Dropping the stick's tween also drops its completion, so an interrupted pull does not
    // report.
    juggler.removeTweens(ball_.get());
    juggler.removeTweens(stick_.get());
    ball_->setPosition(kBallX, kBallY);
    ball_->setScale(1);
    stick_->setPosition(kStickX, kStickY);
    stick_->setScaleY(1);
}

void PullRod::pull() {
    rest();
    auto& juggler = Juggler::main();
    auto ballDown = juggler.tween(ball_, kDown);
    ballDown->moveTo(-7, 136.95).scaleTo(1.149);
    // The way back is not given to the juggler here but chained, so it starts when the way down
    // has ended.
    auto ballBack = std::make_shared<Tween>(ball_, kBack);
    ballBack->moveTo(kBallX, kBallY).scaleTo(1);
    ballDown->setNextTween(ballBack);

    auto stickDown = juggler.tween(stick_, kDown);
    stickDown->moveTo(kStickX, 222.5).animate(TweenProperty::ScaleY, 0.245);
    auto stickBack = std::make_shared<Tween>(stick_, kBack);
    stickBack->moveTo(kStickX, kStickY).animate(TweenProperty::ScaleY, 1);
    // Hung on the stick's return alone, so one full pull reports once, not once for each part.
    stickBack->onComplete(Callback<>(this, &PullRod::pulled));
    stickDown->setNextTween(stickBack);
}

void PullRod::pulled() {
    // Runs a copy, so a handler that replaces onPullFunction does not destroy the callback being
    // executed.
    auto done = onPullFunction;
    done();
}

}  // namespace dugout
