#include "game/modules/view/pk/fighting/eventClew/EventClewTxt.h"

#include <algorithm>
#include <utility>

#include "game/modules/view/pk/PKDraw.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/core/Num.h"
#include "platform/display/Quad.h"

namespace dugout {
namespace {
constexpr double kLiyiIn = 0.3;
constexpr double kLiyiHold = 0.6;
constexpr double kLiyiOut = 0.3;
}  // namespace

EventClewTxt::EventClewTxt(std::function<bool()> running, bool* firstKickOffShown)
    : running_(std::move(running)), liyiShown_(firstKickOffShown) {}

void EventClewTxt::show(int eventId, DisplayObjectContainer* screen) {
    if (!running_ || !running_() || !screen) return;
    std::string caption = "pkevent_" + std::to_string(eventId);
    if (!pkdraw::texture(caption)) return;
    // One banner at a time: a caption that comes while another crosses the band waits for it to go (a
    // corner straight after a foul printed "角球" over "犯规"). Only the latest waits; an older waiting one
    // is stale by then.
    if (showing()) {
        waiting_ = eventId;
        waitingScreen_ = sharedFrom(screen);
        return;
    }
    waiting_ = 0;
    waitingScreen_.reset();
    auto banner = std::make_shared<Sprite>();
    banner->setTouchable(false);
    auto band = std::make_shared<Quad>(1136, 130, 0x000000);
    band->setAlpha(0.6);
    band->setY(250);
    banner->addChild(band);
    auto group = std::make_shared<Sprite>();
    pkdraw::image(group.get(), "pkImg14");
    pkdraw::image(group.get(), caption, 160, 0);
    banner->addChild(group);
    group->setPosition(0, toInt((640 - group->height()) / 2));
    // The first kick-off of a match opens on its lettering "比赛开始", alone on the band; the whistle and
    // "开球" sweep across once it has gone. Both at once printed the one word over the other.
    double sweepDelay = 0;
    std::shared_ptr<Image> liyi;
    if (eventId == 22 && liyiShown_ && !*liyiShown_) {
        *liyiShown_ = true;
        liyi = pkdraw::image(banner.get(), "liyiImg", 0, 0);
        liyi->setPosition(toInt((1136 - liyi->width()) / 2), toInt(band->y() + (band->height() - liyi->height()) / 2));
        liyi->setAlpha(0);
        sweepDelay = kLiyiIn + kLiyiHold + kLiyiOut;
    }
    double restX = toInt((1136 - group->width()) / 2);
    group->setAlpha(0);
    screen->addChild(banner);
    banner_ = banner;
    auto& j = Juggler::main();
    auto out = std::make_shared<Tween>(group, 0.7, Transition::EaseIn);
    out->moveTo(restX + 300, group->y()).fadeTo(0);
    std::weak_ptr<Sprite> weak = banner;
    std::weak_ptr<EventClewTxt> self = sharedFrom(this);
    out->onComplete(Callback<>::bind(banner, [weak, self] {
        if (auto b = weak.lock()) b->removeFromParent(true);
        if (auto me = self.lock()) me->showWaiting();
    }));
    if (liyi) {
        auto gone = std::make_shared<Tween>(liyi, kLiyiOut, Transition::EaseIn);
        gone->fadeTo(0).setDelay(kLiyiHold);
        j.tween(liyi, kLiyiIn, Transition::EaseOut)->fadeTo(1).setNextTween(gone);
    }
    j.tween(group, 0.7, Transition::EaseOut)
        ->moveTo(restX, group->y())
        .fadeTo(1)
        .setDelay(sweepDelay)
        .setNextTween(out);
}

bool EventClewTxt::showing() const {
    auto shown = banner_.lock();
    return shown && shown->parent();
}

void EventClewTxt::showWaiting() {
    int eventId = std::exchange(waiting_, 0);
    auto screen = waitingScreen_.lock();
    waitingScreen_.reset();
    if (eventId && screen && screen->parent()) show(eventId, screen.get());
}

void EventClewTxt::clear() {
    waiting_ = 0;
    waitingScreen_.reset();
    if (auto b = banner_.lock()) b->removeFromParent(true);
}

}  // namespace dugout
