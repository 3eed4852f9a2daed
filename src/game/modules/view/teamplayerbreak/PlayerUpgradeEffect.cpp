/*
 * Plays the clips from timers on the shared juggler and swaps the card by polling the burst.
 * create builds the layers from back to front and calls start, which sets two one-shot calls and a
 * repeated watch; watch leads to change, and change to finish. skip joins the same path by
 * cancelling the pending starts and moving the burst forward. The flags keep the swap and the end
 * to one run each, and a clip may be null, so its uses are guarded.
 */
#include "game/modules/view/teamplayerbreak/PlayerUpgradeEffect.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/manager/SoundManager.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
constexpr double kWatchStep = 1.0 / 60;

// Clips start hidden and paused, stretched over the 1136 by 640 stage, and take no touches; the
// result is null when pkdraw::clip gives none.
std::shared_ptr<MovieClip> sequence(DisplayObjectContainer* parent, const char* prefix, double fps) {
    auto clip = pkdraw::clip(parent, prefix, fps);
    if (!clip) return clip;
    clip->setWidth(1136);
    clip->setHeight(640);
    clip->setLoop(false);
    clip->pause();
    clip->setVisible(false);
    clip->setTouchable(false);
    return clip;
}
}  // namespace

std::shared_ptr<PlayerUpgradeEffect> PlayerUpgradeEffect::create(Card before, Card after) {
    auto e = std::make_shared<PlayerUpgradeEffect>();
    e->setName("break.effect");
    e->before_ = std::move(before);
    e->after_ = std::move(after);
    // The black layer takes every touch of the screen beneath.
    UiFactory::creatQuad(e.get(), 0, 0, 1136, 640, 0.7, 0x000000, true);
    e->ring_ = sequence(e.get(), "yuanquan", 12);
    e->card_ = NewPlayerCardPanel::borrow();
    e->card_->setTouchable(false);
    e->card_->setScale(0.6);
    e->card_->setPosition((1136 - NewPlayerCardPanel::CARD_W * 0.6) / 2, (640 - NewPlayerCardPanel::CARD_H * 0.6) / 2);
    e->card_->setTeamPlayer(e->before_);
    e->addChild(e->card_);
    e->flash1_ = sequence(e.get(), "kapai100", 12);
    e->flash2_ = sequence(e.get(), "kapai200", 12);
    e->burst_ = sequence(e.get(), "diyiceng00", 10);
    e->addEventListener(TouchEvent::kTouch, EventListener(e, &PlayerUpgradeEffect::onTouchEnd));
    e->start();
    return e;
}

void PlayerUpgradeEffect::start() {
    if (auto& sound = GameManager::getInstance().soundManager) sound->playSound("card_tupo");
    if (ring_) {
        ring_->setVisible(true);
        ring_->play();
    }
    // The burst begins at 1 s and runs at 10 frames a second, so its frame 26 comes about 3.6 s in
    // and the removal about 5.1 s in.
    auto& juggler = Juggler::main();
    burstCall_ = juggler.delayCall(Callback<>(this, &PlayerUpgradeEffect::startBurst), kBurstAt);
    flashCall_ = juggler.delayCall(Callback<>(this, &PlayerUpgradeEffect::startFlashes), kFlashAt);
    // The count of 0 repeats the check until change cancels it.
    watchCall_ = juggler.delayCall(Callback<>(this, &PlayerUpgradeEffect::watch), kWatchStep, 0);
}

void PlayerUpgradeEffect::startBurst() {
    burstCall_.reset();
    burstStarted_ = true;
    if (!burst_) return;
    burst_->setVisible(true);
    burst_->play();
}

void PlayerUpgradeEffect::startFlashes() {
    flashCall_.reset();
    for (auto* f : {flash1_.get(), flash2_.get()}) {
        if (!f) continue;
        f->setVisible(true);
        f->play();
        f->onComplete.add(Callback<>::bind(this, [f] { f->setVisible(false); }));
    }
    if (ring_) ring_->setCurrentFrame(1);
}

// A burst of 10 frames has 9 as its last, so 26, 21 and 22 all become 9.
int PlayerUpgradeEffect::frameFor(int frame) const {
    const int last = burst_ ? burst_->numFrames() - 1 : 0;
    return std::clamp(frame, 0, std::max(last, 0));
}

void PlayerUpgradeEffect::watch() {
    if (changed_) return;
    if (!burst_) {
        // Without burst frames the card changes when the burst would have begun.
        if (burstStarted_) change();
        return;
    }
    // A skip cancels startBurst, so burstStarted_ can still be false while the burst is running.
    const bool started = burstStarted_ || skipped_;
    if (!started) return;
    if (burst_->currentFrame() >= frameFor(kChangeFrame) || burst_->isComplete()) change();
}

void PlayerUpgradeEffect::change() {
    changed_ = true;
    cancel(watchCall_);
    card_->setTeamPlayer(after_);
    endCall_ = Juggler::main().delayCall(Callback<>(this, &PlayerUpgradeEffect::finish), kLinger);
}

void PlayerUpgradeEffect::skip() {
    if (finished_ || changed_ || skipped_) return;
    if (burst_ && burstStarted_ && burst_->currentFrame() >= frameFor(kSkipLimit)) return;
    skipped_ = true;
    cancel(burstCall_);
    cancel(flashCall_);
    for (auto* c : {ring_.get(), flash1_.get(), flash2_.get()}) {
        if (!c) continue;
        c->stop();
        c->setVisible(false);
    }
    if (!burst_) {
        // With no burst to run to, the card turns at once.
        change();
        return;
    }
    burst_->setCurrentFrame(frameFor(kSkipFrame));
    burst_->play();
}

void PlayerUpgradeEffect::onTouchEnd(Event& event) {
    auto* te = dynamic_cast<TouchEvent*>(&event);
    if (!te || !te->getTouch(*this, TouchPhase::Ended)) return;
    skip();
}

void PlayerUpgradeEffect::finish() {
    endCall_.reset();
    if (finished_) return;
    finished_ = true;
    // Copied out first, because the removal disposes this object and the callback may drop the
    // last reference to it.
    auto end = onEnd;
    removeFromParent(true);
    if (end) end();
}

void PlayerUpgradeEffect::cancel(std::shared_ptr<DelayedCall>& call) {
    if (call) Juggler::main().remove(call.get());
    call.reset();
}

void PlayerUpgradeEffect::onDispose() {
    // Stops the calls still waiting, whichever stage the removal cuts short.
    for (auto* c : {&burstCall_, &flashCall_, &watchCall_, &endCall_}) cancel(*c);
    for (auto& clip : {ring_, flash1_, flash2_, burst_}) {
        if (clip) clip->stop();
    }
    if (card_) card_->dispose();
    BaseSprint::onDispose();
}

}  // namespace dugout
